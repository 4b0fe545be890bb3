#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <set>
#include <sstream>
#include <string>

#include "RowFormat.h"
#include "UtcText.h"
#include "expected_cities.h"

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

// Every language the program has, Sunday first, as CLDR's stand-alone abbreviations with the
// capital its context rules give a weekday standing alone; English as the program has always written it.
struct WeekCase {
    const char* language;
    std::array<const char*, 7> days;
};
constexpr WeekCase kWeeks[] = {
    {"en", std::to_array(expected::kDays)},
    {"de", {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"}},
    {"fr", {"Dim.", "Lun.", "Mar.", "Mer.", "Jeu.", "Ven.", "Sam."}},
    {"es", {"Dom", "Lun", "Mar", "Mi\u00e9", "Jue", "Vie", "S\u00e1b"}},
    {"ja", {"\u65e5", "\u6708", "\u706b", "\u6c34", "\u6728", "\u91d1", "\u571f"}},
    {"ru",
     {"\u0412\u0441", "\u041f\u043d", "\u0412\u0442", "\u0421\u0440", "\u0427\u0442", "\u041f\u0442", "\u0421\u0431"}},
    // A language the program has no names in keeps English.
    {"nl", std::to_array(expected::kDays)},
};

TEST(RowFormat, BothClocksWriteTheWeekdayInTheLanguage)
{
    for (const WeekCase& c : kWeeks) {
        SCOPED_TRACE(c.language);
        const TwentyFourHourFormat format24(c.language);
        const TwelveHourFormat format12(c.language);
        for (int day = 0; day < 7; ++day) {
            // 1 March 2026 is a Sunday; a minute before midnight still names that day.
            const WallTime wall = Wall("2026-03-01 23:59") + std::chrono::hours{24 * day};
            EXPECT_EQ(format24.Day(wall).str(), c.days[day]) << day;
            EXPECT_EQ(format12.Day(wall).str(), c.days[day]) << day;
            EXPECT_EQ(format24.Time(wall).str(), "23:59") << "the time stays the program's own";
        }
    }
    // The table above covers every language the build has names in.
    std::istringstream built(TALLIMER_BUILT_LANGUAGES);
    for (std::string language; std::getline(built, language, ',');) {
        EXPECT_TRUE(std::any_of(std::begin(kWeeks), std::end(kWeeks),
                                [&](const WeekCase& c) { return language == c.language; }))
            << language << " has no written-out week here";
    }
}

// The 12-hour clock in each language the program has: CLDR's hour-minute form and halves of the
// day; English, and a language without names, as the program has always written it. Midnight,
// noon and an evening minute: Japanese counts the hours from 0 and writes the half first.
struct TwelveHourCase {
    const char* language;
    std::array<const char*, 3> times;  // 0:05, 12:00, 20:07
};
constexpr TwelveHourCase kTwelveHours[] = {
    {"en", {"12:05 AM", "12:00 PM", "8:07 PM"}},
    {"de", {"12:05 AM", "12:00 PM", "8:07 PM"}},
    {"fr", {"12:05 AM", "12:00 PM", "8:07 PM"}},
    {"es", {"12:05 a.\u00a0m.", "12:00 p.\u00a0m.", "8:07 p.\u00a0m."}},
    {"ja", {"\u5348\u524d0:05", "\u5348\u5f8c0:00", "\u5348\u5f8c8:07"}},
    {"ru", {"12:05 AM", "12:00 PM", "8:07 PM"}},
    {"nl", {"12:05 AM", "12:00 PM", "8:07 PM"}},
};

TEST(RowFormat, TwelveHourClockWritesTheTimeInTheLanguage)
{
    std::istringstream built(TALLIMER_BUILT_LANGUAGES);
    for (std::string language; std::getline(built, language, ',');) {
        EXPECT_TRUE(std::any_of(std::begin(kTwelveHours), std::end(kTwelveHours),
                                [&](const TwelveHourCase& c) { return language == c.language; }))
            << language << " has no written-out times here";
    }
    for (const TwelveHourCase& c : kTwelveHours) {
        SCOPED_TRACE(c.language);
        const TwelveHourFormat format(c.language);
        EXPECT_EQ(format.Time(Wall("2026-03-29 00:05")).str(), c.times[0]);
        EXPECT_EQ(format.Time(Wall("2026-03-29 12:00")).str(), c.times[1]);
        EXPECT_EQ(format.Time(Wall("2026-03-29 20:07")).str(), c.times[2]);
        // Every minute of the day a text of its own: no hour or half written twice.
        std::set<std::string> day;
        for (int minute = 0; minute < 24 * 60; ++minute) {
            day.insert(format.Time(Wall("2026-03-29 00:00") + std::chrono::minutes{minute}).str());
        }
        EXPECT_EQ(day.size(), 24u * 60u);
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
