// The running clock over two minutes: one "OS time:" line per second, each on its second, and
// the rows that change only as a minute begins. Timer messages of other ids change nothing.
#include <algorithm>
#include <memory>
#include <sstream>

#include "e2e_fixture.h"
#include "expected_cities.h"
#include "resource.h"
#include "ticks.h"

namespace e2e {
namespace {

// The panel's texts that a full update writes: the title, the UTC line and the five rows. The
// title, the UTC line and the times name the minute; the days change only at midnight.
constexpr int kRowIds[] = {IDC_GMT_LINE, IDC_LA_TIME, IDC_NY_TIME,    IDC_LONDON_TIME, IDC_BERLIN_TIME, IDC_TOKYO_TIME,
                           IDC_LA_DAY,   IDC_NY_DAY,  IDC_LONDON_DAY, IDC_BERLIN_DAY,  IDC_TOKYO_DAY};
constexpr size_t kMinuteTexts = 1 + 6;

// The texts as one poll read them, between `begin` and `end`.
struct Snapshot {
    std::int64_t begin = 0;
    std::int64_t end = 0;
    std::vector<std::string> texts;  // the title first, then kRowIds in order
};

Snapshot ReadTexts(HWND panel)
{
    Snapshot snapshot;
    snapshot.begin = WallClockMs();
    snapshot.texts.push_back(WindowText(panel).value_or("(no answer)"));  // the title
    for (const int id : kRowIds) {
        snapshot.texts.push_back(ControlText(panel, id).value_or("(no answer)"));
    }
    snapshot.end = WallClockMs();
    return snapshot;
}

// " 9:05": the hour and minute of a UTC instant as the panel's UTC line shows them.
std::string UtcClock(std::int64_t wallMs)
{
    const int minuteOfDay = static_cast<int>((wallMs / 60000) % 1440);
    return expected::ClockText(minuteOfDay / 60, minuteOfDay % 60);
}

constexpr std::int64_t kMinuteMs = 60000;
// "Within a second of a minute boundary".
constexpr std::int64_t kChangeWindowMs = 1000;
constexpr int kPollMs = 100;
// Two minutes of ticks after the line that initialisation prints.
constexpr size_t kTicksWanted = 1 + 121;

// One run of the clock shared by the cases: two minutes of output and of the panel's texts.
struct ClockRun {
    std::string failure;  // why the run did not happen
    std::vector<Tick> ticks;
    std::vector<Snapshot> snapshots;
    std::vector<Line> stderrLines;
    std::optional<DWORD> status;
};

class TickTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ClearStore();
        s_run = std::make_unique<ClockRun>();
        Program app;
        if (!app.Start()) {
            s_run->failure = "could not start " + TallimerPath();
            return;
        }
        HWND panel = app.WaitForPanel();
        if (!panel || !WaitForTicks(app, 1, 5000)) {
            s_run->failure = "no panel or no first line";
            return;
        }
        const std::int64_t deadline = WallClockMs() + 135000;
        while (Ticks(app).size() < kTicksWanted && WallClockMs() < deadline && app.Running()) {
            s_run->snapshots.push_back(ReadTexts(panel));
            const std::int64_t next = s_run->snapshots.back().begin + kPollMs;
            const std::int64_t now = WallClockMs();
            if (next > now) {
                ::Sleep(static_cast<DWORD>(next - now));
            }
        }
        app.CloseWithCancel();
        s_run->status = app.WaitForExit();
        s_run->ticks = Ticks(app);
        s_run->stderrLines = app.Stderr();
        ClearStore();
    }
    static void TearDownTestSuite() { s_run.reset(); }

    static std::unique_ptr<ClockRun> s_run;
};

std::unique_ptr<ClockRun> TickTest::s_run;

TEST_F(TickTest, EverySecondOnceInOrderAndOnTime)
{
    ASSERT_EQ(s_run->failure, "");
    const std::vector<Tick>& ticks = s_run->ticks;
    // A clock that ended early says how: its status and what it wrote on standard error.
    ASSERT_GE(ticks.size(), kTicksWanted)
        << "exit status " << (s_run->status ? std::to_string(*s_run->status) : std::string("none"))
        << (s_run->stderrLines.empty() ? std::string() : ", standard error: " + s_run->stderrLines.front().text);
    EXPECT_GE(ticks.back().ms - ticks[1].ms, 120000 - 100) << "the ticks span two minutes";
    // The first line comes from initialisation, at whatever millisecond the program started; it
    // takes part in the order but not in the timing.
    EXPECT_EQ(TickFaults(ticks, 1), std::vector<std::string>{});
    EXPECT_EQ(s_run->status, std::optional<DWORD>(0));
    EXPECT_TRUE(s_run->stderrLines.empty()) << s_run->stderrLines.front().text;
}

TEST_F(TickTest, RowsChangeOnlyWithinASecondOfEachMinute)
{
    ASSERT_EQ(s_run->failure, "");
    const std::vector<Snapshot>& snapshots = s_run->snapshots;
    ASSERT_GE(snapshots.size(), 1000u) << "ten polls a second for two minutes";

    std::vector<std::string> faults;
    std::int64_t widestGap = 0;
    for (size_t i = 1; i < snapshots.size(); ++i) {
        const Snapshot& before = snapshots[i - 1];
        const Snapshot& after = snapshots[i];
        widestGap = std::max(widestGap, after.end - before.begin);
        if (after.texts == before.texts) {
            continue;
        }
        // The change fell between the two polls; that span must meet the first second of a minute.
        const std::int64_t minute = after.end / kMinuteMs * kMinuteMs;
        if (before.begin >= minute + kChangeWindowMs) {
            std::ostringstream fault;
            fault << "texts changed " << before.begin % kMinuteMs << ".." << after.end % kMinuteMs
                  << " ms into a minute: \"" << before.texts[1] << "\" -> \"" << after.texts[1] << "\"";
            faults.push_back(fault.str());
        }
    }
    EXPECT_LE(widestGap, 500) << "the polls came too far apart to time the changes";
    EXPECT_EQ(faults, std::vector<std::string>{});

    // Each minute that began inside the run brought a change, and the UTC line shows the new minute.
    int minutesSeen = 0;
    for (std::int64_t minute = (snapshots.front().begin / kMinuteMs + 1) * kMinuteMs;
         minute + kChangeWindowMs < snapshots.back().begin; minute += kMinuteMs) {
        const Snapshot* last = nullptr;   // read wholly before the minute
        const Snapshot* first = nullptr;  // read wholly after its first second
        for (const Snapshot& snapshot : snapshots) {
            if (snapshot.end < minute) {
                last = &snapshot;
            }
            if (!first && snapshot.begin >= minute + kChangeWindowMs) {
                first = &snapshot;
            }
        }
        ASSERT_NE(last, nullptr);
        ASSERT_NE(first, nullptr);
        ++minutesSeen;
        SCOPED_TRACE(testing::Message() << "minute starting " << UtcClock(minute) << " UTC");
        for (size_t t = 0; t < kMinuteTexts; ++t) {
            EXPECT_NE(first->texts[t], last->texts[t]) << "text " << t << " did not change";
        }
        EXPECT_NE(first->texts[1].find(UtcClock(minute)), std::string::npos) << first->texts[1];
    }
    EXPECT_GE(minutesSeen, 1);
}

struct OtherTimerCase {
    const char* name;
    UINT_PTR timerId;
    size_t extraLines;  // lines beyond one per second
};

void PrintTo(const OtherTimerCase& c, std::ostream* out) { *out << c.name; }

class OtherTimerTest : public StoreTestWithParam<OtherTimerCase> {};

// Posted in the middle of a second, a WM_TIMER that runs an update prints a second line for that
// second; one of another id must print nothing and leave the next ticks on their seconds.
TEST_P(OtherTimerTest, AddsNoLineAndKeepsTheTicks)
{
    const OtherTimerCase& c = GetParam();
    Program app;
    HWND panel = StartPanel(app);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(WaitForTicks(app, 2, 5000));

    SleepUntilMillisecond(400);
    const size_t before = Ticks(app).size();
    ASSERT_TRUE(PostTimer(panel, c.timerId));
    const std::int64_t posted = WallClockMs();
    ASSERT_TRUE(WaitUntil([&] { return Ticks(app).back().ms > posted + 3000; }, 6000));

    const std::vector<Tick> ticks = Ticks(app);
    size_t repeats = 0;
    for (size_t i = before; i < ticks.size(); ++i) {
        repeats += ticks[i].second == ticks[i - 1].second ? 1 : 0;
    }
    EXPECT_EQ(repeats, c.extraLines);
    // The ticks after the posted message: each second once, on time.
    std::vector<Tick> later;
    for (const Tick& tick : ticks) {
        if (tick.ms > posted + 700) {
            later.push_back(tick);
        }
    }
    EXPECT_GE(later.size(), 3u);
    EXPECT_EQ(TickFaults(later, 0), std::vector<std::string>{});

    ExpectNormalEnd(app);
}

INSTANTIATE_TEST_SUITE_P(Cases, OtherTimerTest,
                         testing::Values(OtherTimerCase{"TickTimerPrintsOneMore", 1, 1},
                                         OtherTimerCase{"TimerTwo", 2, 0}, OtherTimerCase{"TimerSeven", 7, 0}),
                         CaseName{});

}  // namespace
}  // namespace e2e
