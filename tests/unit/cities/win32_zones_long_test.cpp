#include <gtest/gtest.h>

#include "Win32.h"

#include <chrono>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "CitiesTestSupport.h"
#include "SystemTimeSupport.h"
#include "Utf16.h"
#include "Win32ZoneDatabase.h"

// Every zone of Windows' Time Zones key, 2000-2037, against Windows' own conversion
// (SystemTimeToTzSpecificLocalTime) of the record of the instant's year: every 30 minutes, and
// every minute where either side's offset changed between two of them. Two kinds of instant are
// not held to that conversion, and are named as they come:
// - within two days of a New Year where the two years' records give different readings: each is
//   written to standard output as a NEWYEAR line, for zone_oracle_win32.py to hold against the tz
//   database;
// - the minute before a change written as 23:59:59.999 (Iran until 2022), which Windows' conversion
//   makes a minute early and the program at midnight.
// At every instant the program's "no change within the week" (MayChangeWithin, which spares the
// marker its search) is held to the offsets it then reads over that week.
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

private:
    const TIME_ZONE_INFORMATION* RulesFor(int nYear)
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
};

std::string OffsetText(const std::optional<seconds>& offset)
{
    return offset ? std::to_string(std::chrono::duration_cast<minutes>(*offset).count()) : "none";
}

struct Tally {
    long long nChecked = 0;
    long long nNewYear = 0;
    long long nMidnight = 0;
    int nFaults = 0;
    std::map<std::string, int> faultsOfZone;
};

// One instant of one zone: held to Windows' conversion, or named as one of the two exceptions.
void CheckInstant(const std::string& key, Win32ZoneDatabase& program, WindowsConversion& windows, sys_seconds t,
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

TEST(Win32ZonesLong, EveryZoneAgreesWithWindowsConversion2000To2037)
{
    Win32ZoneDatabase program;
    const std::vector<ZoneEntry> zones = program.ListZones();
    ASSERT_GT(zones.size(), 100u);
    Tally tally;
    const sys_seconds first = NewYear(2000);
    const sys_seconds last = NewYear(2038);
    const minutes step{30};
    const seconds week{7 * 86400};
    long long nPeriodFaults = 0;
    long long nQuietFaults = 0;
    long long nQuiet = 0;
    long long nSamples = 0;
    for (const ZoneEntry& zone : zones) {
        WindowsConversion windows(zone.strKey);
        // The cli reads whole periods (PeriodAt) through a cache: each must hold the offset that
        // OffsetAt gives at every instant inside it.
        ZoneOffsetCache periods(program);
        std::optional<seconds> previousProgram = program.OffsetAt(zone.strKey, first);
        std::optional<seconds> previousWindows = windows.OffsetAt(first, 2000);
        sys_seconds quietUntil = sys_seconds::min();  // the latest end of a week said to have no change
        for (sys_seconds t = first; t < last; t += step) {
            const std::optional<seconds> nowProgram = program.OffsetAt(zone.strKey, t);
            const std::optional<seconds> nowWindows = windows.OffsetAt(t, YearOf(t));
            if (t > first && nowProgram != previousProgram) {
                // The minute of the change, since the last sample.
                sys_seconds changed = t;
                for (sys_seconds m = t - step + minutes{1}; m < t; m += minutes{1}) {
                    if (program.OffsetAt(zone.strKey, m) != previousProgram) {
                        changed = m;
                        break;
                    }
                }
                if (changed <= quietUntil && ++nQuietFaults <= 10) {
                    ADD_FAILURE() << zone.strKey << ": the offset changes at " << Text(changed)
                                  << " UTC, in a week said to have no change (until " << Text(quietUntil) << ")";
                }
            }
            ++nSamples;
            if (!program.MayChangeWithin(zone.strKey, t, week)) {
                ++nQuiet;
                quietUntil = t + week;
            }
            if (t > first && (nowProgram != previousProgram || nowWindows != previousWindows)) {
                // Each minute since the last sample: the minute before a change and the change.
                for (sys_seconds m = t - step + minutes{1}; m < t; m += minutes{1}) {
                    CheckInstant(zone.strKey, program, windows, m, tally);
                }
            }
            CheckInstant(zone.strKey, program, windows, t, tally);
            if (periods.OffsetAt(zone.strKey, t) != nowProgram && ++nPeriodFaults <= 10) {
                ADD_FAILURE() << zone.strKey << " at " << Text(t) << " UTC: period offset "
                              << OffsetText(periods.OffsetAt(zone.strKey, t)) << " min, OffsetAt "
                              << OffsetText(nowProgram) << " min";
            }
            previousProgram = nowProgram;
            previousWindows = nowWindows;
        }
    }
    std::printf("SUMMARY\t%zu zones\t%lld instants\t%lld New Year instants\t%lld midnight instants\t%d wrong\n",
                zones.size(), tally.nChecked, tally.nNewYear, tally.nMidnight, tally.nFaults);
    for (const auto& [key, nFaults] : tally.faultsOfZone) {
        std::printf("WRONG\t%s\t%d instants\n", key.c_str(), nFaults);
    }
    EXPECT_EQ(tally.nFaults, 0);
    EXPECT_EQ(nPeriodFaults, 0);
    EXPECT_EQ(nQuietFaults, 0);
    // What the marker is spared: a zone that keeps its clock has no change in most weeks, one with
    // daylight saving none outside the weeks before its two.
    std::printf("QUIET\t%lld of %lld instants\n", nQuiet, nSamples);
    EXPECT_GT(nQuiet, nSamples * 9 / 10);
}

}  // namespace
