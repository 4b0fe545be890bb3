#include "FromHere.h"

#include <chrono>
#include <cstdlib>
#include <initializer_list>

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
    {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"},
    {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"},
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
    const int nSpan = std::abs(nMinutesFromHere);
    const int nHours = nSpan / 60;
    const int nMinutes = nSpan % 60;
    std::string span;
    if (nMinutes == 0) {
        span = Count(nHours, words.oneHour, words.hours);
    } else if (nHours == 0) {
        span = Count(nMinutes, words.oneMinute, words.minutes);
    } else {
        span = Fill(words.hoursMinutes,
                    {Count(nHours, words.oneHour, words.hours), Count(nMinutes, words.oneMinute, words.minutes)});
    }
    return Fill(nMinutesFromHere > 0 ? words.ahead : words.behind, {span});
}

std::string FormatDateThere(WallTime tCityWall, WallTime tLocalWall, const FromHereWords& words)
{
    using namespace std::chrono;
    const local_days cityDay = floor<days>(tCityWall.Reading());
    const long long nDays = (cityDay - floor<days>(tLocalWall.Reading())).count();
    if (nDays == 0) {
        return std::string();
    }
    const WallReading reading = ReadWallClock(tCityWall);
    const std::string date = Fill(words.date, {words.weekdays[static_cast<size_t>(reading.nWeekday)],
                                               std::to_string(reading.nDay),
                                               words.months[static_cast<size_t>(reading.nMonth - 1)]});
    return Fill(nDays == 1 ? words.tomorrow : nDays == -1 ? words.yesterday : words.otherDay, {date});
}
