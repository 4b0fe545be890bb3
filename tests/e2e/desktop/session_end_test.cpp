// The end of the session as EndSession makes it: what a window of another process is told, and
// that the programs with windows end while this driver, which has none, goes on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e_fixture.h"
#include "probe_reports.h"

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

}  // namespace
}  // namespace e2e
