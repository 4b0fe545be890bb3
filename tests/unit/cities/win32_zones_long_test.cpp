#include <gtest/gtest.h>

#include "Win32.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "CitiesTestSupport.h"
#include "RegKey.h"
#include "SystemTimeSupport.h"
#include "Utf16.h"
#include "Win32ZoneDatabase.h"

// Every zone of Windows' Time Zones key, every year 1970-9999, against Windows' own conversion
// (SystemTimeToTzSpecificLocalTime) of the record of the instant's year (GetTimeZoneInformationForYear):
// - in every year whose record differs from the year's before or after it (a zone's Dynamic DST
//   years where they change, and their neighbours): every 30 minutes, and every minute where either
//   side's offset changed between two of them;
// - in each run of years of one record (before a zone's first Dynamic DST entry, after its last, or
//   a zone without them, and the entries' years that repeat the one before): a second before, at
//   and after every change of either side, half way between changes, and every 29 days and 31
//   minutes. The program's changes are its own periods (PeriodAt), walked through the run.
//   Windows' are found on a grid of a day and halved to the second in the run's first 400 years;
//   a record names its dates by month and weekday, which repeat every 400 Gregorian years (146 097
//   days), so those changes repeat to the run's end. That premise is checked, not assumed:
//   Windows' conversion is read again a second before and at each repeated change and half way
//   since the change before it. A Windows period shorter than a day that the program lacks too
//   would go unseen; one the program has is met at its changes.
// Each record read costs some 0.6 ms under Wine, and the years after a zone's last entry are many:
// every year's record is read up to two years after it (to 2038 at least), and a later year has
// that record, which Windows' own record of one year in every 397 (each place of the 400-year cycle
// in turn), of 9999 and of 10000 must show. There the program's reading of the records
// (RecordZoneOffsets, through its own YearReader) is given that record for each later year; the
// program itself, reading each year's record, is held to Windows in those sampled years.
// Two kinds of instant are not held to that conversion, and are named as they come:
// - within two days of a New Year where the two years' records give different readings: each is
//   written to standard output as a NEWYEAR line, for zone_oracle_win32.py to hold against the tz
//   database;
// - the minute before a change written as 23:59:59.999 (Iran until 2022), which Windows' conversion
//   makes a minute early and the program at midnight.
namespace {

using std::chrono::minutes;
using std::chrono::seconds;
using std::chrono::sys_seconds;

int YearOf(sys_seconds t)
{
    using namespace std::chrono;
    return static_cast<int>(year_month_day{floor<days>(t)}.year());
}

sys_seconds NewYear(int nYear) { return sys_seconds{std::chrono::sys_days{std::chrono::year{nYear} / 1 / 1}}; }

// Windows' conversion of one zone, each year's record read once.
class WindowsConversion {
public:
    explicit WindowsConversion(const std::string& key) : m_key(Utf8ToUtf16(key)) {}

    // The offset of the record of nYear at t; nullopt when Windows gives no record or no reading.
    std::optional<seconds> OffsetAt(sys_seconds t, int nYear)
    {
        const TIME_ZONE_INFORMATION* rules = RulesFor(nYear);
        const SYSTEMTIME utc = UtcSystemTime(t);
        SYSTEMTIME local{};
        if (!rules || !::SystemTimeToTzSpecificLocalTime(rules, &utc, &local)) {
            return std::nullopt;
        }
        return WallTimeOf(local) - UtcWall(t);
    }

    // Whether nYear's record writes a change at the last millisecond of a day.
    bool HasMidnightChange(int nYear)
    {
        const TIME_ZONE_INFORMATION* rules = RulesFor(nYear);
        const auto atMidnight = [](const SYSTEMTIME& d) {
            return d.wMonth != 0 && d.wHour == 23 && d.wMinute == 59 && d.wSecond == 59 && d.wMilliseconds == 999;
        };
        return rules && (atMidnight(rules->StandardDate) || atMidnight(rules->DaylightDate));
    }

    // Whether two years' records give the same rules (the names aside); two missing ones do.
    bool SameRecord(int nYear, int nOtherYear) { return Same(RulesFor(nYear), RulesFor(nOtherYear)); }

    // From here on each later year takes nYear's record, as Windows gives every year after a zone's
    // last Dynamic DST entry (SameAsLastRead checks that on a sample): a record read costs some
    // 0.6 ms under Wine.
    void ReadUpTo(int nYear) { m_nReadUpTo = nYear; }
    // Whether Windows' own record of nYear is that of the last year read.
    bool SameAsLastRead(int nYear) { return Same(Read(nYear), Read(m_nReadUpTo)); }

private:
    static bool Same(const TIME_ZONE_INFORMATION* a, const TIME_ZONE_INFORMATION* b)
    {
        const auto same = [](const SYSTEMTIME& x, const SYSTEMTIME& y) { return std::memcmp(&x, &y, sizeof x) == 0; };
        if (!a || !b) {
            return !a && !b;
        }
        return a->Bias == b->Bias && a->StandardBias == b->StandardBias && a->DaylightBias == b->DaylightBias &&
               same(a->StandardDate, b->StandardDate) && same(a->DaylightDate, b->DaylightDate);
    }

    const TIME_ZONE_INFORMATION* RulesFor(int nYear) { return Read(std::min(nYear, m_nReadUpTo)); }

    const TIME_ZONE_INFORMATION* Read(int nYear)
    {
        auto found = m_years.find(nYear);
        if (found == m_years.end()) {
            DYNAMIC_TIME_ZONE_INFORMATION zone{};
            m_key.copy(zone.TimeZoneKeyName, 127);
            TIME_ZONE_INFORMATION rules{};
            std::optional<TIME_ZONE_INFORMATION> read;
            if (::GetTimeZoneInformationForYear(static_cast<USHORT>(nYear), &zone, &rules)) {
                read = rules;
            }
            found = m_years.emplace(nYear, read).first;
        }
        return found->second ? &*found->second : nullptr;
    }

    Utf16String m_key;
    std::map<int, std::optional<TIME_ZONE_INFORMATION>> m_years;
    int m_nReadUpTo = 30827;  // SYSTEMTIME's last year
};

// The program's reading of a zone's records (Win32ZoneDatabase's own YearReader, cache and
// RecordZoneOffsets), each year after nReadUpTo given that year's record, as Windows gives it them
// (WindowsConversion::ReadUpTo). The program itself, reading every year, is held to Windows in the
// years read and in a sample of the later ones.
// Before each of the program's changes its "no change within the week" (MayChangeWithin, which
// spares the panel's marker its search) must not be said: a week, half a week and a second before.
class ProgramOfReadYears : public ZoneOffsetSource {
public:
    explicit ProgramOfReadYears(int nReadUpTo) : m_source(nReadUpTo) {}

    std::optional<ZonePeriod> PeriodAt(const std::string& zoneKey, sys_seconds instant) override
    {
        return m_offsets.PeriodAt(zoneKey, instant);
    }
    std::optional<seconds> OffsetAt(const std::string& zoneKey, sys_seconds instant) override
    {
        return m_offsets.OffsetAt(zoneKey, instant);
    }
    bool MayChangeWithin(const std::string& zoneKey, sys_seconds instant, seconds window) override
    {
        return m_offsets.MayChangeWithin(zoneKey, instant, window);
    }

private:
    struct Source : ZoneRulesSource {
        explicit Source(int n) : nReadUpTo(n) {}
        std::optional<ZoneRules> RulesForYear(const std::string& zoneKey, int nYear) override
        {
            const std::pair<std::string, int> year{zoneKey, std::min(nYear, nReadUpTo)};
            auto found = read.find(year);
            if (found == read.end()) {
                found = read.emplace(year, reader.RulesForYear(zoneKey, year.second)).first;
            }
            return found->second;
        }

        Win32ZoneDatabase::YearReader reader;
        int nReadUpTo;
        std::map<std::pair<std::string, int>, std::optional<ZoneRules>> read;
    };

    Source m_source;
    ZoneRulesCache m_cache{m_source};
    RecordZoneOffsets m_offsets{m_cache};
};

// The year of a zone's last Dynamic DST entry, if it has them.
std::optional<int> LastDynamicEntry(const std::string& key)
{
    CRegKey dynamic;
    if (dynamic.Open(HKEY_LOCAL_MACHINE,
                     "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Time Zones\\" + key + "\\Dynamic DST",
                     KEY_QUERY_VALUE) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    const std::optional<DWORD> last = dynamic.QueryDword("LastEntry");
    return last ? std::optional<int>(static_cast<int>(*last)) : std::nullopt;
}

std::string OffsetText(const std::optional<seconds>& offset)
{
    return offset ? std::to_string(std::chrono::duration_cast<minutes>(*offset).count()) : "none";
}

struct Tally {
    long long nChecked = 0;
    long long nNewYear = 0;
    long long nMidnight = 0;
    long long nChanges = 0;  // Windows' in the runs of one record
    long long nPeriodFaults = 0;
    long long nQuiet = 0;  // instants of the sparse grid said to have no change within the week
    long long nSparse = 0;
    int nFaults = 0;
    std::map<std::string, int> faultsOfZone;
};

// A fault of one zone that is no single instant's reading (a period, a premise): the first few shown.
void ZoneFault(const std::string& key, const std::string& what, Tally& tally)
{
    ++tally.nFaults;
    if (++tally.faultsOfZone[key] <= 3) {
        ADD_FAILURE() << key << ": " << what;
    }
}

// One instant of one zone: held to Windows' conversion, or named as one of the two exceptions.
void CheckInstant(const std::string& key, ZoneOffsetSource& program, WindowsConversion& windows, sys_seconds t,
                  Tally& tally)
{
    ++tally.nChecked;
    const std::optional<seconds> actual = program.OffsetAt(key, t);
    const int nYear = YearOf(t);
    // The New Year nearest to t, and whether t lies within two days of it.
    const int nNewYear = t - NewYear(nYear) < NewYear(nYear + 1) - t ? nYear : nYear + 1;
    const bool bNearNewYear =
        t >= NewYear(nNewYear) - std::chrono::hours{48} && t < NewYear(nNewYear) + std::chrono::hours{48};
    if (bNearNewYear) {
        const std::optional<seconds> before = windows.OffsetAt(t, nNewYear - 1);
        const std::optional<seconds> after = windows.OffsetAt(t, nNewYear);
        if (before != after) {
            ++tally.nNewYear;
            // The zone, the instant, the program's offset, the two readings, and the program's
            // offset a day later, where one record alone applies: minutes east.
            std::printf("NEWYEAR\t%s\t%lld\t%s\t%s\t%s\t%s\n", key.c_str(),
                        static_cast<long long>(t.time_since_epoch().count()), OffsetText(actual).c_str(),
                        OffsetText(before).c_str(), OffsetText(after).c_str(),
                        OffsetText(program.OffsetAt(key, t + std::chrono::hours{24})).c_str());
            return;
        }
    }
    const std::optional<seconds> expected = windows.OffsetAt(t, nYear);
    if (actual == expected) {
        return;
    }
    if (actual && windows.HasMidnightChange(nYear) && actual == windows.OffsetAt(t - minutes{1}, nYear) &&
        program.OffsetAt(key, t + minutes{1}) == expected) {
        ++tally.nMidnight;
        std::printf("MIDNIGHT\t%s\t%s\n", key.c_str(), Text(t).c_str());
        return;
    }
    ++tally.nFaults;
    if (++tally.faultsOfZone[key] <= 3) {
        ADD_FAILURE() << key << " at " << Text(t) << " UTC: offset " << OffsetText(actual) << " min, Windows "
                      << OffsetText(expected) << " min";
    }
}

constexpr seconds kDay{86400};
constexpr seconds kWeek{7 * 86400};

// The program's change at `changed`: no instant of the week before it may be said to have none.
void CheckQuietBefore(const std::string& key, ZoneOffsetSource& program, sys_seconds changed, Tally& tally)
{
    for (const sys_seconds t : {changed - kWeek, changed - kWeek / 2, changed - seconds{1}}) {
        if (!program.MayChangeWithin(key, t, kWeek)) {
            ZoneFault(key,
                      "the offset changes at " + Text(changed) + " UTC, in a week said to have no change from " +
                          Text(t),
                      tally);
        }
    }
}
constexpr seconds kCycle{146097LL * 86400};           // 400 Gregorian years
constexpr seconds kSparseStep{29 * 86400 + 31 * 60};  // the time of day moves on each step

// [first, last) every 30 minutes, and every minute where either side's offset changed between two
// of them; and the cli's cached periods (ZoneOffsetCache, as it reads PeriodAt) at each of them.
void CheckDense(const std::string& key, ZoneOffsetSource& program, WindowsConversion& windows, ZoneOffsetCache& periods,
                sys_seconds first, sys_seconds last, Tally& tally)
{
    const minutes step{30};
    std::optional<seconds> previousProgram = program.OffsetAt(key, first);
    std::optional<seconds> previousWindows = windows.OffsetAt(first, YearOf(first));
    for (sys_seconds t = first; t < last; t += step) {
        const std::optional<seconds> nowProgram = program.OffsetAt(key, t);
        const std::optional<seconds> nowWindows = windows.OffsetAt(t, YearOf(t));
        if (t > first && (nowProgram != previousProgram || nowWindows != previousWindows)) {
            // Each minute since the last sample: the minute before a change and the change.
            std::optional<sys_seconds> changed;
            for (sys_seconds m = t - step + minutes{1}; m < t; m += minutes{1}) {
                CheckInstant(key, program, windows, m, tally);
                if (!changed && nowProgram != previousProgram && program.OffsetAt(key, m) != previousProgram) {
                    changed = m;
                }
            }
            if (nowProgram != previousProgram) {
                CheckQuietBefore(key, program, changed.value_or(t), tally);
            }
        }
        CheckInstant(key, program, windows, t, tally);
        if (periods.OffsetAt(key, t) != nowProgram && ++tally.nPeriodFaults <= 10) {
            ADD_FAILURE() << key << " at " << Text(t) << " UTC: period offset " << OffsetText(periods.OffsetAt(key, t))
                          << " min, OffsetAt " << OffsetText(nowProgram) << " min";
        }
        previousProgram = nowProgram;
        previousWindows = nowWindows;
    }
}

struct Change {
    sys_seconds at;
    std::optional<seconds> offset;  // from then on
};

// Windows' changes in [first, end), a run of years of one record: found in its first 400 years on
// a grid of a day, each halved to the second, then repeated every 400 years, each repeat read again.
std::vector<Change> WindowsChanges(const std::string& key, WindowsConversion& windows, sys_seconds first,
                                   sys_seconds end, Tally& tally)
{
    const auto reading = [&](sys_seconds t) { return windows.OffsetAt(t, YearOf(t)); };
    std::vector<Change> changes;
    std::optional<seconds> offset = reading(first);
    const sys_seconds scanEnd = std::min(end, first + kCycle);
    for (sys_seconds low = first; low < scanEnd;) {
        const sys_seconds high = std::min(low + kDay, scanEnd - seconds{1});
        if (reading(high) == offset) {
            low = high + seconds{1};
            continue;
        }
        // The first instant after low that reads otherwise; then on from it, for a second change
        // within the day.
        sys_seconds a = low;
        sys_seconds b = high;
        while (b - a > seconds{1}) {
            const sys_seconds mid = a + (b - a) / 2;
            (reading(mid) == offset ? a : b) = mid;
        }
        offset = reading(b);
        changes.push_back({b, offset});
        low = b;
    }
    const size_t nScanned = changes.size();
    for (seconds shift = kCycle; first + shift < end; shift += kCycle) {
        for (size_t i = 0; i < nScanned && changes[i].at + shift < end; ++i) {
            const sys_seconds t = changes[i].at + shift;
            const std::optional<seconds> before = changes.back().offset;
            const sys_seconds since = changes.back().at;
            if (reading(t - seconds{1}) != before || reading(t) != changes[i].offset ||
                reading(since + (t - since) / 2) != before) {
                ZoneFault(key, "Windows' readings at " + Text(t) + " UTC do not repeat those 400 years before", tally);
            }
            changes.push_back({t, changes[i].offset});
        }
    }
    if (!changes.empty() && reading(end - seconds{1}) != changes.back().offset) {
        ZoneFault(key, "Windows' reading at the end of " + Text(end) + " is not the repeated rule's", tally);
    }
    return changes;
}

// The program's changes in [first, end): where its periods, walked from first, change offset. Each
// period must hold the instant it was asked for.
std::vector<sys_seconds> ProgramChanges(const std::string& key, ZoneOffsetSource& program, sys_seconds first,
                                        sys_seconds end, Tally& tally)
{
    std::vector<sys_seconds> changes;
    std::optional<ZonePeriod> previous;
    for (sys_seconds t = first; t < end;) {
        const std::optional<ZonePeriod> period = program.PeriodAt(key, t);
        if (!period) {  // no record: the next year's, if any
            previous.reset();
            t = NewYear(YearOf(t) + 1);
            continue;
        }
        // A period that goes on at the same offset reaches back over the New Years before it; one
        // of another offset begins where the one before ended.
        const bool bChange = previous && previous->offset != period->offset;
        if (!period->Contains(t) || (bChange && period->begin != t)) {
            ZoneFault(key, "the period at " + Text(t) + " UTC runs from " + Text(period->begin), tally);
        }
        if (bChange) {
            changes.push_back(t);
        }
        previous = period;
        if (period->end <= t || period->end == sys_seconds::max()) {
            break;
        }
        t = period->end;
    }
    return changes;
}

// A run of years of one record, [first, end): at every change of either side a second before, at
// and after it, half way between changes, and on the sparse grid.
void CheckOneRecord(const std::string& key, ZoneOffsetSource& program, WindowsConversion& windows, sys_seconds first,
                    sys_seconds end, Tally& tally)
{
    const std::vector<Change> windowsChanges = WindowsChanges(key, windows, first, end, tally);
    tally.nChanges += static_cast<long long>(windowsChanges.size());
    std::vector<sys_seconds> at = ProgramChanges(key, program, first, end, tally);
    for (const sys_seconds t : at) {
        CheckQuietBefore(key, program, t, tally);
    }
    for (const Change& change : windowsChanges) {
        at.push_back(change.at);
    }
    std::sort(at.begin(), at.end());
    at.erase(std::unique(at.begin(), at.end()), at.end());
    const auto check = [&](sys_seconds t) {
        if (t >= first && t < end) {
            CheckInstant(key, program, windows, t, tally);
        }
    };
    sys_seconds since = first;
    for (const sys_seconds t : at) {
        check(since + (t - since) / 2);
        check(t - seconds{1});
        check(t);
        check(t + seconds{1});
        since = t;
    }
    check(since + (end - since) / 2);
    for (sys_seconds t = first; t < end; t += kSparseStep) {
        check(t);
        ++tally.nSparse;
        tally.nQuiet += program.MayChangeWithin(key, t, kWeek) ? 0 : 1;
    }
}

TEST(Win32ZonesLong, EveryZoneAgreesWithWindowsConversion1970To9999)
{
    Win32ZoneDatabase program;
    const std::vector<ZoneEntry> zones = program.ListZones();
    ASSERT_GT(zones.size(), 100u);
    Tally tally;
    const int nFirstYear = 1970;
    const int nLastYear = 9999;
    long long nDenseYears = 0;
    long long nSampledYears = 0;
    for (const ZoneEntry& zone : zones) {
        WindowsConversion windows(zone.strKey);
        // Every year's record read up to two years after the last Dynamic DST entry; the later years
        // have that record, which a sample shows.
        const int nReadUpTo = std::max(2038, LastDynamicEntry(zone.strKey).value_or(0) + 2);
        std::vector<int> sampled;
        for (int nYear = nReadUpTo + 1; nYear < nLastYear; nYear += 397) {
            sampled.push_back(nYear);
        }
        sampled.push_back(nLastYear);
        std::vector<int> shown = sampled;
        shown.push_back(nLastYear + 1);  // the program reads it at the end of 9999
        for (const int nYear : shown) {
            if (!windows.SameAsLastRead(nYear)) {
                ZoneFault(zone.strKey,
                          "Windows' record of " + std::to_string(nYear) + " is not that of " +
                              std::to_string(nReadUpTo),
                          tally);
            }
        }
        windows.ReadUpTo(nReadUpTo);
        ProgramOfReadYears readYears(nReadUpTo);
        // The cli reads whole periods (PeriodAt) through a cache: each must hold the offset that
        // OffsetAt gives at every instant inside it.
        ZoneOffsetCache periods(program);
        const auto isDense = [&](int nYear) {
            return !windows.SameRecord(nYear, nYear - 1) || !windows.SameRecord(nYear, nYear + 1);
        };
        // Runs of dense years and runs of one record, in turn.
        for (int nYear = nFirstYear; nYear <= nLastYear;) {
            const bool bDense = isDense(nYear);
            int nEnd = nYear + 1;
            while (nEnd <= nLastYear && isDense(nEnd) == bDense) {
                ++nEnd;
            }
            if (bDense) {
                nDenseYears += nEnd - nYear;
                CheckDense(zone.strKey, program, windows, periods, NewYear(nYear), NewYear(nEnd), tally);
            } else {
                CheckOneRecord(zone.strKey, readYears, windows, NewYear(nYear), NewYear(nEnd), tally);
            }
            nYear = nEnd;
        }
        // The program itself, reading each of those years' records.
        for (const int nYear : sampled) {
            CheckOneRecord(zone.strKey, program, windows, NewYear(nYear), NewYear(nYear + 1), tally);
        }
        nSampledYears += static_cast<long long>(sampled.size());
    }
    std::printf("SUMMARY\t%zu zones\t%lld dense zone years\t%lld sampled zone years\t"
                "%lld changes in years of one record\t%lld instants\t%lld New Year instants\t"
                "%lld midnight instants\t%d wrong\n",
                zones.size(), nDenseYears, nSampledYears, tally.nChanges, tally.nChecked, tally.nNewYear,
                tally.nMidnight, tally.nFaults);
    for (const auto& [key, nFaults] : tally.faultsOfZone) {
        std::printf("WRONG\t%s\t%d instants\n", key.c_str(), nFaults);
    }
    EXPECT_EQ(tally.nFaults, 0);
    EXPECT_EQ(tally.nPeriodFaults, 0);
    // What the marker is spared: a zone that keeps its clock has no change in any week, one with
    // daylight saving none outside the weeks before its two.
    std::printf("QUIET\t%lld of %lld instants of the sparse grid\n", tally.nQuiet, tally.nSparse);
    EXPECT_GT(tally.nQuiet, tally.nSparse * 9 / 10);
}

}  // namespace
