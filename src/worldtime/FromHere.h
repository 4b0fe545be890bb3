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

// The words the phrases below are built of: "%1" to "%4" stand for what is put in (FormatText),
// counted words list their plural forms (CountedText), and "|" parts a choice the phrase makes.
// The text layer hands its own; ENGLISH_FROM_HERE_WORDS is the English.
struct FromHereWords {
    int nLanguage = 0x0409;    // a LANGID: whose plural rule counts
    std::string fromHere;      // "%1 ahead of here|%1 behind here|Same time as here": a span
    std::string hours;         // "%1 hour|%1 hours"
    std::string minutes;       // "%1 minute|%1 minutes"
    std::string days;          // "%1 day|%1 days"
    std::string hoursMinutes;  // "%1 %2": hours, then minutes
    std::string dateThere;     // "Tomorrow there: %1|Yesterday there: %1|There: %1" (two days apart)
    std::string date;          // "%1 %2 %3": weekday, day of the month, month
    std::string when;          // "today|tomorrow|in %1": days, counted
    std::string marker;        // "clocks change %1": when
    std::string
        changeSoon;       // "Clocks go forward %1 %2, %3 at %4|Clocks go back %1 %2, %3 at %4": span, when, date, clock
    std::string gapFrom;  // "From %1: %2, now %3": date, the new gap, the gap now
    std::string gapNow;   // "the same time|%1 ahead|%1 behind": the gap now, said short
    std::string longDate;  // "%1 %2 %3 %4": weekday, day of the month, month, year
    std::string changeOn;  // "Clocks go forward %1 on %2 at %3|Clocks go back %1 on %2 at %3": span, long date, clock
    std::array<std::string, 7> weekdays;  // Sunday first
    std::array<std::string, 12> months;   // January first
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

// "Sun 26 Oct 2025", in the words' language.
std::string FormatLongDateIn(WallTime tWall, const FromHereWords& words);

// "Clocks go back 1 hour on Sun 26 Oct 2025 at 3:00", as FormatClockChange writes it in English.
// Empty for a change that moves no clock.
std::string FormatClockChangeIn(const ClockChange& change, const FromHereWords& words);

// "From Sun 29 Mar: 7 hours ahead of here, now 8", the date on the local clock at the change. The gap
// now is its number of hours alone when both gaps are whole hours on the same side of here.
std::string FormatGapChange(const GapChange& gap, WallTime tLocalAtChange, const FromHereWords& words);
