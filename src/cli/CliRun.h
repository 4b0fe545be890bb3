#pragma once

#include <ctime>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "CityChoice.h"
#include "DayBand.h"
#include "RowFacts.h"
#include "ZoneOffsets.h"

// Where the cli's text goes: standard output or error, or a test's buffer. False: the text
// could not be written.
using TextSink = std::function<bool(std::string_view)>;

inline constexpr int CLI_EXIT_OK = 0;
inline constexpr int CLI_EXIT_WRITE_FAILED = 1;
inline constexpr int CLI_EXIT_USAGE = 2;
// A zone given with --city whose rules cannot be read: refused like a bad argument.
inline constexpr int CLI_EXIT_UNREADABLE_ZONE = 2;
// --next-common found no common working hour in the 14 days it looks through.
inline constexpr int CLI_EXIT_NO_COMMON_HOUR = 1;

// The zone database behind the rows: Windows' in tallimer-cli.exe, the system's tz database in the
// native build, a fake in the tests.
struct CliZones {
    ZoneOffsetSource& offsets;  // asked once per zone and period of a run
    ZoneCatalog& catalog;       // knows the zones --city may name
    // The rows without --city, read only when they are shown.
    std::function<CityChoices()> defaultRows;
    // For --json and --next-common: the territory of a zone key, the machine's own zone at an
    // instant (seconds east of UTC; nullopt when it cannot say) and the user's working hours.
    TerritoryOfZone territoryOf = TzdbZoneTerritory;
    std::function<std::optional<long long>(time_t)> localOffset = nullptr;
    std::function<WorkingHours()> workingHours = nullptr;
};

// The whole cli over its arguments (without the program name). now serves the run without
// --at or a range. Bad arguments give one line on err and CLI_EXIT_USAGE, and nothing on out. A
// write that out refuses ends the run at once with one line on err and CLI_EXIT_WRITE_FAILED. A
// --city zone without an offset at an instant of the run ends it there with one line on err and
// CLI_EXIT_UNREADABLE_ZONE; a stored row whose zone has none at the first instant is its built-in
// city, as in the panel.
int RunCli(const std::vector<std::string_view>& args, time_t now, CliZones& zones, const TextSink& out,
           const TextSink& err);

// How a write ended.
enum class WriteEnd {
    kWritten,
    kWriteFailed,     // out refused a text
    kUnreadableZone,  // a row's zone has no offset at an instant: *pUnreadableZone names it
};

// The UTC line, then name, row time text and weekday of each row, tab-separated, for one instant.
// Nothing is written when a row's zone has no offset then.
WriteEnd WriteSnapshot(time_t now, std::span<const CityChoice> rows, ZoneOffsetSource& zones, const TextSink& out,
                       std::string* pUnreadableZone);

// One line per instant from 'from' to 'to' inclusive, every 'step' (>= 1) seconds: the instant,
// then row time text and weekday of each row, tab-separated. Output goes out in large chunks;
// the first chunk that out refuses ends it. The first instant at which a row's zone has no offset
// ends it too, after the lines before it. zones should keep what it reads (a ZoneOffsetCache):
// each row asks it at every instant.
WriteEnd WriteRange(time_t from, time_t to, long long step, std::span<const CityChoice> rows, ZoneOffsetSource& zones,
                    const TextSink& out, std::string* pUnreadableZone);
