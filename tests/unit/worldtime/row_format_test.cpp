#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "RowFormat.h"
#include "UtcText.h"

namespace {

struct FormatCase {
    const char* wall;
    const char* time24;
    const char* time12;
    const char* day;
};

// The hours where a 12-hour clock turns over, and a day either side of the week's end.
constexpr FormatCase kCases[] = {
    {"2005-10-02 00:00", "  0:00", "12:00 AM", "Sun"}, {"2005-10-02 00:59", "  0:59", "12:59 AM", "Sun"},
    {"2005-10-03 01:00", "  1:00", "1:00 AM", "Mon"},  {"2005-10-03 09:05", "  9:05", "9:05 AM", "Mon"},
    {"2005-10-04 10:00", "10:00", "10:00 AM", "Tue"},  {"2005-10-05 11:59", "11:59", "11:59 AM", "Wed"},
    {"2005-10-06 12:00", "12:00", "12:00 PM", "Thu"},  {"2005-10-06 12:30", "12:30", "12:30 PM", "Thu"},
    {"2005-10-07 13:00", "13:00", "1:00 PM", "Fri"},   {"2005-10-08 20:07", "20:07", "8:07 PM", "Sat"},
    {"2040-12-31 23:59", "23:59", "11:59 PM", "Mon"},
};

TEST(RowFormat, EachFormatWritesTheRowsTimeAndEnglishWeekday)
{
    const TwentyFourHourFormat format24;
    const TwelveHourFormat format12;
    for (const FormatCase& c : kCases) {
        SCOPED_TRACE(c.wall);
        const WallTime wall = Wall(c.wall);
        EXPECT_EQ(format24.Time(wall).str(), c.time24);
        EXPECT_EQ(format12.Time(wall).str(), c.time12);
        EXPECT_EQ(format24.Day(wall).str(), c.day);
        EXPECT_EQ(format12.Day(wall).str(), c.day);
    }
}

TEST(RowFormat, TwelveHourTextReadsBackAsEveryMinuteOfTheDay)
{
    // Read back by a parser of its own: hour 1..12 without a leading zero, two minute digits, and
    // AM before noon, so that 12 AM is midnight and 12 PM noon.
    const TwelveHourFormat format;
    const WallTime midnight = Wall("2026-03-29 00:00");
    for (int minute = 0; minute < 24 * 60; ++minute) {
        const std::string text = format.Time(midnight + std::chrono::minutes{minute}).str();
        SCOPED_TRACE(text);
        int hour = 0;
        int minutes = 0;
        char half[3] = {};
        int used = 0;
        ASSERT_EQ(std::sscanf(text.c_str(), "%d:%2d %2[AMP]%n", &hour, &minutes, half, &used), 3);
        EXPECT_EQ(used, static_cast<int>(text.size()));
        EXPECT_NE(text[0], '0');
        ASSERT_TRUE(std::string(half) == "AM" || std::string(half) == "PM");
        EXPECT_GE(hour, 1);
        EXPECT_LE(hour, 12);
        EXPECT_EQ((hour % 12 + (std::string(half) == "PM" ? 12 : 0)) * 60 + minutes, minute);
    }
}

}  // namespace
