#include <cstdio>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>

#include "CityStore.h"
#include "Utf16.h"
#include "Win32CityStore.h"
#include "Win32ZoneDatabase.h"
#else
#include "TzdbZoneDatabase.h"
#endif

#include "CliRun.h"

namespace {

int RunOnStandardStreams(const std::vector<std::string_view>& args)
{
#ifdef _WIN32
    Win32ZoneDatabase database;
    // The cities stored for the panel, so that a run tells what the panel shows at an instant. Its
    // key is named after tallimer.exe, the panel's program, not after this one (tallimer-cli).
    const auto storedRows = [&database] { return LoadCityChoices(CitiesKeyPath("tallimer"), database); };
#else
    TzdbZoneDatabase database;
    const auto storedRows = [] { return BuiltInCityChoices(); };
#endif
    CliZones zones{database, database, storedRows};
    // Flushed at once, so that a failed write is seen where it happens and stops the run there.
    const auto sink = [](FILE* pFile) {
        return [pFile](std::string_view text) {
            return std::fwrite(text.data(), 1, text.size(), pFile) == text.size() && std::fflush(pFile) == 0;
        };
    };
    return RunCli(args, std::time(nullptr), zones, sink(stdout), sink(stderr));
}

}  // namespace

#ifdef _WIN32
// The arguments as the user typed them: narrow ones pass through the ANSI code page, whose
// best-fit mapping turns look-alikes (fullwidth digits, U+2212 minus) into the ASCII they resemble.
int wmain(int argc, wchar_t** argv)
{
    // Text mode would turn each "\n" into "\r\n"; the output must be the same bytes everywhere.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    std::vector<std::string> utf8Args;
    for (int i = 1; i < argc; ++i) {
        utf8Args.push_back(Utf16ToUtf8(argv[i]));  // a lone surrogate becomes U+FFFD
    }
    return RunOnStandardStreams(std::vector<std::string_view>(utf8Args.begin(), utf8Args.end()));
}
#else
int main(int argc, char** argv) { return RunOnStandardStreams(std::vector<std::string_view>(argv + 1, argv + argc)); }
#endif
