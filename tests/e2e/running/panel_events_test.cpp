// The panel's own events: the title-bar switch, the place it stores at exit, minimising and
// the drag icon.
#include <functional>

#include "e2e_fixture.h"
#include "resource.h"
#include "running_support.h"
#include "ticks.h"

namespace e2e {
namespace {

// Drives a running panel from another process and checks what its window, its ticks and its stored
// values show afterwards. Each test starts the program, gets the panel's handle, acts on it and
// finishes with ExpectNormalEnd. Effects arrive asynchronously, so the tests poll a visible state
// or wait for further ticks before they check. The stored place is read only after the program has
// ended, since it is written at exit.
bool HasCaption(HWND hwnd) { return (Style(hwnd) & WS_CAPTION) == WS_CAPTION; }

using TitleBarTest = StoreTest;

TEST_F(TitleBarTest, CommandOneThousandAndOneSwitchesTheCaption)
{
    struct Step {
        int notification;
        bool caption;  // after the step
    };
    // Only the click notification switches; the frame stays where and as large as it was.
    constexpr Step kSteps[] = {
        {BN_CLICKED, false}, {BN_DOUBLECLICKED, false}, {BN_CLICKED, true},
        {BN_HILITE, true},   {BN_CLICKED, false},       {BN_CLICKED, true},
    };
    Program app;
    HWND panel = StartPanel(app);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(HasCaption(panel));
    const RECT place = WindowRect(panel);
    int index = 0;
    for (const Step& step : kSteps) {
        SCOPED_TRACE(testing::Message() << "step " << index++);
        // Read afresh for each step, because it decides how to wait. The first click goes from
        // true to false, so the change can be polled. The double click that follows expects false
        // when it is already false; polling would succeed at once and prove nothing, so that step
        // waits for ticks.
        const bool before = HasCaption(panel);
        ASSERT_TRUE(PostCommand(panel, IDC_BAR_TOGGLE, step.notification));
        if (step.caption != before) {
            EXPECT_TRUE(WaitUntil([&] { return HasCaption(panel) == step.caption; }, 3000));
        } else {
            // A tick timer message is made only when no posted message waits, so the second tick
            // from now comes after the command has been handled.
            ASSERT_TRUE(WaitForMoreTicks(app, 2, 4000));
            EXPECT_EQ(HasCaption(panel), step.caption);
        }
        // Compared with the rectangle from before the loop, not from the previous step, so small
        // shifts cannot add up unseen.
        EXPECT_EQ(WindowRect(panel), place);
    }
    ExpectNormalEnd(app);
}

struct PlaceCase {
    const char* name;
    RegValues store;
    // The complete expected contents, not just the place: a value too many fails the case as much
    // as a missing one.
    RegValues atExit;
};

void PrintTo(const PlaceCase& c, std::ostream* out) { *out << c.name; }

class PlaceAtExitTest : public StoreTestWithParam<PlaceCase> {};

// The panel is moved to (120, 40) from outside, as a drag would leave it.
TEST_P(PlaceAtExitTest, OnlyCustomModeStoresThePlaceAtExit)
{
    const PlaceCase& c = GetParam();
    // Must come before the start, so that the program finds these values when it runs.
    PrepareStoreOrNoKey(c.store);
    Program app;
    HWND panel = StartPanel(app);
    ASSERT_NE(panel, nullptr);
    // SWP_NOSIZE makes the two zeros after the place meaningless, and SWP_NOZORDER does the same
    // for the null second argument.
    ASSERT_TRUE(::SetWindowPos(panel, nullptr, 120, 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE));
    ASSERT_TRUE(WaitUntil([&] { return WindowRect(panel).left == 120 && WindowRect(panel).top == 40; }, 3000));
    ASSERT_TRUE(WaitForMoreTicks(app, 2, 5000));

    ExpectNormalEnd(app);
    // A missing store counts as an empty set of values.
    EXPECT_EQ(ReadStore().value_or(RegValues{}), c.atExit);
}

// The empty store and aboutpos 21 take the new place. With 17 no position values appear, and with
// 20 the old 500, 300 stays although the panel stands at 120, 40.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlaceAtExitTest,
    testing::Values(PlaceCase{"EmptyStore", {}, {{"position_x", Dword(120)}, {"position_y", Dword(40)}}},
                    PlaceCase{"CustomWithAnotherPlace",
                              {{"aboutpos", Dword(21)}, {"position_x", Dword(500)}, {"position_y", Dword(300)}},
                              {{"aboutpos", Dword(21)}, {"position_x", Dword(120)}, {"position_y", Dword(40)}}},
                    PlaceCase{"TopLeft", {{"aboutpos", Dword(17)}}, {{"aboutpos", Dword(17)}}},
                    PlaceCase{"BottomRightWithAPlace",
                              {{"aboutpos", Dword(20)}, {"position_x", Dword(500)}, {"position_y", Dword(300)}},
                              {{"aboutpos", Dword(20)}, {"position_x", Dword(500)}, {"position_y", Dword(300)}}}),
    CaseName{});

using MinimisedAtExitTest = StoreTest;

// Minimised, the panel sits in the icon row (Wine: 0,576 on 800 x 600); its place is the one it
// is restored to.
TEST_F(MinimisedAtExitTest, ClosedMinimisedStoresTheRestoredPlace)
{
    Program app;
    HWND panel = StartPanel(app);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(::SetWindowPos(panel, nullptr, 140, 60, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE));
    ASSERT_TRUE(WaitUntil([&] { return WindowRect(panel).left == 140 && WindowRect(panel).top == 60; }, 3000));
    ASSERT_TRUE(WaitForMoreTicks(app, 2, 5000));
    PostSysCommand(panel, SC_MINIMIZE);
    // Wine marks the window iconic a moment before it moves it to the icon row.
    ASSERT_TRUE(WaitUntil([&] { return ::IsIconic(panel) != FALSE && WindowRect(panel).left != 140; }, 3000))
        << "the minimised panel should have moved to the icon row";
    // Ticks and paints while minimised remember the place again.
    ASSERT_TRUE(WaitForMoreTicks(app, 2, 5000));

    ExpectNormalEnd(app);
    // Storing the window rectangle as it is while minimised would give the icon row's place here
    // instead of 140, 60.
    EXPECT_EQ(ReadStore().value_or(RegValues{}), (RegValues{{"position_x", Dword(140)}, {"position_y", Dword(60)}}));
}

struct MinimiseCase {
    const char* name;
    std::function<void(HWND)> minimise;
    std::function<void(HWND)> restore;
};

void PrintTo(const MinimiseCase& c, std::ostream* out) { *out << c.name; }

class MinimiseTest : public StoreTestWithParam<MinimiseCase> {};

TEST_P(MinimiseTest, TicksGoOnWhileMinimisedAndAfter)
{
    const MinimiseCase& c = GetParam();
    Program app;
    HWND panel = StartPanel(app);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(WaitForTicks(app, 2, 5000));
    const RECT place = WindowRect(panel);

    c.minimise(panel);
    ASSERT_TRUE(WaitUntil([&] { return ::IsIconic(panel) != FALSE; }, 3000));
    // The count is also the index of the first tick still to come: with 4 ticks so far, the slice
    // below starts at index 4 and holds only ticks made while minimised.
    size_t before = Ticks(app).size();
    ASSERT_TRUE(WaitForMoreTicks(app, 3, 5000)) << "ticks while minimised";
    std::vector<Tick> ticks = Ticks(app);
    EXPECT_EQ(TickFaults({ticks.begin() + static_cast<std::ptrdiff_t>(before), ticks.end()}, 0),
              std::vector<std::string>{});

    c.restore(panel);
    ASSERT_TRUE(WaitUntil([&] { return ::IsIconic(panel) == FALSE; }, 3000));
    EXPECT_EQ(WindowRect(panel), place);
    before = Ticks(app).size();
    ASSERT_TRUE(WaitForMoreTicks(app, 2, 5000)) << "ticks after restoring";
    ticks = Ticks(app);
    // Starts one tick earlier than the slice above, so the last tick before the wait is checked
    // together with the new ones. The subtraction cannot wrap below zero, as ticks were already
    // awaited twice.
    EXPECT_EQ(TickFaults({ticks.begin() + static_cast<std::ptrdiff_t>(before - 1), ticks.end()}, 0),
              std::vector<std::string>{});

    ExpectNormalEnd(app);
    EXPECT_EQ(app.Stderr().size(), 0u);
}

// The same round trip by two routes: system commands posted to the panel, and ShowWindow called
// from the test.
INSTANTIATE_TEST_SUITE_P(
    Cases, MinimiseTest,
    testing::Values(MinimiseCase{"SystemCommands", [](HWND panel) { PostSysCommand(panel, SC_MINIMIZE); },
                                 [](HWND panel) { PostSysCommand(panel, SC_RESTORE); }},
                    MinimiseCase{"ShowWindow", [](HWND panel) { ::ShowWindow(panel, SW_MINIMIZE); },
                                 [](HWND panel) { ::ShowWindow(panel, SW_RESTORE); }}),
    CaseName{});

using DragIconTest = StoreTest;

TEST_F(DragIconTest, QueryDragIconAnswersThePanelsIcon)
{
    Program app;
    HWND panel = StartPanel(app);
    ASSERT_NE(panel, nullptr);
    const std::optional<LRESULT> bigIcon = SendFromInside(panel, WM_GETICON, ICON_BIG);
    ASSERT_TRUE(bigIcon.has_value()) << "the probe could not ask the panel";
    // Without this check, two answers of zero would pass the comparison below.
    EXPECT_NE(*bigIcon, 0) << "the panel sets its big icon";
    // Compares the optionals themselves, so a query that got no answer fails too.
    EXPECT_EQ(SendFromInside(panel, WM_QUERYDRAGICON), bigIcon);

    ExpectNormalEnd(app);
}

}  // namespace
}  // namespace e2e
