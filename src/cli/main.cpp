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
#include "RegKey.h"
#include "Settings.h"
#include "SettingsFile.h"
#include "Utf16.h"
#include "Win32.h"
#include "Win32CityStore.h"
#include "Win32ZoneDatabase.h"
#include "WorkingHoursStore.h"
#else
#include "TzdbZoneDatabase.h"
#endif

#include "CliRun.h"

namespace {

#ifdef _WIN32
// The panel's Cities key as a settings store, read only: the working hours stored beside the cities.
class CitiesKeyStore final : public SettingsStore {
public:
    explicit CitiesKeyStore(std::string_view keyPath) { m_key.Open(HKEY_CURRENT_USER, keyPath, KEY_READ); }

    int ReadInt(const char*, const char* key, int nDefault) override
    {
        const std::optional<DWORD> value = m_key ? m_key.QueryDword(key) : std::nullopt;
        return value ? static_cast<int>(*value) : nDefault;
    }
    bool WriteInt(const char*, const char*, int) override { return false; }

private:
    CRegKey m_key;
};

// The machine's zone by its key in Windows' database, so that it follows the same records as the
// rows; nullopt when Windows names no key.
std::function<std::optional<long long>(time_t)> MachineZoneOffset(Win32ZoneDatabase& database)
{
    DYNAMIC_TIME_ZONE_INFORMATION info{};
    std::string key;
    if (::GetDynamicTimeZoneInformation(&info) != TIME_ZONE_ID_INVALID) {
        key = Utf16ToUtf8(info.TimeZoneKeyName);
    }
    return [&database, key](time_t t) -> std::optional<long long> {
        if (key.empty()) {
            return std::nullopt;
        }
        const auto offset = database.OffsetAt(key, std::chrono::sys_seconds{std::chrono::seconds{t}});
        return offset ? std::optional<long long>(offset->count()) : std::nullopt;
    };
}
#else
// The machine's zone as the C library reads it (TZ, else /etc/localtime), every year included.
std::optional<long long> MachineZoneOffset(time_t t)
{
    struct tm local{};
    if (localtime_r(&t, &local) == nullptr) {
        return std::nullopt;
    }
    return local.tm_gmtoff;
}
#endif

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
#ifdef _WIN32
    const std::string citiesKey = ProfileKeyPath(kVendorKey, "tallimer", kCitiesSection);
    CliZones zones{database, database, storedRows, WindowsZoneTerritory, MachineZoneOffset(database), [&citiesKey] {
                       CitiesKeyStore store(citiesKey);
                       return ReadWorkingHours(store);
                   }};
#else
    CliZones zones{database, database, storedRows, TzdbZoneTerritory, MachineZoneOffset, nullptr};
#endif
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
