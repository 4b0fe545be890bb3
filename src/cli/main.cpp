#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>

#include "CityStore.h"
#include "ExePath.h"
#include "ProfileKey.h"
#include "Settings.h"
#include "SettingsFile.h"
#include "Utf16.h"
#include "Win32.h"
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
    // key is named after tallimer.exe, the panel's program, not after this one (tallimer-cli), and
    // so is the settings file of portable mode beside it. This program only reads.
    const CSettingsFile portable(SettingsFileBeside(RunningExePath(), L"tallimer"), {});
    const auto storedRows = [&database] { return LoadCityChoices(ProfileKeyPath(kVendorKey, "tallimer", kCitiesSection), database); };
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
#ifdef _WIN32
    // A console shows its own code page's bytes ("Z├╝rich" for UTF-8 "Zürich"): it is given
    // UTF-16 instead. A file or a pipe gets UTF-8, the same bytes as everywhere.
    const auto consoleOr = [&sink](DWORD nStdHandle, FILE* pFile) -> TextSink {
        HANDLE handle = ::GetStdHandle(nStdHandle);
        DWORD mode = 0;
        if (handle == nullptr || handle == INVALID_HANDLE_VALUE || !::GetConsoleMode(handle, &mode)) {
            return sink(pFile);
        }
        return [handle](std::string_view text) {
            const Utf16String wide = Utf8ToUtf16(text);
            for (size_t done = 0; done < wide.size();) {
                DWORD written = 0;
                const auto units = static_cast<DWORD>(std::min<size_t>(wide.size() - done, 16384));
                if (!::WriteConsoleW(handle, wide.data() + done, units, &written, nullptr) || written == 0) {
                    return false;
                }
                done += written;
            }
            return true;
        };
    };
    return RunCli(args, std::time(nullptr), zones, consoleOr(STD_OUTPUT_HANDLE, stdout),
                  consoleOr(STD_ERROR_HANDLE, stderr));
#else
    return RunCli(args, std::time(nullptr), zones, sink(stdout), sink(stderr));
#endif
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
