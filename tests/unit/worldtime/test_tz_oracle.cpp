#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <set>
#include <string>

#include "CityTable.h"
#include "CityTexts.h"
#include "UtcText.h"

#ifndef _WIN32
#include <filesystem>
#endif

namespace {

// The system's tz database, through the C library with TZ set to one zone at a time.
const char* const ZONES[CITY_COUNT] = {"America/Los_Angeles", "America/New_York", "Europe/London", "Europe/Berlin",
                                       "Asia/Tokyo"};

#ifndef _WIN32

class TzOracle : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (const char* pZone = std::getenv("TZ")) {
            m_machineZone = pZone;
        }
    }
    void TearDown() override
    {
        if (m_machineZone) {
            setenv("TZ", m_machineZone->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    std::optional<std::string> m_machineZone;
};

struct Oracle {
    std::string rowTime;  // as a row shows it
    std::string day;
    long offset;          // seconds east of UTC
};

Oracle AskOracle(time_t t)
{
    struct tm local;
    localtime_r(&t, &local);
    char time[16];
    std::snprintf(time, sizeof time, "%s%d:%02d", local.tm_hour < 10 ? "  " : "", local.tm_hour, local.tm_min);
    char day[16];
    std::strftime(day, sizeof day, "%a", &local);  // the C locale: the program sets none
    return Oracle{time, day, local.tm_gmtoff};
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
                      << texts.strDay.c_str() << "', tz database '" << expected.rowTime << "' '" << expected.day
                      << "'";
    }
    return false;
}

TEST_F(TzOracle, CityTimesAgreeWithTheTzDatabaseFrom1996To2037)
{
    const time_t first = Utc("1996-01-01 00:00");
    const time_t last = Utc("2038-01-01 00:00");
    for (int i = 0; i < CITY_COUNT; ++i) {
        if (!std::filesystem::exists(std::string("/usr/share/zoneinfo/") + ZONES[i])) {
            GTEST_SKIP() << "no tz database entry for " << ZONES[i];
        }
    }
    for (int i = 0; i < CITY_COUNT; ++i) {
        const CityRow& row = CITY_TABLE[i];
        SCOPED_TRACE(row.szName);
        setenv("TZ", ZONES[i], 1);
        tzset();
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
            for (int year = 1996; year <= 2037; ++year) {
                const RuleTransitions rule = FindYearTransitions(year).For(*row.pRule);
                changes.insert(rule.timeStart.GetTime() - row.nTestOffset * 3600);
                changes.insert(rule.timeEnd.GetTime() - row.nEndTestOffset * 3600);
            }
        }
        // Every minute within three hours of each change.
        for (time_t change : changes) {
            for (time_t t = change - 3 * 3600; t <= change + 3 * 3600; t += 60) {
                CheckRow(row, t, &faults);
            }
        }
        EXPECT_EQ(faults, 0);
        // Two changes a year but none in Tokyo: the oracle has really read the zone.
        EXPECT_EQ(oracleChanges, row.pRule != RULE_NONE ? 84u : 0u);
    }
}

#else

TEST(TzOracle, CityTimesAgreeWithTheTzDatabaseFrom1996To2037)
{
    (void)ZONES;
    GTEST_SKIP() << "the Windows C runtime has no tz database; the native build runs this test";
}

#endif

}  // namespace
