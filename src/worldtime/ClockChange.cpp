#include "ClockChange.h"

#include "FromHere.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr const char* MINUS_SIGN = "\xE2\x88\x92";  // U+2212

// Periods that end without moving the clock, passed over before giving up: a zone database has
// at most a couple in a row (a name change, then the rule's own change).
constexpr int MAX_SILENT_PERIODS = 8;

}  // namespace

std::string FormatUtcOffset(int nMinutesEast)
{
    const int nAbs = std::abs(nMinutesEast);
    char digits[8];
    std::snprintf(digits, sizeof digits, "%02d:%02d", nAbs / 60 % 100, nAbs % 60);
    return std::string("UTC") + (nMinutesEast < 0 ? MINUS_SIGN : "+") + digits;
}

std::string FormatLongDate(WallTime tWall) { return FormatLongDateIn(tWall, ENGLISH_FROM_HERE_WORDS); }

std::string FormatClockChange(const ClockChange& change)
{
    return FormatClockChangeIn(change, ENGLISH_FROM_HERE_WORDS);
}

std::optional<ClockChange> NextClockChange(const OffsetPeriodAt& periodAt, time_t t)
{
    std::optional<OffsetPeriod> period = periodAt(t);
    for (int i = 0; period && period->end && i < MAX_SILENT_PERIODS; ++i) {
        const time_t tEnd = *period->end;
        if (tEnd <= t) {
            return std::nullopt;  // a database that goes backwards would loop for ever
        }
        const std::optional<OffsetPeriod> next = periodAt(tEnd);
        if (!next) {
            return std::nullopt;
        }
        if (next->nOffset != period->nOffset) {
            return ClockChange{period->nOffset, next->nOffset, tEnd};
        }
        t = tEnd;
        period = next;
    }
    return std::nullopt;
}

int BuiltInOffset(const CityRow& row, time_t t)
{
    const WallTime tUtcWall = GetUtcWallTime(t);
    const WallTime tCity = GetCityTime(row, tUtcWall, FindYearTransitions(ReadWallClock(tUtcWall).nYear));
    return static_cast<int>((tCity - tUtcWall).count() / 60);
}

std::optional<ClockChange> NextBuiltInChange(const CityRow& row, time_t t)
{
    if (row.pRule == RULE_NONE) {
        return std::nullopt;
    }
    // Every change lies months away from a year's end, so this year's and the next year's two
    // changes hold the next one. Each is stated on a clock of the row's (CityRow's test offsets).
    using std::chrono::hours;
    const int nYear = ReadWallClock(GetUtcWallTime(t)).nYear;
    std::array<time_t, 4> candidates{};
    for (int i = 0; i < 2; ++i) {
        const RuleTransitions rule = FindRuleTransitions(*row.pRule, nYear + i);
        candidates[static_cast<size_t>(2 * i)] =
            InstantAt(rule.timeStart, hours{row.nTestOffset}).time_since_epoch().count();
        candidates[static_cast<size_t>(2 * i + 1)] =
            InstantAt(rule.timeEnd, hours{row.nEndTestOffset}).time_since_epoch().count();
    }
    std::ranges::sort(candidates);
    for (const time_t tAt : candidates) {
        if (tAt <= t) {
            continue;
        }
        const int nBefore = BuiltInOffset(row, tAt - 1);
        const int nAfter = BuiltInOffset(row, tAt);
        if (nBefore != nAfter) {
            return ClockChange{nBefore, nAfter, tAt};
        }
    }
    return std::nullopt;
}
