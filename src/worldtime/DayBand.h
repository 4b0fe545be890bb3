#pragma once

#include <string_view>

#include "Territory.h"
#include "WallClock.h"

// Is it a good time there: what a city's clock and calendar make of the hour.
enum class DayBand {
    kNight,    // 22:00 or later, or before 7:00
    kWeekend,  // a weekend day of the city's territory, by day
    kWork,     // within the working hours on a working day
    kOff,      // a working day, outside the working hours
};

// "night", "weekend", "work", "off": the names the cli writes and the tests use.
std::string_view DayBandName(DayBand band);

// The user's working hours, minutes after midnight: start <= t < end is work.
struct WorkingHours {
    int nStart = 9 * 60;  // 0..1439
    int nEnd = 17 * 60;   // nStart+1..1440

    friend bool operator==(const WorkingHours&, const WorkingHours&) = default;
};

inline constexpr WorkingHours DEFAULT_WORKING_HOURS{};

// The hours stored as start and end: any pair not giving 0 <= start < end <= 1440 reads as the
// default, 9:00-17:00, rather than as hours the user never chose.
WorkingHours WorkingHoursFrom(long long nStart, long long nEnd);

inline constexpr int NIGHT_START_MINUTE = 22 * 60;
inline constexpr int NIGHT_END_MINUTE = 7 * 60;

// The band of a city's wall time: night first, then the weekend, then the working hours.
DayBand DayBandAt(WallTime tWall, WeekendDays weekend, const WorkingHours& hours);
