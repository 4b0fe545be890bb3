#include "RecordOffsets.h"

#include <algorithm>

namespace {

using std::chrono::seconds;
using std::chrono::sys_days;
using std::chrono::sys_seconds;

// Two days: no offset reaches further from UTC, so beyond them an instant is surely of its UTC year.
constexpr seconds kNewYearReach{2 * 86400};
// How many years PeriodAt looks beyond the instant's for the period's bounds.
constexpr int kPeriodReach = 2;

sys_seconds NewYear(int nYear) { return sys_seconds{sys_days{std::chrono::year{nYear} / 1 / 1}}; }

int UtcYear(sys_seconds instant)
{
    return static_cast<int>(std::chrono::year_month_day{std::chrono::floor<std::chrono::days>(instant)}.year());
}

seconds Minutes(int nMinutes) { return seconds{60LL * nMinutes}; }

sys_seconds WallOf(int nYear, const ZoneDate& date)
{
    return sys_seconds{seconds{ZoneTransitionWallTime(nYear, date).GetTime()}};
}

// Windows tells the hemisphere by the months alone: daylight time inside the year when it begins
// in an earlier month than it ends, around the New Year otherwise.
bool IsNorthern(const ZoneRules& rules) { return rules.daylightDate.nMonth < rules.standardDate.nMonth; }

}  // namespace

std::optional<ZoneRules> ZoneRulesCache::RulesForYear(const std::string& zoneKey, int nYear)
{
    auto key = std::make_pair(zoneKey, nYear);
    const auto found = m_rules.find(key);
    if (found != m_rules.end()) {
        return found->second;
    }
    std::optional<ZoneRules> rules = m_source.RulesForYear(zoneKey, nYear);
    if (rules && !AreZoneRulesValid(*rules)) {
        rules.reset();  // a damaged record gives no reading at all, not a wrong one
    }
    m_rules.emplace(std::move(key), rules);
    return rules;
}

seconds RecordOffsetAtWall(const ZoneRules& rules, int nYear, sys_seconds wall)
{
    if (!HasDaylightTime(rules)) {
        return -Minutes(rules.nBias);
    }
    const sys_seconds daylightStart = WallOf(nYear, rules.daylightDate);
    const sys_seconds standardStart = WallOf(nYear, rules.standardDate);
    const bool bDaylight = IsNorthern(rules) ? daylightStart <= wall && wall < standardStart
                                             : wall >= daylightStart || wall < standardStart;
    return -Minutes(rules.nBias + (bDaylight ? rules.nDaylightBias : rules.nStandardBias));
}

seconds RecordYear::OffsetAt(sys_seconds instant) const
{
    seconds offset = startOffset;
    for (int i = 0; i < nChanges && changes[static_cast<size_t>(i)].at <= instant; ++i) {
        offset = changes[static_cast<size_t>(i)].offset;
    }
    return offset;
}

RecordYear MakeRecordYear(const ZoneRules* prev, const ZoneRules& cur, const ZoneRules* next, int nYear)
{
    const sys_seconds yearStart = NewYear(nYear);
    const sys_seconds nextYearStart = NewYear(nYear + 1);
    RecordYear year;
    year.startOffset = RecordOffsetAtWall(cur, nYear, yearStart);
    const seconds prevEndOffset = prev ? RecordOffsetAtWall(*prev, nYear - 1, yearStart) : year.startOffset;
    const seconds endOffset = RecordOffsetAtWall(cur, nYear, nextYearStart);
    const seconds nextStartOffset = next ? RecordOffsetAtWall(*next, nYear + 1, nextYearStart) : endOffset;
    // The first moment that is 1 January by either clock.
    year.begin = yearStart - std::max(prevEndOffset, year.startOffset);
    year.end = nextYearStart - std::max(endOffset, nextStartOffset);
    if (!HasDaylightTime(cur)) {
        return year;
    }
    // Each change stated on the clock in force before it: daylight time's start on the standard
    // clock, its end on the daylight clock.
    const seconds standard = -Minutes(cur.nBias + cur.nStandardBias);
    const seconds daylight = -Minutes(cur.nBias + cur.nDaylightBias);
    std::array<RecordYear::Change, 2> candidates = {{
        {WallOf(nYear, cur.daylightDate) - standard, daylight},
        {WallOf(nYear, cur.standardDate) - daylight, standard},
    }};
    std::sort(candidates.begin(), candidates.end(),
              [](const RecordYear::Change& a, const RecordYear::Change& b) { return a.at < b.at; });
    seconds offset = year.startOffset;
    for (const RecordYear::Change& change : candidates) {
        if (change.at > year.begin && change.at < year.end && change.offset != offset) {
            year.changes[static_cast<size_t>(year.nChanges++)] = change;
            offset = change.offset;
        }
    }
    return year;
}

std::optional<RecordYear> RecordZoneOffsets::Year(const std::string& zoneKey, int nYear, bool bExactBegin,
                                                  bool bExactEnd)
{
    const std::optional<ZoneRules> cur = m_records.RulesForYear(zoneKey, nYear);
    if (!cur) {
        return std::nullopt;
    }
    const std::optional<ZoneRules> prev =
        bExactBegin ? m_records.RulesForYear(zoneKey, nYear - 1) : std::optional<ZoneRules>();
    const std::optional<ZoneRules> next =
        bExactEnd ? m_records.RulesForYear(zoneKey, nYear + 1) : std::optional<ZoneRules>();
    return MakeRecordYear(prev ? &*prev : nullptr, *cur, next ? &*next : nullptr, nYear);
}

std::optional<RecordYear> RecordZoneOffsets::YearHolding(const std::string& zoneKey, sys_seconds instant, bool bExact)
{
    const int nYear = UtcYear(instant);
    const bool bNearStart = instant < NewYear(nYear) + kNewYearReach;
    const bool bNearEnd = instant >= NewYear(nYear + 1) - kNewYearReach;
    const std::optional<RecordYear> year = Year(zoneKey, nYear, bExact || bNearStart, bExact || bNearEnd);
    if (year && instant < year->begin) {
        return Year(zoneKey, nYear - 1, bExact, true);
    }
    if (year && instant >= year->end) {
        return Year(zoneKey, nYear + 1, true, bExact);
    }
    return year;
}

std::optional<seconds> RecordZoneOffsets::OffsetAt(const std::string& zoneKey, sys_seconds instant)
{
    const std::optional<RecordYear> year = YearHolding(zoneKey, instant, false);
    return year ? std::optional(year->OffsetAt(instant)) : std::nullopt;
}

std::optional<ZonePeriod> RecordZoneOffsets::PeriodAt(const std::string& zoneKey, sys_seconds instant)
{
    const std::optional<RecordYear> year = YearHolding(zoneKey, instant, true);
    if (!year) {
        return std::nullopt;
    }
    ZonePeriod period{year->begin, year->end, year->startOffset};
    for (int i = 0; i < year->nChanges; ++i) {
        const RecordYear::Change& change = year->changes[static_cast<size_t>(i)];
        if (change.at <= instant) {
            period.begin = change.at;
            period.offset = change.offset;
        } else {
            period.end = change.at;
            break;
        }
    }
    const int nYear = UtcYear(year->begin + kNewYearReach);
    // Across New Years where the offset goes on, as far as the reach.
    sys_seconds boundary = year->end;
    for (int n = nYear + 1; n <= nYear + kPeriodReach && period.end == boundary; ++n) {
        const std::optional<RecordYear> after = Year(zoneKey, n, true, true);
        if (!after || after->startOffset != period.offset) {
            break;
        }
        boundary = after->end;
        period.end = after->nChanges > 0 ? after->changes[0].at : after->end;
    }
    boundary = year->begin;
    for (int n = nYear - 1; n >= nYear - kPeriodReach && period.begin == boundary; --n) {
        const std::optional<RecordYear> before = Year(zoneKey, n, true, true);
        if (!before) {
            break;
        }
        const RecordYear::Change* last =
            before->nChanges > 0 ? &before->changes[static_cast<size_t>(before->nChanges - 1)] : nullptr;
        if ((last ? last->offset : before->startOffset) != period.offset) {
            break;
        }
        boundary = before->begin;
        period.begin = last ? last->at : before->begin;
    }
    return period;
}
