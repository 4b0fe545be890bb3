#pragma once

#include <array>
#include <ctime>

#include "DstRule.h"
#include "WallClock.h"

// One built-in row: a city and how its clock follows UTC.
struct CityRow {
    const char* szName;
    int nStdOffset;  // hours from UTC in standard time
    int nDstOffset;  // hours from UTC in daylight time (rows with a rule only)
    // Hours added to the UTC wall time before it is compared with the rule's start and with its
    // end: the offset of the clock on which the law states the hour of that change.
    int nTestOffset;
    int nEndTestOffset;
    const DstRule* pRule;  // RULE_NONE: never daylight time
};

// In display order. The United States change at 02:00 of the clock then in force: the standard
// clock in spring, the daylight clock in autumn. The European changes are both at 01:00 UTC, which
// is the standard clock of London and of Berlin at their stated hours. Its size is its
// initialiser's: a row more or less can never leave a row of zeros.
inline constexpr auto CITY_TABLE = std::to_array<CityRow>({
    {"Los Angeles", -8, -7, -8, -7, &RULE_US},
    {"New York", -5, -4, -5, -4, &RULE_US},
    {"London", 0, 1, 0, 0, &RULE_LONDON},
    {"Berlin", 1, 2, 1, 1, &RULE_BERLIN},
    {"Tokyo", 9, 9, 9, 9, RULE_NONE},
});

// The built-in cities: the rows a panel shows until the user chooses others, and the city each
// of the first rows falls back to.
inline constexpr int CITY_COUNT = static_cast<int>(CITY_TABLE.size());

// The UTC wall time U of the instant now: what a clock on UTC reads then.
WallTime GetUtcWallTime(time_t now);

// The city's wall time at U, given the start and end of its rule in U's year (unused for
// RULE_NONE).
WallTime GetCityTime(const CityRow& row, WallTime tUtcWall, WallTime timeStart, WallTime timeEnd);
WallTime GetCityTime(const CityRow& row, WallTime tUtcWall, const YearTransitions& transitions);
