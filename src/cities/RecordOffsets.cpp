#include "RecordOffsets.h"

#include <algorithm>
#include <vector>

namespace {

using std::chrono::seconds;
using std::chrono::sys_days;
using std::chrono::sys_seconds;

// Two days: no offset reaches further from UTC, so beyond them an instant is surely of its UTC year.
constexpr seconds kNewYearReach{2 * 86400};
// How many years PeriodAt looks beyond the instant's for the period's bounds.
constexpr int kPeriodReach = 2;

// The UTC New Year, and the reading 1 January 00:00 on any clock.
sys_seconds NewYear(int nYear) { return sys_seconds{sys_days{std::chrono::year{nYear} / 1 / 1}}; }
WallTime NewYearWall(int nYear) { return MakeWallTime(std::chrono::local_days{std::chrono::year{nYear} / 1 / 1}, 0); }

int UtcYear(sys_seconds instant)
{
    return static_cast<int>(std::chrono::year_month_day{std::chrono::floor<std::chrono::days>(instant)}.year());
}

int YearOf(WallTime wall)
{
    return static_cast<int>(std::chrono::year_month_day{std::chrono::floor<std::chrono::days>(wall.Reading())}.year());
}

seconds Minutes(int nMinutes) { return seconds{60LL * nMinutes}; }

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

seconds RecordYear::OffsetAt(sys_seconds instant) const
{
    seconds offset = startOffset;
    for (int i = 0; i < nChanges && changes[static_cast<size_t>(i)].at <= instant; ++i) {
        offset = changes[static_cast<size_t>(i)].offset;
    }
    return offset;
}

namespace {

// One record's reading of any instant, as Windows' conversion makes it: the year is that of the
// standard clock's reading (Bias alone), each change is compared on the clock in force before it
// (daylight time's start on the standard clock, its end on the daylight clock), and a reading on
// the other side of that year's New Year counts as before or after all of its changes.
class RecordReading {
public:
    explicit RecordReading(const ZoneRules& rules) : m_rules(rules), m_bDaylightTime(HasDaylightTime(rules)) {}

    seconds At(sys_seconds instant) const
    {
        if (!m_bDaylightTime) {
            return -Minutes(m_rules.nBias);
        }
        const int nYear = YearOf(WallTimeAt(instant, Bias()));
        const WallTime onDaylightClock = WallTimeAt(instant, Daylight());
        const WallTime onStandardClock = WallTimeAt(instant, Standard());
        const bool bBeforeStandard = YearOf(onDaylightClock) == nYear
                                         ? onDaylightClock < ZoneTransitionWallTime(nYear, m_rules.standardDate)
                                         : YearOf(onDaylightClock) < nYear;
        const bool bAfterDaylight = YearOf(onStandardClock) == nYear
                                        ? onStandardClock >= ZoneTransitionWallTime(nYear, m_rules.daylightDate)
                                        : YearOf(onStandardClock) > nYear;
        const bool bDaylight =
            IsNorthern(m_rules) ? bBeforeStandard && bAfterDaylight : bBeforeStandard || bAfterDaylight;
        return bDaylight ? Daylight() : Standard();
    }

    // Every instant of the years around nYear at which the reading may change, in order.
    std::vector<sys_seconds> Breaks(int nYear) const
    {
        std::vector<sys_seconds> breaks;
        if (!m_bDaylightTime) {
            return breaks;
        }
        for (int y = nYear - 1; y <= nYear + 1; ++y) {
            for (const seconds clock : {Bias(), Daylight(), Standard()}) {
                breaks.push_back(InstantAt(NewYearWall(y), clock));
            }
            breaks.push_back(InstantAt(ZoneTransitionWallTime(y, m_rules.daylightDate), Standard()));
            breaks.push_back(InstantAt(ZoneTransitionWallTime(y, m_rules.standardDate), Daylight()));
        }
        std::sort(breaks.begin(), breaks.end());
        breaks.erase(std::unique(breaks.begin(), breaks.end()), breaks.end());
        return breaks;
    }

    // The first instant at which this record's clock reads wall or later (wall: a New Year).
    sys_seconds ClockReaches(WallTime wall) const
    {
        const std::vector<sys_seconds> breaks = Breaks(YearOf(wall));
        sys_seconds pieceStart = sys_seconds::min();
        for (size_t i = 0; i <= breaks.size(); ++i) {
            const sys_seconds pieceEnd = i < breaks.size() ? breaks[i] : sys_seconds::max();
            const seconds offset = At(pieceStart == sys_seconds::min() ? pieceEnd - seconds{1} : pieceStart);
            if (pieceStart != sys_seconds::min() && WallTimeAt(pieceStart, offset) >= wall) {
                return pieceStart;  // the clock jumps over the reading here
            }
            if (InstantAt(wall, offset) < pieceEnd) {
                return std::max(pieceStart, InstantAt(wall, offset));
            }
            pieceStart = pieceEnd;
        }
        // Not reached (the last piece has no end): the offset at the instant of the UTC reading.
        return InstantAt(wall, At(InstantAt(wall, seconds{0})));
    }

private:
    seconds Bias() const { return -Minutes(m_rules.nBias); }
    seconds Standard() const { return -Minutes(m_rules.nBias + m_rules.nStandardBias); }
    seconds Daylight() const { return -Minutes(m_rules.nBias + m_rules.nDaylightBias); }

    ZoneRules m_rules;
    bool m_bDaylightTime;
};

// Where one year gives way to the next: the first moment that is 1 January on either record's
// clock, and the end of the stretch where the two disagree about it.
struct NewYearWindow {
    sys_seconds begin;
    sys_seconds end;
    bool bKeepOld = false;  // the new record reaches the old offset by the end: no change at all
    seconds oldOffset{};
};

NewYearWindow FindNewYearWindow(const RecordReading* prev, const RecordReading& next, int nYear)
{
    const WallTime yearStart = NewYearWall(nYear);
    const sys_seconds newClock = next.ClockReaches(yearStart);
    if (!prev) {
        return NewYearWindow{newClock, newClock, false, next.At(newClock)};
    }
    const sys_seconds oldClock = prev->ClockReaches(yearStart);
    const seconds oldOffset = prev->At(oldClock - seconds{1});
    NewYearWindow window{std::min(oldClock, newClock), std::max(oldClock, newClock), false, oldOffset};
    window.bKeepOld = next.At(window.end) == oldOffset;
    return window;
}

}  // namespace

RecordYear MakeRecordYear(const ZoneRules* prev, const ZoneRules& cur, const ZoneRules* next, int nYear)
{
    const RecordReading reading(cur);
    const std::optional<RecordReading> before = prev ? std::optional(RecordReading(*prev)) : std::nullopt;
    const NewYearWindow start = FindNewYearWindow(before ? &*before : nullptr, reading, nYear);
    RecordYear year;
    year.begin = start.begin;
    year.startOffset = start.bKeepOld ? start.oldOffset : reading.At(start.begin);
    if (next) {
        year.end = FindNewYearWindow(&reading, RecordReading(*next), nYear + 1).begin;
    } else {
        year.end = reading.ClockReaches(NewYearWall(nYear + 1));
    }
    // Where the old offset goes on through the New Year's window, the new record's changes inside
    // it are no changes at all.
    const sys_seconds after = start.bKeepOld ? start.end : year.begin;
    seconds offset = year.startOffset;
    for (const sys_seconds at : reading.Breaks(nYear)) {
        if (at <= after || at >= year.end) {
            continue;
        }
        const seconds now = reading.At(at);
        if (now != offset && year.nChanges < static_cast<int>(year.changes.size())) {
            year.changes[static_cast<size_t>(year.nChanges++)] = RecordYear::Change{at, now};
            offset = now;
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

bool RecordZoneOffsets::MayChangeWithin(const std::string& zoneKey, sys_seconds instant, seconds window)
{
    const sys_seconds until = instant + window;
    // Inside a year its own record tells every change; a window that reaches its New Year takes
    // the year's exact end and the next year's record, which say whether the clock moves there.
    const bool bToNewYear = until >= NewYear(UtcYear(instant) + 1) - kNewYearReach;
    const std::optional<RecordYear> year = YearHolding(zoneKey, instant, bToNewYear);
    if (!year) {
        return true;
    }
    const auto changesBy = [instant, until](const RecordYear& y) {
        for (int i = 0; i < y.nChanges; ++i) {
            const sys_seconds at = y.changes[static_cast<size_t>(i)].at;
            if (at > instant && at <= until) {
                return true;
            }
        }
        return false;
    };
    if (changesBy(*year)) {
        return true;
    }
    if (until < year->end) {
        return false;
    }
    const std::optional<RecordYear> next = Year(zoneKey, UtcYear(year->begin + kNewYearReach) + 1, true, false);
    const seconds offsetAtEnd =
        year->nChanges > 0 ? year->changes[static_cast<size_t>(year->nChanges - 1)].offset : year->startOffset;
    return !next || next->startOffset != offsetAtEnd || changesBy(*next) || until >= next->end;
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
