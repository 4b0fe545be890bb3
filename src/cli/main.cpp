#include <cstdio>
#include <ctime>
#include <string_view>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "CliRun.h"

int main(int argc, char** argv)
{
#ifdef _WIN32
    // Text mode would turn each "\n" into "\r\n"; the output must be the same bytes everywhere.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
#endif
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    // Flushed at once, so that a failed write is seen where it happens and stops the run there.
    const auto sink = [](FILE* pFile) {
        return [pFile](std::string_view text) {
            return std::fwrite(text.data(), 1, text.size(), pFile) == text.size() && std::fflush(pFile) == 0;
        };
    };
    return RunCli(args, std::time(nullptr), sink(stdout), sink(stderr));
}
