// Two monitors side by side, as tools/xdisplay --dual makes them (Xephyr with two heads and
// Xinerama inside the virtual display): what the system reports, that a window placed on the
// second one is there, on the screen's pixels too, and where the panel opens on them; and, with
// the second monitor gone (--dual --heads 1), that a place left on it comes back.
#include <gtest/gtest.h>

#include <vector>

#include "e2e_fixture.h"
#include "panel_checks.h"
#include "probe_reports.h"
#include "ticks.h"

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

// A place well inside the second monitor, as a drag would leave it.
constexpr POINT kOnTheSecond{1400, 300};

bool TwoMonitorsSideBySide()
{
    const std::vector<Monitor> expected = {{0, 0, 1024, 768, true}, {1024, 0, 1024, 768, false}};
    return Monitors() == expected;
}

struct MonitorPlaceCase {
    const char* name;
    POINT stored;
    bool stays;  // otherwise it comes onto the second monitor by the least move
};

void PrintTo(const MonitorPlaceCase& c, std::ostream* out) { *out << c.name; }

class TwoMonitorPlaceTest : public StoreTestWithParam<MonitorPlaceCase> {
protected:
    void SetUp() override
    {
        if (!TwoMonitorsSideBySide()) {
            GTEST_SKIP() << "needs two monitors (tools/xdisplay --dual)";
        }
        StoreTest::SetUp();
    }
};

TEST_P(TwoMonitorPlaceTest, PlaceOnTheSecondStaysOneBeyondComesOntoIt)
{
    const MonitorPlaceCase& c = GetParam();
    PrepareStore({{"position_x", Dword(c.stored.x)}, {"position_y", Dword(c.stored.y)}});
    Program app;
    HWND panel = StartPanel(app);
    ASSERT_NE(panel, nullptr);
    const SIZE size = SizeOf(WindowRect(panel));
    const RECT expected = c.stays ? RECT{c.stored.x, c.stored.y, c.stored.x + size.cx, c.stored.y + size.cy}
                                  : IntoWorkArea(c.stored, size, WorkAreaAt(kOnTheSecond));
    EXPECT_TRUE(PanelAt(panel, expected));
    EXPECT_EQ(::MonitorFromWindow(panel, MONITOR_DEFAULTTONULL),
              ::MonitorFromPoint(kOnTheSecond, MONITOR_DEFAULTTONULL))
        << "on the second monitor";
    ExpectNormalEnd(app);
}

INSTANTIATE_TEST_SUITE_P(Cases, TwoMonitorPlaceTest,
                         testing::Values(MonitorPlaceCase{"OnTheSecond", kOnTheSecond, true},
                                         MonitorPlaceCase{"PartlyOffItsRight", {1900, 300}, true},
                                         MonitorPlaceCase{"BeyondItsRight", {3000, 300}, false},
                                         MonitorPlaceCase{"BelowIt", {1400, 5000}, false},
                                         MonitorPlaceCase{"AboveItsRightEnd", {2040, -4000}, false}),
                         CaseName{});

using TwoMonitorExitTest = TwoMonitorPlaceTest;

// The half of a monitor that goes away which this display can show: a panel dragged onto the
// second monitor keeps that place at exit. OneMonitorLeftTest starts from it.
TEST_F(TwoMonitorExitTest, PlaceOnTheSecondIsStoredAtExit)
{
    Program app;
    HWND panel = StartPanel(app);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(::SetWindowPos(panel, nullptr, kOnTheSecond.x, kOnTheSecond.y, 0, 0,
                               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE));
    ASSERT_TRUE(WaitUntil([&] { return WindowRect(panel).left == kOnTheSecond.x; }, 3000));
    ASSERT_TRUE(WaitForMoreTicks(app, 2, 5000));
    ExpectNormalEnd(app);
    EXPECT_EQ(ReadStore().value_or(RegValues{}),
              (RegValues{{"position_x", Dword(kOnTheSecond.x)}, {"position_y", Dword(kOnTheSecond.y)}}));
}

class OneMonitorLeftTest : public StoreTest {
protected:
    void SetUp() override
    {
        if (Monitors() != std::vector<Monitor>{{0, 0, 1024, 768, true}}) {
            GTEST_SKIP() << "needs the two-monitor desktop with the second one gone (tools/xdisplay --dual --heads 1)";
        }
        StoreTest::SetUp();
    }
};

// The place stored on the second monitor, which is gone: the panel comes onto the one left, by
// the least move, rather than opening where no one can see it.
TEST_F(OneMonitorLeftTest, PlaceOnTheGoneMonitorComesBackOntoTheFirst)
{
    PrepareStore({{"position_x", Dword(kOnTheSecond.x)}, {"position_y", Dword(kOnTheSecond.y)}});
    Program app;
    HWND panel = StartPanel(app);
    ASSERT_NE(panel, nullptr);
    const SIZE size = SizeOf(WindowRect(panel));
    const RECT expected = IntoWorkArea(kOnTheSecond, size, WorkAreaAt({0, 0}));
    EXPECT_EQ(expected.right, 1024) << "against the first monitor's right edge";
    EXPECT_TRUE(PanelAt(panel, expected));
    ExpectNormalEnd(app);
}

}  // namespace
}  // namespace e2e
