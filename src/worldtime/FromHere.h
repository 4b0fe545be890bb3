#pragma once

#include <array>
#include <string>
#include <string_view>

#include "WallClock.h"

// How far a city's clock is from the machine's own at one instant: minutes, positive when the city
// is ahead. Offsets are seconds east of UTC; a part of a minute (Monrovia's -0:44:30 until 1972)
// is dropped, toward zero, as the offsets themselves are written in whole minutes.
int MinutesFromHere(long long nCityOffsetSeconds, long long nLocalOffsetSeconds);

// The words the phrases below are built of. "{}" stands for what is put in, in order. The text
// layer hands its own; ENGLISH_FROM_HERE_WORDS is the English.
struct FromHereWords {
    std::string_view ahead;       // "{} ahead of here": a span
    std::string_view behind;      // "{} behind here"
    std::string_view same;        // "Same time as here"
    std::string_view oneHour;     // "1 hour"
    std::string_view hours;       // "{} hours"
    std::string_view oneMinute;   // "1 minute"
    std::string_view minutes;     // "{} minutes"
    std::string_view hoursMinutes;  // "{} {}": hours, then minutes
    std::string_view tomorrow;    // "Tomorrow there: {}": a date
    std::string_view yesterday;   // "Yesterday there: {}"
    std::string_view otherDay;    // "There: {}": two days apart (UTC+14 beside UTC−12)
    std::string_view date;        // "{} {} {}": weekday, day of the month, month
    std::array<std::string_view, 7> weekdays;  // Sunday first
    std::array<std::string_view, 12> months;   // January first
};

extern const FromHereWords ENGLISH_FROM_HERE_WORDS;

// "8 hours ahead of here", "3 hours 30 minutes behind here", "Same time as here".
std::string FormatFromHere(int nMinutesFromHere, const FromHereWords& words);

// The date there when it is not the local date ("Tomorrow there: Wed 7 Jan"); empty when the
// two wall times fall on the same day.
std::string FormatDateThere(WallTime tCityWall, WallTime tLocalWall, const FromHereWords& words);
