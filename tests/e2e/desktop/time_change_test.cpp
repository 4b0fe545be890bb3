// A change of the system time or zone, as BroadcastTimeChange announces it: Wine itself never
// sends WM_TIMECHANGE, so the driver does, as the program that set the clock would.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "e2e_fixture.h"
#include "probe_reports.h"
#include "resource.h"
#include "ticks.h"
#include "zone_oracle.h"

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

// Every text a full update writes: the title (id 0 here), the rows and the UTC line.
std::map<int, std::optional<std::string>> UpdatedTexts(HWND panel)
{
    std::map<int, std::optional<std::string>> texts;
    texts[0] = WindowText(panel);
    for (const expected::City& row : expected::kCities) {
        texts[row.timeId] = ControlText(panel, row.timeId);
        texts[row.dayId] = ControlText(panel, row.dayId);
    }
    texts[IDC_GMT_LINE] = ControlText(panel, IDC_GMT_LINE);
    return texts;
}

// What they must read at a UTC minute, from the zone data of the prefix.
std::map<int, std::optional<std::string>> TextsAt(const SYSTEMTIME& utc)
{
    std::map<int, std::optional<std::string>> texts;
    texts[0] = TitleText(MachineTime(utc));
    for (const expected::City& row : expected::kCities) {
        const std::optional<SYSTEMTIME> city = ZoneTime(row.windowsZone, utc);
        texts[row.timeId] = city ? std::optional(RowTimeText(*city)) : std::nullopt;
        texts[row.dayId] = city ? std::optional(DayText(*city)) : std::nullopt;
    }
    texts[IDC_GMT_LINE] = UtcLineText(utc);
    return texts;
}

// Writes over every text a full update writes, so that only a new update can put them right.
void Scribble(HWND panel)
{
    ::SendMessageTimeoutA(panel, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("--"), SMTO_ABORTIFHUNG, 2000, nullptr);
    for (const auto& [id, text] : UpdatedTexts(panel)) {
        if (id != 0) {
            ::SendMessageTimeoutA(::GetDlgItem(panel, id), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("--"),
                                  SMTO_ABORTIFHUNG, 2000, nullptr);
        }
    }
}

using TimeChangeTallimerTest = StoreTest;

// Within a minute the ticks rewrite only the face: the rows, the UTC line and the title are
// written again at once when the time changes, before the broadcast returns, and the ticks go on
// with neither a second skipped nor one shown twice.
TEST_F(TimeChangeTallimerTest, RewritesEveryTextAtOnceAndTicksOn)
{
    Program app;
    HWND panel = StartPanel(app);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(WaitForTicks(app, 2, 5000));

    std::map<int, std::optional<std::string>> shown;
    SYSTEMTIME utc{};
    std::int64_t took = 0;
    size_t ticksBefore = 0;
    bool oneMinute = false;
    for (int attempt = 0; attempt < 3 && !oneMinute; ++attempt) {
        // Early in a minute, well clear of the next, just after a tick.
        while (LocalTimeAt(WallClockMs()).second % 60 > 45) {
            ::Sleep(500);
        }
        SleepUntilMillisecond(300);
        Scribble(panel);
        ASSERT_EQ(WindowText(panel), std::optional<std::string>("--"));
        ticksBefore = Ticks(app).size();
        const SYSTEMTIME before = UtcNow();
        const std::int64_t sent = WallClockMs();
        ASSERT_TRUE(BroadcastTimeChange());
        took = WallClockMs() - sent;
        shown = UpdatedTexts(panel);
        oneMinute = SameMinute(before, UtcNow());
        utc = before;
    }
    ASSERT_TRUE(oneMinute) << "three tries in a row crossed a minute";
    EXPECT_EQ(shown, TextsAt(utc)) << "at " << Stamp(utc) << " UTC";
    EXPECT_LE(took, 100) << "ms for the broadcast, the panel's update within it";

    ASSERT_TRUE(WaitForMoreTicks(app, 3, 5000));
    const std::vector<Tick> ticks = Ticks(app);
    // From the first tick on, and on time again from the first after the change.
    EXPECT_EQ(TickFaults(ticks, ticksBefore), std::vector<std::string>{});
    ExpectNormalEnd(app);
    EXPECT_EQ(app.Stderr().size(), 0u);
}

}  // namespace
}  // namespace e2e
