#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "CityTexts.h"
#include "ClockChange.h"
#include "UtcText.h"

namespace {

#define MINUS "\xE2\x88\x92"

TEST(ClockChangeTexts, UtcOffsets)
{
    struct Case {
        int minutes;
        const char* text;
    };
    for (const Case c : {Case{-480, "UTC" MINUS "08:00"}, Case{330, "UTC+05:30"}, Case{0, "UTC+00:00"},
                         Case{345, "UTC+05:45"}, Case{-570, "UTC" MINUS "09:30"}, Case{840, "UTC+14:00"}}) {
        SCOPED_TRACE(c.minutes);
        EXPECT_EQ(FormatUtcOffset(c.minutes), c.text);
    }
}

TEST(ClockChangeTexts, SayWhichWayByHowMuchAndWhenOnTheClockBefore)
{
    struct Case {
        ClockChange change;
        const char* text;
    };
    const Case cases[] = {
        // Berlin in autumn: 3:00 summer time becomes 2:00.
        {{120, 60, Utc("2025-10-26 01:00")}, "Clocks go back 1 hour on Sun 26 Oct 2025 at 3:00"},
        // Los Angeles in spring: 2:00 standard time becomes 3:00.
        {{-480, -420, Utc("2026-03-08 10:00")}, "Clocks go forward 1 hour on Sun 8 Mar 2026 at 2:00"},
        // Lord Howe's half hour, in April: 2:00 becomes 1:30.
        {{660, 630, Utc("2026-04-04 15:00")}, "Clocks go back 30 minutes on Sun 5 Apr 2026 at 2:00"},
        // Samoa over the date line: Thursday 29 December 2011 ended at midnight, Friday was skipped.
        {{-600, 840, Utc("2011-12-30 10:00")}, "Clocks go forward 24 hours on Fri 30 Dec 2011 at 0:00"},
        // A change by an hour and a half, and one off the whole minute.
        {{-90, 0, Utc("2030-01-01 01:30")}, "Clocks go forward 1 hour 30 minutes on Tue 1 Jan 2030 at 0:00"},
        {{0, 1, Utc("2030-01-01 00:00") + 17}, "Clocks go forward 1 minute on Tue 1 Jan 2030 at 0:00:17"},
        // A period that ends without moving the clock says nothing.
        {{60, 60, Utc("2030-01-01 00:00")}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FormatClockChange(c.change), c.text);
    }
}

TEST(ClockChangeTexts, LongDateAndTwelveHourTime)
{
    EXPECT_EQ(FormatLongDate(Wall("2026-12-25 23:59")), "Fri 25 Dec 2026");
    EXPECT_EQ(FormatLongDate(Wall("2000-02-29 00:00")), "Tue 29 Feb 2000");
    struct Case {
        const char* wall;
        const char* text;
    };
    for (const Case c : {Case{"2026-01-01 00:00", "12:00 AM"}, Case{"2026-01-01 00:59", "12:59 AM"},
                         Case{"2026-01-01 08:07", "8:07 AM"}, Case{"2026-01-01 11:59", "11:59 AM"},
                         Case{"2026-01-01 12:00", "12:00 PM"}, Case{"2026-01-01 20:07", "8:07 PM"},
                         Case{"2026-01-01 23:59", "11:59 PM"}}) {
        SCOPED_TRACE(c.wall);
        EXPECT_EQ(FormatCityTime12(Wall(c.wall)).str(), c.text);
    }
}

// A zone database of a few periods, as a fake: each key is a period's first instant.
struct FakePeriods {
    std::map<time_t, OffsetPeriod> periods;
    std::optional<OffsetPeriod> operator()(time_t t) const
    {
        auto it = periods.upper_bound(t);
        if (it == periods.begin()) {
            return std::nullopt;
        }
        return (--it)->second;
    }
};

TEST(NextClockChange, PassesOverPeriodsThatMoveNoClock)
{
    const FakePeriods zone{{{0, {60, 100}}, {100, {60, 200}}, {200, {60, 300}}, {300, {120, std::nullopt}}}};
    const std::optional<ClockChange> change = NextClockChange(zone, 50);
    ASSERT_TRUE(change);
    EXPECT_EQ(change->nOffsetBefore, 60);
    EXPECT_EQ(change->nOffsetAfter, 120);
    EXPECT_EQ(change->tAt, 300);
    EXPECT_FALSE(NextClockChange(zone, 300));  // the last period never ends
}

TEST(NextClockChange, NoneWhereTheDatabaseCannotSay)
{
    // Unknown at the instant, unknown after a period, a period that ends before it began, and
    // more silent ends than any zone has.
    EXPECT_FALSE(NextClockChange(FakePeriods{{{100, {0, 200}}}}, 50));
    EXPECT_FALSE(NextClockChange([](time_t) { return std::optional<OffsetPeriod>{{0, 100}}; }, 150));
    EXPECT_FALSE(NextClockChange([](time_t t) { return std::optional<OffsetPeriod>{{0, t + 1}}; }, 0));
    EXPECT_FALSE(NextClockChange([](time_t t) -> std::optional<OffsetPeriod> {
        return t < 100 ? std::optional<OffsetPeriod>{{0, 100}} : std::nullopt;
    }, 0));
}

TEST(NextBuiltInChange, TokyoHasNone)
{
    EXPECT_FALSE(NextBuiltInChange(CITY_TABLE[4], Utc("2026-06-01 00:00")));
    EXPECT_EQ(BuiltInOffset(CITY_TABLE[4], Utc("2026-06-01 00:00")), 540);
}

TEST(NextBuiltInChange, BerlinInSummerGoesBackInOctober)
{
    const std::optional<ClockChange> change = NextBuiltInChange(CITY_TABLE[3], Utc("2025-07-01 00:00"));
    ASSERT_TRUE(change);
    EXPECT_EQ(FormatClockChange(*change), "Clocks go back 1 hour on Sun 26 Oct 2025 at 3:00");
}

}  // namespace
