#pragma once

#include <ctime>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "CityChoice.h"
#include "ZoneRulesSource.h"

// Where the cli's text goes: standard output or error, or a test's buffer. False: the text
// could not be written.
using TextSink = std::function<bool(std::string_view)>;

inline constexpr int CLI_EXIT_OK = 0;
inline constexpr int CLI_EXIT_WRITE_FAILED = 1;
inline constexpr int CLI_EXIT_USAGE = 2;

// The zone database behind the rows: Windows' in tallimer-cli.exe, the system's tz database in the
// native build, a fake in the tests.
struct CliZones {
    ZoneRulesSource& rules;  // asked once per zone and year of a run
    ZoneCatalog& catalog;    // knows the zones --city may name
    // The rows without --city, read only when they are shown.
    std::function<CityChoices()> defaultRows;
};

// The whole cli over its arguments (without the program name). now serves the run without
// --at or a range. Bad arguments give one line on err and CLI_EXIT_USAGE, and nothing on out. A
// write that out refuses ends the run at once with one line on err and CLI_EXIT_WRITE_FAILED.
int RunCli(const std::vector<std::string_view>& args, time_t now, CliZones& zones, const TextSink& out,
           const TextSink& err);

// The UTC line, then name, row time text and weekday of each row, tab-separated, for one instant.
// False: out refused it.
bool WriteSnapshot(time_t now, std::span<const CityChoice> rows, ZoneRulesSource& zones, const TextSink& out);

// One line per instant from 'from' to 'to' inclusive, every 'step' (>= 1) seconds: the instant,
// then row time text and weekday of each row, tab-separated. Output goes out in large chunks;
// the first chunk that out refuses ends it, with false. zones should keep what it reads (a
// ZoneRulesCache): each row asks it at every instant.
bool WriteRange(time_t from, time_t to, long long step, std::span<const CityChoice> rows, ZoneRulesSource& zones,
                const TextSink& out);
