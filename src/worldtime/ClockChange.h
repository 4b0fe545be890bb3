#pragma once

#include <ctime>
#include <functional>
#include <optional>
#include <string>

#include "CityTable.h"
#include "WallClock.h"

// One change of a place's clocks. Offsets are minutes east of UTC (Los Angeles in winter: -480).
struct ClockChange {
    int nOffsetBefore;
    int nOffsetAfter;
    time_t tAt;  // the first instant of the new offset
};

// 'UTC−08:00', 'UTC+05:30', 'UTC+00:00'; the minus is U+2212, as the system's own zone names write it.
std::string FormatUtcOffset(int nMinutesEast);

// The date of a wall time: 'Sun 26 Oct 2025'.
std::string FormatLongDate(WallTime tWall);

// 'Clocks go back 1 hour on Sun 26 Oct 2025 at 3:00': the day and hour are read on the clock in
// force until the change, as people are told them. Empty for a change that moves no clock.
std::string FormatClockChange(const ClockChange& change);

// Said when a place has no change ahead.
inline constexpr const char* NO_CLOCK_CHANGE_TEXT = "No clock changes ahead";

// One stretch of a single offset in a zone database.
struct OffsetPeriod {
    int nOffset;                // minutes east of UTC
    std::optional<time_t> end;  // its first instant after the period; nullopt: it never ends
};

// The period in force at an instant, or nullopt when the database cannot say.
using OffsetPeriodAt = std::function<std::optional<OffsetPeriod>(time_t)>;

// The first change after t that moves the clock. A database may end a period without moving the
// clock (a new name, a new rule for the same offset); such ends are passed over, a few at most.
// Nullopt: none ahead, or the database cannot say.
std::optional<ClockChange> NextClockChange(const OffsetPeriodAt& periodAt, time_t t);

// A built-in row's offset at t, minutes east of UTC, by its built-in rule.
int BuiltInOffset(const CityRow& row, time_t t);

// A built-in row's first change after t by its built-in rule; nullopt for a row without one.
std::optional<ClockChange> NextBuiltInChange(const CityRow& row, time_t t);
