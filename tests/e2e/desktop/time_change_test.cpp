// A change of the system time or zone, as BroadcastTimeChange announces it: Wine itself never
// sends WM_TIMECHANGE, so the driver does, as the program that set the clock would.
#include <gtest/gtest.h>

#include "probe_reports.h"

namespace e2e {
namespace {

TEST(TimeChangeTest, BroadcastReachesAWindowOfAnotherProcessOnce)
{
    DesktopProbe probe;
    ASSERT_TRUE(probe.Start());
    ASSERT_TRUE(BroadcastTimeChange());
    const std::optional<ProbeReport> report = probe.WaitFor("WM_TIMECHANGE", 1, 3000);
    ASSERT_TRUE(report.has_value()) << "no WM_TIMECHANGE reached the probe";
    EXPECT_EQ(report->wParam, 0u);
    EXPECT_EQ(report->lParam, 0);
    ::Sleep(200);
    EXPECT_EQ(probe.Reports("WM_TIMECHANGE").size(), 1u);
}

}  // namespace
}  // namespace e2e
