// Standard output as the panel opens: one "Plus milliseconds:" line, then an "OS time:" line per
// update with the machine's local time of day.
#include <cstdint>
#include <cstdlib>
#include <regex>
#include <string>

#include "e2e_fixture.h"

namespace e2e {
namespace {

int SecondOfDay(const SYSTEMTIME& t) { return t.wHour * 3600 + t.wMinute * 60 + t.wSecond; }

SYSTEMTIME LocalNow()
{
    SYSTEMTIME t{};
    ::GetLocalTime(&t);
    return t;
}

// True when `second` (of a day) lies in [from - 1, to + 1] seconds, across midnight too.
bool WithinASecond(int second, const SYSTEMTIME& from, const SYSTEMTIME& to)
{
    constexpr int kDay = 86400;
    const int span = (SecondOfDay(to) - SecondOfDay(from) + kDay) % kDay;
    const int offset = ((second - SecondOfDay(from) + 1) % kDay + kDay) % kDay - 1;
    return offset >= -1 && offset <= span + 1;
}

class OutputTest : public StoreTestWithParam<std::optional<std::string>> {};

TEST_P(OutputTest, OneMillisecondsLineThenTheLocalTimeOfDay)
{
    Program app;
    SYSTEMTIME seenBefore = LocalNow();
    ASSERT_NE(StartPanel(app, {GetParam(), ""}), nullptr);

    // Each "OS time:" line is checked against the local time read just before it could have been
    // written and just after it arrived.
    const std::regex osTime("OS time:\t\t\t\t([0-9]{2}):([0-9]{2}):([0-9]{2})");
    size_t checked = 0;
    constexpr size_t kLinesToCheck = 3;  // the first update's and two ticks'
    const bool arrived = WaitUntil(
        [&] {
            const std::vector<Line> lines = app.Stdout();
            const SYSTEMTIME seenAfter = LocalNow();
            for (size_t i = 1 + checked; i < lines.size() && checked < kLinesToCheck; ++i, ++checked) {
                std::smatch time;
                EXPECT_TRUE(std::regex_match(lines[i].text, time, osTime)) << "line " << i << ": " << lines[i].text;
                if (time.empty()) {
                    continue;
                }
                const int second = std::stoi(time[1]) * 3600 + std::stoi(time[2]) * 60 + std::stoi(time[3]);
                EXPECT_TRUE(WithinASecond(second, seenBefore, seenAfter))
                    << lines[i].text << " read between " << SecondOfDay(seenBefore) << " and " << SecondOfDay(seenAfter)
                    << " (seconds of the local day)";
            }
            seenBefore = seenAfter;
            return checked == kLinesToCheck;
        },
        5000, 10);
    EXPECT_TRUE(arrived) << "only " << checked << " \"OS time:\" lines came";
    ExpectNormalEnd(app);

    const std::vector<Line> lines = app.Stdout();
    ASSERT_FALSE(lines.empty());
    // 0 to 999, as printf writes an unsigned number.
    const std::regex plus("Plus milliseconds:\t\t\t(0|[1-9][0-9]{0,2})");
    std::smatch ms;
    EXPECT_TRUE(std::regex_match(lines.front().text, ms, plus)) << lines.front().text;
    if (!ms.empty() && lines.size() > 2) {
        // The value is the millisecond part of the clock as the line was written, and the first
        // tick, whose line is the third, is set for 10 ms after the next whole second.
        const int value = std::stoi(ms[1]);
        const std::int64_t late = ((lines[0].ms - value) % 1000 + 1000) % 1000;
        EXPECT_LT(late, 250) << "read at " << lines[0].ms % 1000 << " ms past the second";
        const std::int64_t tick = lines[2].ms - lines[0].ms;
        EXPECT_GE(tick, 1000 - value + 10 - 30) << lines[2].text;
        EXPECT_LE(tick, 1000 - value + 10 + 250) << lines[2].text;
    }
    int plusLines = 0;
    for (const Line& line : lines) {
        plusLines += line.text.rfind("Plus milliseconds:", 0) == 0 ? 1 : 0;
        EXPECT_TRUE(line.text.rfind("Plus milliseconds:", 0) == 0 || std::regex_match(line.text, osTime)) << line.text;
    }
    EXPECT_EQ(plusLines, 1);
    EXPECT_TRUE(app.Stderr().empty());
}

// The program's own time of day, from the system, whatever TZ it is handed.
INSTANTIATE_TEST_SUITE_P(Cases, OutputTest, testing::Values(std::nullopt, std::optional<std::string>("Asia/Tokyo")),
                         [](const testing::TestParamInfo<std::optional<std::string>>& info) {
                             return std::string(info.param ? "LinuxTz" : "NoTz");
                         });

}  // namespace
}  // namespace e2e
