#include "FromHere.h"

#include <chrono>
#include <cstdlib>
#include <initializer_list>

#include "CalendarNames.h"

const FromHereWords ENGLISH_FROM_HERE_WORDS = {
    "{} ahead of here",
    "{} behind here",
    "Same time as here",
    "1 hour",
    "{} hours",
    "1 minute",
    "{} minutes",
    "{} {}",
    "Tomorrow there: {}",
    "Yesterday there: {}",
    "There: {}",
    "{} {} {}",
    "today",
    "tomorrow",
    "in {} days",
    "clocks change {}",
    "Clocks go forward {} {}, {} at {}",
    "Clocks go back {} {}, {} at {}",
    "From {}: {}, now {}",
    "the same time",
    "{} ahead",
    "{} behind",
    kWeekdayAbbreviations,
    kMonthAbbreviations,
};

namespace {

// The template with each "{}" replaced by the next of parts; "{}" beyond the parts stay as they are.
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> parts)
{
    std::string text;
    auto part = parts.begin();
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (part != parts.end() && pattern.compare(i, 2, "{}") == 0) {
            text += *part++;
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

std::string Count(int n, std::string_view one, std::string_view many)
{
    return n == 1 ? std::string(one) : Fill(many, {std::to_string(n)});
}

// "3 hours 30 minutes", "1 hour", "45 minutes": a span of minutes > 0.
std::string Span(int nSpan, const FromHereWords& words)
{
    const int nHours = nSpan / 60;
    const int nMinutes = nSpan % 60;
    if (nMinutes == 0) {
        return Count(nHours, words.oneHour, words.hours);
    }
    if (nHours == 0) {
        return Count(nMinutes, words.oneMinute, words.minutes);
    }
    return Fill(words.hoursMinutes,
                {Count(nHours, words.oneHour, words.hours), Count(nMinutes, words.oneMinute, words.minutes)});
}

std::string ShortDate(WallTime tWall, const FromHereWords& words)
{
    const WallReading reading = ReadWallClock(tWall);
    return Fill(words.date, {words.weekdays[static_cast<size_t>(reading.nWeekday)], std::to_string(reading.nDay),
                             words.months[static_cast<size_t>(reading.nMonth - 1)]});
}

std::string When(int nDays, const FromHereWords& words)
{
    return nDays == 0   ? std::string(words.today)
           : nDays == 1 ? std::string(words.tomorrow)
                        : Fill(words.inDays, {std::to_string(nDays)});
}

}  // namespace

int MinutesFromHere(long long nCityOffsetSeconds, long long nLocalOffsetSeconds)
{
    return static_cast<int>((nCityOffsetSeconds - nLocalOffsetSeconds) / 60);
}

std::string FormatFromHere(int nMinutesFromHere, const FromHereWords& words)
{
    if (nMinutesFromHere == 0) {
        return std::string(words.same);
    }
    return Fill(nMinutesFromHere > 0 ? words.ahead : words.behind, {Span(std::abs(nMinutesFromHere), words)});
}

std::string FormatDateThere(WallTime tCityWall, WallTime tLocalWall, const FromHereWords& words)
{
    using namespace std::chrono;
    const long long nDays = (floor<days>(tCityWall.Reading()) - floor<days>(tLocalWall.Reading())).count();
    if (nDays == 0) {
        return std::string();
    }
    return Fill(nDays == 1    ? words.tomorrowThere
                : nDays == -1 ? words.yesterdayThere
                              : words.otherDayThere,
                {ShortDate(tCityWall, words)});
}

int DaysUntilChange(const ClockChange& change, WallTime tCityNow)
{
    using namespace std::chrono;
    const WallTime tBefore = WallTimeAt(sys_seconds{seconds{change.tAt}}, minutes{change.nOffsetBefore});
    return static_cast<int>((floor<days>(tBefore.Reading()) - floor<days>(tCityNow.Reading())).count());
}

std::string FormatChangeMarkerName(int nDays, const FromHereWords& words) { return Fill(words.marker, {When(nDays, words)}); }

std::string FormatChangeSoon(const ClockChange& change, WallTime tCityNow, const FromHereWords& words)
{
    const int nDelta = change.nOffsetAfter - change.nOffsetBefore;
    if (nDelta == 0) {
        return std::string();
    }
    using namespace std::chrono;
    const WallTime tBefore = WallTimeAt(sys_seconds{seconds{change.tAt}}, minutes{change.nOffsetBefore});
    const WallReading reading = ReadWallClock(tBefore);
    const std::string clock = std::to_string(reading.nHour) + (reading.nMinute < 10 ? ":0" : ":") +
                              std::to_string(reading.nMinute);
    return Fill(nDelta > 0 ? words.goForward : words.goBack,
                {Span(std::abs(nDelta), words), When(DaysUntilChange(change, tCityNow), words),
                 ShortDate(tBefore, words), clock});
}

std::string FormatGapChange(const GapChange& gap, WallTime tLocalAtChange, const FromHereWords& words)
{
    const int nBefore = gap.nMinutesBefore;
    const int nAfter = gap.nMinutesAfter;
    const bool bSameSide = (nBefore > 0 && nAfter > 0) || (nBefore < 0 && nAfter < 0);
    std::string now;
    if (nBefore == 0) {
        now = words.nowSame;
    } else if (bSameSide && nBefore % 60 == 0 && nAfter % 60 == 0) {
        now = std::to_string(std::abs(nBefore) / 60);
    } else if (bSameSide) {
        now = Span(std::abs(nBefore), words);
    } else {
        now = Fill(nBefore > 0 ? words.aheadShort : words.behindShort, {Span(std::abs(nBefore), words)});
    }
    return Fill(words.gapFrom, {ShortDate(tLocalAtChange, words), FormatFromHere(nAfter, words), now});
}
