#include <gtest/gtest.h>

#include <string>

#include "CityTable.h"
#include "CityTexts.h"
#include "UtcText.h"

namespace {

struct RowTexts {
    const char* time;
    const char* day;
};

// What the five rows show at a UTC instant, in table order: Los Angeles, New York, London,
// Berlin, Tokyo.
struct PanelCase {
    const char* utc;
    RowTexts rows[CITY_COUNT];
};

const PanelCase PANEL_CASES[] = {
    {"2005-07-01 12:00", {{"  5:00", "Fri"}, {"  8:00", "Fri"}, {"13:00", "Fri"}, {"14:00", "Fri"}, {"21:00", "Fri"}}},
    {"2005-07-01 23:30", {{"16:30", "Fri"}, {"19:30", "Fri"}, {"  0:30", "Sat"}, {"  1:30", "Sat"}, {"  8:30", "Sat"}}},
    {"2005-10-30 15:00", {{"  7:00", "Sun"}, {"10:00", "Sun"}, {"15:00", "Sun"}, {"16:00", "Sun"}, {"  0:00", "Mon"}}},
    // London and Berlin start at 01:00 UTC.
    {"2005-03-27 00:59", {{"16:59", "Sat"}, {"19:59", "Sat"}, {"  0:59", "Sun"}, {"  1:59", "Sun"}, {"  9:59", "Sun"}}},
    {"2005-03-27 01:00", {{"17:00", "Sat"}, {"20:00", "Sat"}, {"  2:00", "Sun"}, {"  3:00", "Sun"}, {"10:00", "Sun"}}},
    // New York starts at 02:00 of its standard clock, Los Angeles likewise three hours later.
    {"2005-04-03 06:00", {{"22:00", "Sat"}, {"  1:00", "Sun"}, {"  7:00", "Sun"}, {"  8:00", "Sun"}, {"15:00", "Sun"}}},
    {"2005-04-03 06:59", {{"22:59", "Sat"}, {"  1:59", "Sun"}, {"  7:59", "Sun"}, {"  8:59", "Sun"}, {"15:59", "Sun"}}},
    {"2005-04-03 07:00", {{"23:00", "Sat"}, {"  3:00", "Sun"}, {"  8:00", "Sun"}, {"  9:00", "Sun"}, {"16:00", "Sun"}}},
    {"2005-04-03 09:59", {{"  1:59", "Sun"}, {"  5:59", "Sun"}, {"10:59", "Sun"}, {"11:59", "Sun"}, {"18:59", "Sun"}}},
    {"2005-04-03 10:00", {{"  3:00", "Sun"}, {"  6:00", "Sun"}, {"11:00", "Sun"}, {"12:00", "Sun"}, {"19:00", "Sun"}}},
    // London and Berlin end at 01:00 UTC.
    {"2005-10-30 00:59", {{"17:59", "Sat"}, {"20:59", "Sat"}, {"  1:59", "Sun"}, {"  2:59", "Sun"}, {"  9:59", "Sun"}}},
    {"2005-10-30 01:00", {{"18:00", "Sat"}, {"21:00", "Sat"}, {"  1:00", "Sun"}, {"  2:00", "Sun"}, {"10:00", "Sun"}}},
    // New York ends at 02:00 of its daylight clock, Los Angeles likewise three hours later; both
    // then show the hour from 01:00 a second time.
    {"2005-10-30 05:59", {{"22:59", "Sat"}, {"  1:59", "Sun"}, {"  5:59", "Sun"}, {"  6:59", "Sun"}, {"14:59", "Sun"}}},
    {"2005-10-30 06:00", {{"23:00", "Sat"}, {"  1:00", "Sun"}, {"  6:00", "Sun"}, {"  7:00", "Sun"}, {"15:00", "Sun"}}},
    {"2005-10-30 08:59",
     {{"  1:59", "Sun"}, {"  3:59", "Sun"}, {"  8:59", "Sun"}, {"  9:59", "Sun"}, {"17:59", "Sun"}}},
    {"2005-10-30 09:00", {{"  1:00", "Sun"}, {"  4:00", "Sun"}, {"  9:00", "Sun"}, {"10:00", "Sun"}, {"18:00", "Sun"}}},
    {"2005-10-30 09:59", {{"  1:59", "Sun"}, {"  4:59", "Sun"}, {"  9:59", "Sun"}, {"10:59", "Sun"}, {"18:59", "Sun"}}},
    {"2005-10-30 10:00", {{"  2:00", "Sun"}, {"  5:00", "Sun"}, {"10:00", "Sun"}, {"11:00", "Sun"}, {"19:00", "Sun"}}},
    // The United States rule from 2007.
    {"2007-03-11 06:59", {{"22:59", "Sat"}, {"  1:59", "Sun"}, {"  6:59", "Sun"}, {"  7:59", "Sun"}, {"15:59", "Sun"}}},
    {"2007-03-11 07:00", {{"23:00", "Sat"}, {"  3:00", "Sun"}, {"  7:00", "Sun"}, {"  8:00", "Sun"}, {"16:00", "Sun"}}},
    {"2007-03-11 09:59", {{"  1:59", "Sun"}, {"  5:59", "Sun"}, {"  9:59", "Sun"}, {"10:59", "Sun"}, {"18:59", "Sun"}}},
    {"2007-03-11 10:00", {{"  3:00", "Sun"}, {"  6:00", "Sun"}, {"10:00", "Sun"}, {"11:00", "Sun"}, {"19:00", "Sun"}}},
    {"2007-11-04 05:59", {{"22:59", "Sat"}, {"  1:59", "Sun"}, {"  5:59", "Sun"}, {"  6:59", "Sun"}, {"14:59", "Sun"}}},
    {"2007-11-04 06:00", {{"23:00", "Sat"}, {"  1:00", "Sun"}, {"  6:00", "Sun"}, {"  7:00", "Sun"}, {"15:00", "Sun"}}},
    {"2007-11-04 08:59",
     {{"  1:59", "Sun"}, {"  3:59", "Sun"}, {"  8:59", "Sun"}, {"  9:59", "Sun"}, {"17:59", "Sun"}}},
    {"2007-11-04 09:00", {{"  1:00", "Sun"}, {"  4:00", "Sun"}, {"  9:00", "Sun"}, {"10:00", "Sun"}, {"18:00", "Sun"}}},
    // Past the end of a 32-bit time_t.
    {"2040-07-01 12:00", {{"  5:00", "Sun"}, {"  8:00", "Sun"}, {"13:00", "Sun"}, {"14:00", "Sun"}, {"21:00", "Sun"}}},
    {"2040-03-11 10:00", {{"  3:00", "Sun"}, {"  6:00", "Sun"}, {"10:00", "Sun"}, {"11:00", "Sun"}, {"19:00", "Sun"}}},
    // Into the next year east of UTC, and before 1970 west of it. London keeps the built-in rule
    // in 1970, not that year's all-year summer time.
    {"2005-12-31 23:30", {{"15:30", "Sat"}, {"18:30", "Sat"}, {"23:30", "Sat"}, {"  0:30", "Sun"}, {"  8:30", "Sun"}}},
    {"1970-01-01 00:00", {{"16:00", "Wed"}, {"19:00", "Wed"}, {"  0:00", "Thu"}, {"  1:00", "Thu"}, {"  9:00", "Thu"}}},
    {"9999-12-31 23:59", {{"15:59", "Fri"}, {"18:59", "Fri"}, {"23:59", "Fri"}, {"  0:59", "Sat"}, {"  8:59", "Sat"}}},
};

TEST(FormatCityRow, ShowsEachCityAsThePanelDoes)
{
    for (const PanelCase& c : PANEL_CASES) {
        SCOPED_TRACE(c.utc);
        const WallTime tUtcWall = GetUtcWallTime(Utc(c.utc));
        const YearTransitions transitions = FindYearTransitions(std::stoi(c.utc));
        for (int i = 0; i < CITY_COUNT; ++i) {
            SCOPED_TRACE(CITY_TABLE[i].szName);
            const CityRowTexts texts = FormatCityRow(CITY_TABLE[i], tUtcWall, transitions);
            EXPECT_EQ(texts.strTime.str(), c.rows[i].time);
            EXPECT_EQ(texts.strDay.str(), c.rows[i].day);
        }
    }
}

TEST(GetCityTime, TakesDaylightTimeFromTheStartUpToTheEnd)
{
    // The rule's wall times are given directly: start inclusive, end exclusive, each read on
    // the clock the row names for it.
    const CityRow& newYork = CITY_TABLE[1];
    const WallTime start = Wall("2005-04-03 02:00");
    const WallTime end = Wall("2005-10-30 02:00");
    EXPECT_EQ(WallText(GetCityTime(newYork, Wall("2005-04-03 06:59"), start, end)), "2005-04-03 01:59");
    EXPECT_EQ(WallText(GetCityTime(newYork, Wall("2005-04-03 07:00"), start, end)), "2005-04-03 03:00");
    EXPECT_EQ(WallText(GetCityTime(newYork, Wall("2005-10-30 05:59"), start, end)), "2005-10-30 01:59");
    EXPECT_EQ(WallText(GetCityTime(newYork, Wall("2005-10-30 06:00"), start, end)), "2005-10-30 01:00");
    // Tokyo has no rule: whatever instants come with it are not looked at.
    EXPECT_EQ(WallText(GetCityTime(CITY_TABLE[4], Wall("2005-07-01 12:00"), WallTime(), Wall("2100-01-01 00:00"))),
              "2005-07-01 21:00");
}

}  // namespace
