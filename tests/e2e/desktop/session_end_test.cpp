// The end of the session as EndSession makes it: what a window of another process is told, that
// the programs with windows end while this driver, which has none, goes on, and what the clock
// stores when its session ends or the end is called off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e_fixture.h"
#include "options_window.h"
#include "probe_reports.h"
#include "ticks.h"

namespace e2e {
namespace {

std::vector<std::string> Messages(const std::vector<ProbeReport>& reports)
{
    std::vector<std::string> messages;
    for (const ProbeReport& report : reports) {
        messages.push_back(report.message + " " + std::to_string(report.wParam) + " " + std::to_string(report.lParam));
    }
    return messages;
}

TEST(SessionEndTest, AsksEachWindowThenTellsItThenEndsItsProgram)
{
    DesktopProbe probe;
    ASSERT_TRUE(probe.Start());
    const std::int64_t before = WallClockMs();
    EXPECT_EQ(EndSession(), std::optional<DWORD>(0));
    const std::int64_t after = WallClockMs();
    // wineboot returns once every window has answered; the ending is its last step.
    EXPECT_TRUE(WaitUntil([&] { return !probe.Process().Running(); }, 5000)) << "the probe outlived the session";
    EXPECT_EQ(probe.Process().WaitForExit(5000), std::optional<DWORD>(0));
    const std::vector<std::string> expected = {
        "ready 0 " + std::to_string(probe.Ready().lParam),
        "WM_QUERYENDSESSION 0 0",
        "WM_ENDSESSION 1 0",
    };
    EXPECT_EQ(Messages(probe.Reports()), expected);
    RecordProperty("wineboot_ms", std::to_string(after - before));
}

using SessionEndTallimerTest = StoreTest;

TEST_F(SessionEndTallimerTest, EndsTheRunningClock)
{
    Program app;
    ASSERT_TRUE(app.Start());
    ASSERT_NE(app.WaitForPanel(), nullptr);
    EXPECT_EQ(EndSession(), std::optional<DWORD>(0));
    // Ended by the session, not by the driver's time limit.
    EXPECT_EQ(app.WaitForExit(5000), std::optional<DWORD>(0));
}

// The place the panel is moved to from outside, as a drag would leave it.
constexpr int kMovedX = 150;
constexpr int kMovedY = 70;

// Moves the panel and waits until it stands there and two ticks have remembered the place.
testing::AssertionResult MovePanel(const Program& app, HWND panel)
{
    if (!::SetWindowPos(panel, nullptr, kMovedX, kMovedY, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE) ||
        !WaitUntil([&] { return WindowRect(panel).left == kMovedX && WindowRect(panel).top == kMovedY; }, 3000)) {
        return testing::AssertionFailure() << "the panel did not move to " << kMovedX << ", " << kMovedY;
    }
    if (!WaitForMoreTicks(app, 2, 5000)) {
        return testing::AssertionFailure() << "no ticks after the move";
    }
    return testing::AssertionSuccess();
}

struct EndCase {
    const char* name;
    RegValues store;  // before the start
    bool optionsOpen;
    RegValues afterEnd;
};

void PrintTo(const EndCase& c, std::ostream* out) { *out << c.name; }

class SessionEndPlaceTest : public StoreTestWithParam<EndCase> {};

// The process is ended right after WM_ENDSESSION: what a normal exit would store must be stored
// by then, in custom mode only, and with the options dialog open as well.
TEST_P(SessionEndPlaceTest, StoresWhatAnExitWouldStore)
{
    const EndCase& c = GetParam();
    if (!c.store.empty()) {
        PrepareStore(c.store);
    }
    Program app;
    HWND panel = StartPanel(app);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(MovePanel(app, panel));
    if (c.optionsOpen) {
        ASSERT_NE(OpenOptions(app, panel), nullptr);
    }

    EXPECT_EQ(EndSession(), std::optional<DWORD>(0));
    EXPECT_EQ(app.WaitForExit(5000), std::optional<DWORD>(0));
    EXPECT_EQ(ReadStore().value_or(RegValues{}), c.afterEnd);
}

const RegValues kMoved{{"position_x", Dword(kMovedX)}, {"position_y", Dword(kMovedY)}};

RegValues Corner(int code)
{
    return {{"aboutpos", Dword(code)}, {"position_x", Dword(500)}, {"position_y", Dword(300)}};
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SessionEndPlaceTest,
    testing::Values(EndCase{"Custom", {}, false, kMoved}, EndCase{"CustomWithOptionsOpen", {}, true, kMoved},
                    EndCase{"CustomWithAnotherPlace",
                            {{"aboutpos", Dword(21)}, {"position_x", Dword(500)}, {"position_y", Dword(300)}},
                            false,
                            {{"aboutpos", Dword(21)}, {"position_x", Dword(kMovedX)}, {"position_y", Dword(kMovedY)}}},
                    EndCase{"TopLeft", Corner(17), false, Corner(17)},
                    EndCase{"TopRight", Corner(18), false, Corner(18)},
                    EndCase{"BottomLeft", Corner(19), false, Corner(19)},
                    EndCase{"BottomRight", Corner(20), false, Corner(20)},
                    EndCase{"BottomRightWithOptionsOpen", Corner(20), true, Corner(20)}),
    CaseName{});

TEST_F(SessionEndTallimerTest, CalledOffEndStoresNothingAndTheClockGoesOn)
{
    Program app;
    HWND panel = StartPanel(app);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(MovePanel(app, panel));

    // Asked first, the panel lets the session end; then another program holds it up, and the
    // system says it goes on.
    EXPECT_EQ(Send(panel, WM_QUERYENDSESSION, 0, 0), std::optional<LRESULT>(TRUE));
    EXPECT_TRUE(Send(panel, WM_ENDSESSION, FALSE, 0).has_value());
    EXPECT_EQ(ReadStore(), std::nullopt) << "stored for a session that goes on";

    const size_t before = Ticks(app).size();
    ASSERT_TRUE(WaitForMoreTicks(app, 2, 5000)) << "the clock stopped";
    const std::vector<Tick> ticks = Ticks(app);
    EXPECT_EQ(TickFaults({ticks.begin() + static_cast<std::ptrdiff_t>(before) - 1, ticks.end()}, 0),
              std::vector<std::string>{});
    // The normal exit still stores what it would have.
    ExpectNormalEnd(app);
    EXPECT_EQ(ReadStore().value_or(RegValues{}), kMoved);
}

}  // namespace
}  // namespace e2e
