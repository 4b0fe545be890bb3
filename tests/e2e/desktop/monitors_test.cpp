// Two monitors side by side, as tools/xdisplay --dual makes them (Xephyr with two heads and
// Xinerama inside the virtual display): what the system reports, and that a window placed on the
// second one is there, on the screen's pixels too.
#include <gtest/gtest.h>

#include <vector>

#include "probe_reports.h"

namespace e2e {
namespace {

class TwoMonitorTest : public testing::Test {
protected:
    void SetUp() override
    {
        if (Monitors().size() != 2) {
            GTEST_SKIP() << "needs two monitors (tools/xdisplay --dual)";
        }
    }
};

TEST_F(TwoMonitorTest, StandSideBySideTheFirstOnePrimary)
{
    const std::vector<Monitor> expected = {{0, 0, 1024, 768, true}, {1024, 0, 1024, 768, false}};
    EXPECT_EQ(Monitors(), expected);
    EXPECT_EQ(PrimaryScreenSize(), (ScreenSize{1024, 768}));
    EXPECT_EQ(::GetSystemMetrics(SM_CMONITORS), 2);
    EXPECT_EQ(::GetSystemMetrics(SM_XVIRTUALSCREEN), 0);
    EXPECT_EQ(::GetSystemMetrics(SM_YVIRTUALSCREEN), 0);
    EXPECT_EQ(::GetSystemMetrics(SM_CXVIRTUALSCREEN), 2048);
    EXPECT_EQ(::GetSystemMetrics(SM_CYVIRTUALSCREEN), 768);
}

TEST_F(TwoMonitorTest, AnotherProcessSeesBoth)
{
    DesktopProbe probe;
    ASSERT_TRUE(probe.Start());
    EXPECT_EQ(probe.Ready().monitors, 2);
    EXPECT_EQ(probe.Ready().screen, (ScreenSize{1024, 768}));
    EXPECT_EQ(probe.Ready().virtualScreen, (ScreenSize{2048, 768}));
}

TEST_F(TwoMonitorTest, WindowMovedToTheSecondIsShownThere)
{
    DesktopProbe probe;
    ASSERT_TRUE(probe.Start());
    HWND window = probe.Window();
    ASSERT_TRUE(::SetWindowPos(window, HWND_TOP, 1400, 300, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE));
    ASSERT_TRUE(WaitUntil([&] { return WindowRect(window).left == 1400; }, 2000));
    HMONITOR second = ::MonitorFromPoint({1500, 400}, MONITOR_DEFAULTTONULL);
    EXPECT_NE(second, nullptr);
    EXPECT_EQ(::MonitorFromWindow(window, MONITOR_DEFAULTTONULL), second);
    EXPECT_NE(second, ::MonitorFromPoint({100, 100}, MONITOR_DEFAULTTONULL));
    // The probe's client area shows the window colour, on the second head's pixels.
    BringToTop(window, 300);
    const RECT client = ClientRectOnScreen(window);
    const POINT middle{(client.left + client.right) / 2, (client.top + client.bottom) / 2};
    EXPECT_GE(middle.x, 1024);
    EXPECT_EQ(WaitForColour({middle}, SystemColour(COLOR_WINDOW)), std::vector<Rgb>{SystemColour(COLOR_WINDOW)});
}

}  // namespace
}  // namespace e2e
