/*
 * Builds the phrases that set a city's clock against the local one: the gap, the date there and
 * coming clock changes. Each formatter picks a pattern from the word set, often by its position in
 * a "|" list, and fills it with pieces from the small helpers for spans, dates, days and clock
 * times. The wording comes from the FromHereWords passed in, so the same code serves other
 * languages. The day and hour of a ClockChange go through one helper that reads them on the clock
 * before it.
 */
#include "FromHere.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "CalendarNames.h"
#include "Plural.h"
#include "TextFormat.h"

// Filled by position, so the entries must keep the order of the struct's fields. The order of the
// "|" parts matters too, as the formatters pick them by number: in the first text 0 is ahead, 1
// behind and 2 the same.
const FromHereWords ENGLISH_FROM_HERE_WORDS = {
    0x0409,
    "%1 ahead of here|%1 behind here|Same time as here",
    "%1 hour|%1 hours",
    "%1 minute|%1 minutes",
    "%1 day|%1 days",
    "%1 %2",
    "Tomorrow there: %1|Yesterday there: %1|There: %1",
    "%1 %2 %3",
    "today|tomorrow|in %1",
    "clocks change %1",
    "Clocks go forward %1 %2, %3 at %4|Clocks go back %1 %2, %3 at %4",
    "From %1: %2, now %3",
    "the same time|%1 ahead|%1 behind",
    "%1 %2 %3 %4",
    "Clocks go forward %1 on %2 at %3|Clocks go back %1 on %2 at %3",
    NameList<7>(DateWeekday, "en"),
    NameList<12>(DateMonth, "en"),
};

namespace {

// "3 hours 30 minutes", "1 hour", "45 minutes": a span of minutes > 0.
std::string Span(int nSpan, const FromHereWords& words)
{
    const int nHours = nSpan / 60;
    const int nMinutes = nSpan % 60;
    // A zero part is left out: 180 gives 3 hours alone, 45 gives minutes alone, and 210 gives 3
    // hours and 30 minutes joined by the language's pattern.
    if (nMinutes == 0) {
        return CountedText(words.hours, words.nLanguage, nHours);
    }
    if (nHours == 0) {
        return CountedText(words.minutes, words.nLanguage, nMinutes);
    }
    return FormatText(words.hoursMinutes, {CountedText(words.hours, words.nLanguage, nHours),
                                           CountedText(words.minutes, words.nLanguage, nMinutes)});
}

std::string ShortDate(WallTime tWall, const FromHereWords& words)
{
    const WallReading reading = ReadWallClock(tWall);
    return FormatText(words.date, {words.weekdays[static_cast<size_t>(reading.nWeekday)], std::to_string(reading.nDay),
                                   words.months[static_cast<size_t>(reading.nMonth - 1)]});
}

std::string When(int nDays, const FromHereWords& words)
{
    // Parts 0 and 1 are today and tomorrow, and a day already past reads as today; from 2 on the
    // count goes into the third part.
    if (nDays <= 1) {
        return std::string(ListPart(words.when, static_cast<size_t>(nDays < 0 ? 0 : nDays)));
    }
    return FormatText(ListPart(words.when, 2), {CountedText(words.days, words.nLanguage, nDays)});
}

// "2:00", "0:30": the hour without a leading zero, as the tooltips write a clock; the seconds only
// where a change has them ("0:00:17").
std::string ClockText(const WallReading& reading)
{
    char text[16];
    if (reading.nSecond == 0) {
        std::snprintf(text, sizeof text, "%d:%02d", reading.nHour, reading.nMinute);
    } else {
        std::snprintf(text, sizeof text, "%d:%02d:%02d", reading.nHour, reading.nMinute, reading.nSecond);
    }
    return text;
}

WallTime WallBefore(const ClockChange& change)
{
    using namespace std::chrono;
    // A change at 01:00 UTC with an offset of 60 before it reads 2:00; the offset after it, 120,
    // would give 3:00.
    return WallTimeAt(sys_seconds{seconds{change.tAt}}, minutes{change.nOffsetBefore});
}

}  // namespace

int MinutesFromHere(long long nCityOffsetSeconds, long long nLocalOffsetSeconds)
{
    // The difference is divided, not each offset: -2670 seconds against 0 is -44.5 minutes and
    // gives -44.
    return static_cast<int>((nCityOffsetSeconds - nLocalOffsetSeconds) / 60);
}

std::string FormatFromHere(int nMinutesFromHere, const FromHereWords& words)
{
    if (nMinutesFromHere == 0) {
        return std::string(ListPart(words.fromHere, 2));
    }
    return FormatText(ListPart(words.fromHere, nMinutesFromHere > 0 ? 0 : 1),
                      {Span(std::abs(nMinutesFromHere), words)});
}

std::string FormatDateThere(WallTime tCityWall, WallTime tLocalWall, const FromHereWords& words)
{
    using namespace std::chrono;
    // Counts calendar days, not spans of 24 hours: 0:30 there against 23:30 here is one day,
    // though the clocks are an hour apart.
    const long long nDays = (floor<days>(tCityWall.Reading()) - floor<days>(tLocalWall.Reading())).count();
    if (nDays == 0) {
        return std::string();
    }
    return FormatText(ListPart(words.dateThere, nDays == 1 ? 0 : nDays == -1 ? 1 : 2), {ShortDate(tCityWall, words)});
}

int DaysUntilChange(const ClockChange& change, WallTime tCityNow)
{
    using namespace std::chrono;
    // Both times are cut to their day before subtracting, so from Saturday 23:00 to a change on
    // Sunday at 2:00 is 1.
    return static_cast<int>((floor<days>(WallBefore(change).Reading()) - floor<days>(tCityNow.Reading())).count());
}

std::string FormatChangeMarkerName(int nDays, const FromHereWords& words)
{
    return FormatText(words.marker, {When(nDays, words)});
}

std::string FormatChangeSoon(const ClockChange& change, WallTime tCityNow, const FromHereWords& words)
{
    const int nDelta = change.nOffsetAfter - change.nOffsetBefore;
    if (nDelta == 0) {
        return std::string();
    }
    const WallTime tBefore = WallBefore(change);
    // The sign picks the sentence and the absolute value the span: -300 to -240 is +60, forward by
    // 1 hour.
    return FormatText(ListPart(words.changeSoon, nDelta > 0 ? 0 : 1),
                      {Span(std::abs(nDelta), words), When(DaysUntilChange(change, tCityNow), words),
                       ShortDate(tBefore, words), ClockText(ReadWallClock(tBefore))});
}

std::string FormatLongDateIn(WallTime tWall, const FromHereWords& words)
{
    const WallReading reading = ReadWallClock(tWall);
    return FormatText(words.longDate,
                      {words.weekdays[static_cast<size_t>(reading.nWeekday)], std::to_string(reading.nDay),
                       words.months[static_cast<size_t>(reading.nMonth - 1)], std::to_string(reading.nYear)});
}

std::string FormatClockChangeIn(const ClockChange& change, const FromHereWords& words)
{
    const int nDelta = change.nOffsetAfter - change.nOffsetBefore;
    if (nDelta == 0) {
        return std::string();
    }
    const WallTime tBefore = WallBefore(change);
    return FormatText(
        ListPart(words.changeOn, nDelta > 0 ? 0 : 1),
        {Span(std::abs(nDelta), words), FormatLongDateIn(tBefore, words), ClockText(ReadWallClock(tBefore))});
}

std::string FormatGapChange(const GapChange& gap, WallTime tLocalAtChange, const FromHereWords& words)
{
    const int nBefore = gap.nMinutesBefore;
    const int nAfter = gap.nMinutesAfter;
    const bool bSameSide = (nBefore > 0 && nAfter > 0) || (nBefore < 0 && nAfter < 0);
    std::string now;
    if (nBefore == 0) {
        now = ListPart(words.gapNow, 0);
    } else if (bSameSide && nBefore % 60 == 0 && nAfter % 60 == 0) {
        // Going from 480 to 420 leaves a bare 8, as the new gap beside it already names the unit
        // and the side. 330 to 270 needs the full span, and a gap that closes or changes side
        // needs its direction as well.
        now = std::to_string(std::abs(nBefore) / 60);
    } else if (bSameSide) {
        now = Span(std::abs(nBefore), words);
    } else {
        now = FormatText(ListPart(words.gapNow, nBefore > 0 ? 1 : 2), {Span(std::abs(nBefore), words)});
    }
    return FormatText(words.gapFrom, {ShortDate(tLocalAtChange, words), FormatFromHere(nAfter, words), now});
}
