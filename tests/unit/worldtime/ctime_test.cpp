/*
 * Checks time kept as a count of seconds: spans built from days, hours, minutes and seconds shift
 * a point in time, two points subtract to a signed span, and local calendar fields survive the
 * trip to a count and back.
 */
#include <gtest/gtest.h>

#include <ctime>

#include "CTime.h"

namespace {

TEST(CTimeSpan, CountsSecondsOfDaysHoursMinutes)
{
    // 86400 + 2 * 3600 + 3 * 60 + 4 = 93784.
    EXPECT_EQ(CTimeSpan(1, 2, 3, 4).GetTotalSeconds(), 93784);
    EXPECT_EQ(CTimeSpan(0, -8, 0, 0).GetTotalSeconds(), -28800);
    // Beyond what 32 bits hold.
    EXPECT_EQ(CTimeSpan(30000, 0, 0, 0).GetTotalSeconds(), 2592000000LL);
}

TEST(CTime, MovesBySpansAndComparesSignedCounts)
{
    // 47 seconds short of 2147483647, so one minute more crosses the 32-bit limit. The plain + and
    // - leave t alone; += and -= move it, so the last result lies 3600 below this start.
    CTime t(2147483600);
    EXPECT_EQ((t + CTimeSpan(0, 0, 1, 0)).GetTime(), 2147483660LL);
    EXPECT_EQ((t - CTimeSpan(1, 0, 0, 0)).GetTime(), 2147397200LL);
    t += CTimeSpan(0, 1, 0, 0);
    EXPECT_EQ(t.GetTime(), 2147487200LL);
    t -= CTimeSpan(0, 2, 0, 0);
    EXPECT_EQ(t.GetTime(), 2147480000LL);
    EXPECT_EQ((CTime(100) - CTime(160)).GetTotalSeconds(), -60);
    EXPECT_TRUE(CTime(-1) < CTime(0));
    EXPECT_TRUE(CTime(5) >= CTime(5));
    EXPECT_FALSE(CTime(4) >= CTime(5));
}

TEST(CTime, ReadsItsLocalFieldsBack)
{
    // Built from local fields and read back locally, the same under every machine zone; 2040
    // shows a 64-bit count in the Windows C runtime.
    const CTime summer(2005, 7, 1, 12, 34, 56);
    EXPECT_EQ(summer.GetYear(), 2005);
    EXPECT_EQ(summer.GetHour(), 12);
    EXPECT_EQ(summer.Format("%Y-%m-%d %H:%M:%S").str(), "2005-07-01 12:34:56");
    const CTime later(2040, 7, 1, 23, 0, 0);
    EXPECT_EQ(later.GetYear(), 2040);
    EXPECT_EQ(later.GetHour(), 23);
    EXPECT_EQ(later.Format("%Y-%m-%d %H:%M").str(), "2040-07-01 23:00");
    EXPECT_GT(later.GetTime(), 2147483647LL);
}

TEST(CTime, GetCurrentTimeIsTheClockNow)
{
    // Clock readings before and after bracket the result, so a second ticking over in between does
    // not fail the test.
    const time_t before = std::time(nullptr);
    const time_t now = CTime::GetCurrentTime().GetTime();
    EXPECT_GE(now, before);
    EXPECT_LE(now, std::time(nullptr));
}

}  // namespace
