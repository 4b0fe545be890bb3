// A log-off and log-on under Wine start the panel again once "Start with &Windows" is checked.
// The session ends in between, which no driver inside it survives, so log_on_test.sh runs the
// two halves around wineboot; they are disabled for any other run.
#include "e2e_fixture.h"
#include "resource.h"

namespace e2e {
namespace {

// Before the log-off: the user checks the entry, which stores the quoted path, and closes.
TEST(LogOnTest, DISABLED_CheckTheEntry)
{
    ClearStore();
    DeleteRunEntry();
    Program app;
    ASSERT_TRUE(app.Start());
    HWND panel = app.WaitForPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(PostSysCommand(panel, IDM_START_WITH_WINDOWS));
    const RegValue expected = Sz("\"" + TallimerPath() + "\"");
    EXPECT_TRUE(WaitUntil([&] { return ReadRunEntry() == std::optional<RegValue>(expected); }, 3000));
    ASSERT_TRUE(app.CloseWithCancel());
    EXPECT_EQ(app.WaitForExit(), std::optional<DWORD>(0));
}

// After the log-on: a panel of this tallimer.exe comes up, started by the session, not by us.
TEST(LogOnTest, DISABLED_PanelAppears)
{
    std::vector<HWND> panels;
    WaitUntil([&] { return !(panels = PanelsOfImage(TallimerPath())).empty(); }, 20000, 100);
    EXPECT_EQ(panels.size(), 1u) << "panels of " << TallimerPath();
    EXPECT_EQ(KillProcessesOfImage(TallimerPath()), static_cast<int>(panels.size()));
    DeleteRunEntry();
    ClearStore();
}

}  // namespace
}  // namespace e2e
