// The clock is always there: a close ends the program whatever loop runs inside the panel, and a
// second start interleaved with the running panel's close ends with one clock on the screen.
#include <windows.h>

#include <tlhelp32.h>

#include <functional>
#include <string>
#include <vector>

#include "cities_support.h"
#include "e2e_fixture.h"
#include "options_window.h"
#include "running_support.h"

namespace e2e {
namespace {

// ---- A close inside a loop of the panel's own

struct LoopCase {
    const char* name;
    // Opens the loop in the running panel; false when it did not open.
    std::function<bool(const Program& app, HWND panel)> open;
};

void PrintTo(const LoopCase& c, std::ostream* out) { *out << c.name; }

class CloseInsideALoopTest : public StoreTestWithParam<LoopCase> {};

TEST_P(CloseInsideALoopTest, EndsTheLoopStoresThePlaceAndExitsWithinASecond)
{
    // A custom place, which the exit stores.
    const RegValues stored{{"aboutpos", Dword(21)}, {"position_x", Dword(230)}, {"position_y", Dword(170)}};
    PrepareStore(stored);
    Program app;
    HWND panel = StartPanel(app);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(GetParam().open(app, panel)) << "the loop did not open";

    // As the taskbar, or another program, closes a window.
    const std::int64_t closed = WallClockMs();
    ASSERT_TRUE(Post(panel, WM_CLOSE));
    const std::optional<DWORD> status = app.WaitForExit(5000);
    const std::int64_t took = WallClockMs() - closed;
    EXPECT_EQ(status, std::optional<DWORD>(0));
    EXPECT_LT(took, 1000) << "the process ended " << took << " ms after the close";
    EXPECT_TRUE(app.Stderr().empty());
    EXPECT_EQ(ReadStore(), std::optional<RegValues>(stored));
    EXPECT_TRUE(PanelsOfImage(TallimerPath()).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CloseInsideALoopTest,
    testing::Values(
        LoopCase{"SystemMenu", [](const Program& app, HWND panel) { return OpenSystemMenu(app, panel); }},
        LoopCase{"OptionsDialog", [](const Program& app, HWND panel) { return OpenOptions(app, panel) != nullptr; }},
        LoopCase{"CitiesDialog",
                 [](const Program& app, HWND panel) { return OpenOptions(app, panel, kCitiesCommand) != nullptr; }},
        // The keyboard's move, as the system menu's "Move" starts it.
        LoopCase{"Move",
                 [](const Program& app, HWND panel) {
                     GUITHREADINFO info{};
                     info.cbSize = sizeof(info);
                     const DWORD thread = ::GetWindowThreadProcessId(panel, nullptr);
                     return app.Running() && PostSysCommand(panel, SC_MOVE) &&
                            WaitUntil(
                                [&] { return ::GetGUIThreadInfo(thread, &info) && (info.flags & GUI_INMOVESIZE) != 0; },
                                3000);
                 }}),
    CaseName{});

// ---- A second start while the running panel closes

// A second start, and `delayMs` after it the running panel's close. Whatever the order in which
// they meet, one clock is on the screen at the end, or the second start handed over to the running
// panel before the close reached it: then it ends at once with status 0 and without a window,
// where a start that found no panel used to wait five seconds and end with no clock.
enum class Outcome { OwnPanel, HandedOver };

std::optional<Outcome> StartWhileClosing(int delayMs)
{
    Program running;
    HWND panel = nullptr;
    if (!running.Start() || !(panel = running.WaitForPanel())) {
        ADD_FAILURE() << "the running panel did not come";
        return std::nullopt;
    }
    Program second;
    const std::int64_t started = WallClockMs();
    if (!second.Start()) {
        ADD_FAILURE() << "could not start the second run";
        return std::nullopt;
    }
    ::Sleep(static_cast<DWORD>(delayMs));
    Post(panel, WM_CLOSE);
    EXPECT_EQ(running.WaitForExit(5000), std::optional<DWORD>(0)) << "the running panel did not end";

    HWND own = nullptr;
    WaitUntil([&] { return !second.Running() || (own = second.Panel()) != nullptr; }, 15000);
    if (own) {
        EXPECT_EQ(PanelsOfImage(TallimerPath()), std::vector<HWND>{own}) << "exactly one clock";
        EXPECT_TRUE(second.CloseWithCancel());
        EXPECT_EQ(second.WaitForExit(), std::optional<DWORD>(0));
        return Outcome::OwnPanel;
    }
    const std::optional<DWORD> status = second.WaitForExit(1000);
    const std::int64_t took = WallClockMs() - started;
    EXPECT_EQ(status, std::optional<DWORD>(0)) << "the second start neither showed a panel nor handed over";
    EXPECT_LT(took, 3000) << "a handover ends at once";
    EXPECT_TRUE(second.Stderr().empty());
    return Outcome::HandedOver;
}

using StartWhileClosingTest = StoreTest;

TEST_F(StartWhileClosingTest, EveryInterleavingEndsWithOneClockOrAHandoverToTheRunningOne)
{
    int own = 0;
    int handedOver = 0;
    for (int delayMs = 0; delayMs <= 300; delayMs += 10) {
        SCOPED_TRACE(testing::Message() << "close " << delayMs << " ms after the second start");
        const std::optional<Outcome> outcome = StartWhileClosing(delayMs);
        ASSERT_TRUE(outcome.has_value());
        ++(*outcome == Outcome::OwnPanel ? own : handedOver);
        ASSERT_FALSE(HasFatalFailure());
    }
    RecordProperty("own_panel", own);
    RecordProperty("handed_over", handedOver);
    std::printf("%d steps showed the second start's own panel, %d handed over\n", own, handedOver);
}

// ---- A second start while the running panel hangs

// Every thread of the process, suspended while the object lives: a panel that no longer answers.
class SuspendedProcess {
public:
    explicit SuspendedProcess(DWORD pid)
    {
        HANDLE snapshot = ::CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
        if (snapshot == INVALID_HANDLE_VALUE) {
            return;
        }
        THREADENTRY32 entry{};
        entry.dwSize = sizeof(entry);
        for (BOOL more = ::Thread32First(snapshot, &entry); more; more = ::Thread32Next(snapshot, &entry)) {
            if (entry.th32OwnerProcessID != pid) {
                continue;
            }
            if (HANDLE thread = ::OpenThread(THREAD_SUSPEND_RESUME, FALSE, entry.th32ThreadID)) {
                if (::SuspendThread(thread) != static_cast<DWORD>(-1)) {
                    m_threads.push_back(thread);
                } else {
                    ::CloseHandle(thread);
                }
            }
        }
        ::CloseHandle(snapshot);
    }
    ~SuspendedProcess()
    {
        for (HANDLE thread : m_threads) {
            ::ResumeThread(thread);
            ::CloseHandle(thread);
        }
    }
    SuspendedProcess(const SuspendedProcess&) = delete;
    SuspendedProcess& operator=(const SuspendedProcess&) = delete;

    bool Suspended() const { return !m_threads.empty(); }

private:
    std::vector<HANDLE> m_threads;
};

using StartWhileHungTest = StoreTest;

// The hung run keeps the lock and its panel answers nothing: after its bounded wait the new start
// shows a clock of its own, and says why on standard error.
TEST_F(StartWhileHungTest, OpensItsOwnPanelAfterTheBoundedWait)
{
    Program hung;
    HWND hungPanel = StartPanel(hung);
    ASSERT_NE(hungPanel, nullptr);
    Program second;
    {
        const SuspendedProcess suspended(hung.Pid());
        ASSERT_TRUE(suspended.Suspended());
        const std::int64_t started = WallClockMs();
        ASSERT_TRUE(second.Start());
        HWND own = second.WaitForPanel(30000);
        ASSERT_NE(own, nullptr) << "no clock of its own";
        const std::int64_t took = WallClockMs() - started;
        EXPECT_GE(took, 9000) << "it waited only " << took << " ms for the running one";
        EXPECT_LT(took, 20000);
        const std::vector<Line> errors = second.Stderr();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].text, "Tallimer: the running clock does not answer; this one opens its own panel.");
    }
    ExpectNormalEnd(second);
    ExpectNormalEnd(hung);
}

}  // namespace
}  // namespace e2e
