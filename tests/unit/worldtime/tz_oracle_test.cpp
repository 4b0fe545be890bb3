#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "CityTable.h"
#include "CityTexts.h"
#include "ClockChange.h"
#include "UtcText.h"
#include "expected_cities.h"
#include "offset_oracle.h"

#ifndef _WIN32
#include <filesystem>
#endif

namespace {

#ifndef _WIN32

// Each case sets TZ to one zone at a time and gives the machine's zone back at the end.
class TzOracle : public ::testing::Test {
protected:
    // The span both sweeps cover, from 1996 to the end of 2100.
    const time_t first = Utc("1996-01-01 00:00");
    const time_t last = Utc("2101-01-01 00:00");

    // The program's row i, which must stand in the order of the shared table so that it meets its
    // zone, with TZ set to that zone.
    static testing::AssertionResult InItsZone(int i)
    {
        const CityRow& row = CITY_TABLE[i];
        if (std::string_view(row.szName) != expected::kCities[i].name) {
            return testing::AssertionFailure()
                   << "row " << i << " is " << row.szName << ", the shared table's " << expected::kCities[i].name;
        }
        setenv("TZ", expected::kCities[i].tzZone, 1);
        tzset();
        return testing::AssertionSuccess();
    }

private:
    expected::MachineZoneKeeper m_machineZone;
};

struct Oracle {
    std::string rowTime;  // as a row shows it
    std::string day;
    long offset;  // seconds east of UTC
};

// What the system's tz database, through the C library, says of the zone in TZ at t, written
// as the panel writes it.
Oracle AskOracle(time_t t)
{
    struct tm local;
    localtime_r(&t, &local);
    const expected::Reading reading{local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_wday};
    return Oracle{expected::RowTimeText(reading), expected::DayText(local.tm_wday), local.tm_gmtoff};
}

int UtcYear(time_t t)
{
    struct tm utc;
    gmtime_r(&t, &utc);
    return utc.tm_year + 1900;
}

// Compares one row at t and says whether it agreed; gives up the messages after a few faults.
bool CheckRow(const CityRow& row, time_t t, int* pFaults)
{
    const CityRowTexts texts = FormatCityRow(row, GetUtcWallTime(t), FindYearTransitions(UtcYear(t)));
    const Oracle expected = AskOracle(t);
    if (texts.strTime.str() == expected.rowTime && texts.strDay.str() == expected.day) {
        return true;
    }
    if (++*pFaults <= 10) {
        ADD_FAILURE() << row.szName << " at " << UtcText(t) << " UTC: shows '" << texts.strTime.c_str() << "' '"
                      << texts.strDay.c_str() << "', tz database '" << expected.rowTime << "' '" << expected.day << "'";
    }
    return false;
}

TEST_F(TzOracle, CityTimesAgreeWithTheTzDatabaseFrom1996To2100)
{
    ASSERT_EQ(std::size(expected::kCities), static_cast<size_t>(CITY_COUNT));
    for (const expected::City& city : expected::kCities) {
        if (!std::filesystem::exists(std::string("/usr/share/zoneinfo/") + city.tzZone)) {
            GTEST_SKIP() << "no tz database entry for " << city.tzZone;
        }
    }
    for (int i = 0; i < CITY_COUNT; ++i) {
        const CityRow& row = CITY_TABLE[i];
        SCOPED_TRACE(row.szName);
        ASSERT_TRUE(InItsZone(i));
        int faults = 0;
        // Every hour, noting where the database changes the offset.
        std::set<time_t> changes;
        long previousOffset = AskOracle(first).offset;
        for (time_t t = first; t < last; t += 3600) {
            CheckRow(row, t, &faults);
            const long offset = AskOracle(t).offset;
            if (offset != previousOffset) {
                changes.insert(t);
            }
            previousOffset = offset;
        }
        const size_t oracleChanges = changes.size();
        // Where our rule changes too, in case it is off by less than a day.
        if (row.pRule != RULE_NONE) {
            for (int year = 1996; year <= 2100; ++year) {
                const RuleTransitions rule = FindYearTransitions(year).For(*row.pRule);
                changes.insert(rule.timeStart.Reading().time_since_epoch().count() - row.nTestOffset * 3600);
                changes.insert(rule.timeEnd.Reading().time_since_epoch().count() - row.nEndTestOffset * 3600);
            }
        }
        // Every minute within three hours of each change.
        for (time_t change : changes) {
            for (time_t t = change - 3 * 3600; t <= change + 3 * 3600; t += 60) {
                CheckRow(row, t, &faults);
            }
        }
        EXPECT_EQ(faults, 0);
        // Two changes a year but none in Tokyo: the oracle has really read the zone, past its
        // file's last listed change (2037) too, where the C library applies the file's final rule.
        EXPECT_EQ(oracleChanges, row.pRule != RULE_NONE ? 210u : 0u);
    }
}

TEST_F(TzOracle, EachNextClockChangeIsTheTzDatabasesFrom1996To2100)
{
    for (int i = 0; i < CITY_COUNT; ++i) {
        const CityRow& row = CITY_TABLE[i];
        SCOPED_TRACE(row.szName);
        ASSERT_TRUE(InItsZone(i));
        int changes = 0;
        // From each change to the next, and from the second before each: the change itself.
        for (time_t t = first;;) {
            const time_t expectedAt = expected::OracleNextChange(t, last);
            const std::optional<ClockChange> change = NextBuiltInChange(row, t);
            if (expectedAt == 0) {
                EXPECT_TRUE(!change || change->tAt >= last) << "after " << UtcText(t);
                break;
            }
            ASSERT_TRUE(change) << "after " << UtcText(t);
            ASSERT_EQ(UtcText(change->tAt), UtcText(expectedAt));
            EXPECT_EQ(change->nOffsetBefore * 60L, expected::OracleOffset(expectedAt - 1));
            EXPECT_EQ(change->nOffsetAfter * 60L, expected::OracleOffset(expectedAt));
            const std::optional<ClockChange> atLastSecond = NextBuiltInChange(row, expectedAt - 1);
            ASSERT_TRUE(atLastSecond);
            EXPECT_EQ(atLastSecond->tAt, expectedAt);
            ++changes;
            t = expectedAt;
        }
        EXPECT_EQ(changes, row.pRule != RULE_NONE ? 210 : 0);
    }
}

#else

TEST(TzOracle, CityTimesAgreeWithTheTzDatabaseFrom1996To2100)
{
    GTEST_SKIP() << "the Windows C runtime has no tz database; the native build runs this test";
}

#endif

}  // namespace
