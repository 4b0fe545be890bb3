// One panel per user and program name: a second start hands over to the running panel and ends,
// while a copy under another name runs beside it.
#include "e2e_fixture.h"
#include "options_window.h"
#include "running_support.h"
#include "ticks.h"

namespace e2e {
namespace {

// Starts a second tallimer.exe and waits for it to end; its exit status, nothing when it had to be
// killed. It must end without a window of its own.
std::optional<DWORD> StartAgain(const StartOptions& options = {})
{
    Program second;
    if (!second.Start(options)) {
        ADD_FAILURE() << "could not start the second run";
        return std::nullopt;
    }
    const std::optional<DWORD> status = second.WaitForExit();
    EXPECT_TRUE(TopLevelWindows(second.Pid(), "#32770").empty());
    return status;
}

// ---- A second start

struct SecondStartCase {
    const char* name;
    // Puts the first panel in its state and returns the window that must come to the front.
    std::function<HWND(const Program& app, HWND panel)> prepare;
};

void PrintTo(const SecondStartCase& c, std::ostream* out) { *out << c.name; }

class SecondStartTest : public StoreTestWithParam<SecondStartCase> {};

TEST_P(SecondStartTest, EndsWithStatusZeroAndBringsTheRunningPanelToTheFront)
{
    const SecondStartCase& c = GetParam();
    // A copy under another name holds the front meanwhile; it is a program of its own.
    const ProgramCopy copy("tallimer-e2e-front", "tallimer-front.exe");
    ASSERT_TRUE(copy.Made());
    Program app;
    Program other;
    HWND panel = StartPanel(app);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(WaitForTicks(app, 2, 5000));
    HWND front = c.prepare(app, panel);
    ASSERT_NE(front, nullptr);

    ASSERT_TRUE(other.Start({std::nullopt, copy.CommandLine()}));
    HWND otherPanel = other.WaitForPanel();
    ASSERT_NE(otherPanel, nullptr);
    BringToTop(otherPanel);
    ASSERT_EQ(::GetForegroundWindow(), otherPanel);

    EXPECT_EQ(StartAgain(), std::optional<DWORD>(0));
    EXPECT_EQ(PanelsOfImage(TallimerPath()), std::vector<HWND>{panel});
    EXPECT_TRUE(WaitUntil([&] { return ::GetForegroundWindow() == front; }, 3000))
        << "the front window is " << ::GetForegroundWindow() << ", not " << front;
    EXPECT_FALSE(::IsIconic(panel));
    EXPECT_TRUE(WaitForMoreTicks(app, 2, 5000)) << "the first panel runs on";

    if (front != panel) {
        Post(front, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        ASSERT_TRUE(WaitForOptionsClosed(app, panel));
    }
    ExpectNormalEnd(app);
    ASSERT_TRUE(other.CloseWithCancel());
    EXPECT_EQ(other.WaitForExit(), std::optional<DWORD>(0));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SecondStartTest,
    testing::Values(SecondStartCase{"Shown", [](const Program&, HWND panel) { return panel; }},
                    SecondStartCase{"Minimised",
                                    [](const Program&, HWND panel) {
                                        PostSysCommand(panel, SC_MINIMIZE);
                                        return WaitUntil([&] { return ::IsIconic(panel) != FALSE; }, 3000) ? panel
                                                                                                           : nullptr;
                                    }},
                    // The disabled panel cannot take the input; its dialog comes to the front.
                    SecondStartCase{"WithItsOptionsOpen",
                                    [](const Program& app, HWND panel) { return OpenOptions(app, panel); }}),
    [](const testing::TestParamInfo<SecondStartCase>& info) { return std::string(info.param.name); });

using OnePanelTest = StoreTest;

// A copy under another name has settings of its own and runs beside; its own second start
// hands over to it.
TEST_F(OnePanelTest, CopyUnderAnotherNameRunsBeside)
{
    const ProgramCopy copy("tallimer-e2e-copy", "tallimer-copy.exe");
    ASSERT_TRUE(copy.Made());
    Program app;
    Program beside;
    HWND panel = StartPanel(app);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(beside.Start({std::nullopt, copy.CommandLine()}));
    HWND besidePanel = beside.WaitForPanel();
    ASSERT_NE(besidePanel, nullptr);

    EXPECT_EQ(PanelsOfImage(TallimerPath()), std::vector<HWND>{panel});
    EXPECT_EQ(PanelsOfImage(copy.Path()), std::vector<HWND>{besidePanel});

    EXPECT_EQ(StartAgain({std::nullopt, copy.CommandLine()}), std::optional<DWORD>(0));
    EXPECT_EQ(PanelsOfImage(copy.Path()), std::vector<HWND>{besidePanel});
    EXPECT_TRUE(WaitUntil([&] { return ::GetForegroundWindow() == besidePanel; }, 3000));

    ASSERT_TRUE(beside.CloseWithCancel());
    EXPECT_EQ(beside.WaitForExit(), std::optional<DWORD>(0));
    ExpectNormalEnd(app);
}

// The system drops the lock with its last handle: a run that crashed keeps no later start out.
TEST_F(OnePanelTest, StartAfterACrashOpensAPanel)
{
    {
        Program crashed;
        ASSERT_TRUE(crashed.Start());
        ASSERT_NE(crashed.WaitForPanel(), nullptr);
        HANDLE process = ::OpenProcess(PROCESS_TERMINATE, FALSE, crashed.Pid());
        ASSERT_NE(process, nullptr);
        ::TerminateProcess(process, 9);
        ::CloseHandle(process);
        EXPECT_EQ(crashed.WaitForExit(), std::optional<DWORD>(9));
    }
    Program after;
    ASSERT_TRUE(after.Start());
    EXPECT_NE(after.WaitForPanel(), nullptr);
    ASSERT_TRUE(after.CloseWithCancel());
    EXPECT_EQ(after.WaitForExit(), std::optional<DWORD>(0));
}

}  // namespace
}  // namespace e2e
