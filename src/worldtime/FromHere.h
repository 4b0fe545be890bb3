#pragma once

#include <array>
#include <string>
#include <string_view>

#include "ChangeNotice.h"
#include "ClockChange.h"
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
    std::string_view tomorrowThere;   // "Tomorrow there: {}": a date
    std::string_view yesterdayThere;  // "Yesterday there: {}"
    std::string_view otherDayThere;   // "There: {}": two days apart (UTC+14 beside UTC−12)
    std::string_view date;        // "{} {} {}": weekday, day of the month, month
    std::string_view today;       // "today": when a change comes
    std::string_view tomorrow;    // "tomorrow"
    std::string_view inDays;      // "in {} days"
    std::string_view marker;      // "clocks change {}": when
    std::string_view goForward;   // "Clocks go forward {} {}, {} at {}": span, when, date, clock time
    std::string_view goBack;      // "Clocks go back {} {}, {} at {}"
    std::string_view gapFrom;     // "From {}: {}, now {}": date, the new gap, the gap now
    std::string_view nowSame;     // "the same time": the gap now, when there is none
    std::string_view aheadShort;  // "{} ahead": the gap now, on the other side of here
    std::string_view behindShort;  // "{} behind"
    std::array<std::string_view, 7> weekdays;  // Sunday first
    std::array<std::string_view, 12> months;   // January first
};

extern const FromHereWords ENGLISH_FROM_HERE_WORDS;

// "8 hours ahead of here", "3 hours 30 minutes behind here", "Same time as here".
std::string FormatFromHere(int nMinutesFromHere, const FromHereWords& words);

// The date there when it is not the local date ("Tomorrow there: Wed 7 Jan"); empty when the
// two wall times fall on the same day.
std::string FormatDateThere(WallTime tCityWall, WallTime tLocalWall, const FromHereWords& words);

// Calendar days on the city's clock from now to the day of the change (read on the clock before
// it): 0 on the day itself.
int DaysUntilChange(const ClockChange& change, WallTime tCityNow);

// The marker's name: "clocks change in 3 days", "clocks change tomorrow", "clocks change today".
std::string FormatChangeMarkerName(int nDays, const FromHereWords& words);

// "Clocks go forward 1 hour in 3 days, Sun 29 Mar at 2:00": the day and hour on the clock in force
// until the change, as people are told them. Empty for a change that moves no clock.
std::string FormatChangeSoon(const ClockChange& change, WallTime tCityNow, const FromHereWords& words);

// "From Sun 29 Mar: 7 hours ahead of here, now 8", the date on the local clock at the change. The gap
// now is its number of hours alone when both gaps are whole hours on the same side of here.
std::string FormatGapChange(const GapChange& gap, WallTime tLocalAtChange, const FromHereWords& words);
