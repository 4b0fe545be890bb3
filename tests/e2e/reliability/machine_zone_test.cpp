// The rows and the UTC line follow UTC and the cities' own rules, whatever zone the machine is
// in; only the title shows the machine's time. The zones here are half and three-quarter hours
// off UTC, one with a daylight shift of half an hour.
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "e2e_fixture.h"
#include "resource.h"
#include "zone_oracle.h"

namespace e2e {
namespace {

struct ZoneCase {
    const char* name;
    const char* tz;              // the machine's zone: the ctest entry sets TZ
    LONG standardBias;           // minutes west of UTC in standard time, as Windows counts them
    const wchar_t* windowsZone;  // the same zone in the Windows zone data
    // Wine finds the Windows zone for TZ, so the machine's time is the zone's; where it does not
    // it makes a zone of its own, and only the machine's time is known.
    bool wineMapsZone;
};

// How gtest shows the case when it fails.
void PrintTo(const ZoneCase& c, std::ostream* out) { *out << c.name; }

std::string Text(const std::optional<std::string>& text) { return text.value_or("(no answer)"); }

class MachineZoneTest : public StoreTestWithParam<ZoneCase> {};

TEST_P(MachineZoneTest, RowsFollowUtcAndTheTitleTheMachine)
{
    const ZoneCase& c = GetParam();
    const char* tz = std::getenv("TZ");
    if (!tz || std::string(tz) != c.tz) {
        GTEST_SKIP() << "runs with the machine in " << c.tz << ": its ctest entry sets TZ";
    }
    TIME_ZONE_INFORMATION machine{};
    ::GetTimeZoneInformation(&machine);
    ASSERT_EQ(machine.Bias, c.standardBias) << "Wine did not take the machine's zone from TZ=" << tz;
    DYNAMIC_TIME_ZONE_INFORMATION mapped{};
    ::GetDynamicTimeZoneInformation(&mapped);
    std::printf("machine zone %s: Windows zone \"%ls\", bias %ld, daylight bias %ld\n", tz, mapped.TimeZoneKeyName,
                machine.Bias, machine.DaylightBias);

    const std::optional<DWORD> status = RunPanel([&](HWND panel) {
        // The panel writes its texts at the first tick of each minute: read them in the same
        // minute as the clocks, away from its turn, and try again when the minute turned.
        const std::int64_t deadline = WallClockMs() + 10000;
        while (WallClockMs() < deadline) {
            SYSTEMTIME utc{};
            SYSTEMTIME local{};
            ::GetSystemTime(&utc);
            ::GetLocalTime(&local);
            if (utc.wSecond < 2 || utc.wSecond > 57) {
                ::Sleep(250);
                continue;
            }
            const std::string title = Text(WindowText(panel));
            const std::string utcLine = Text(ControlText(panel, IDC_GMT_LINE));
            std::vector<std::string> times;
            std::vector<std::string> days;
            for (const expected::City& city : expected::kCities) {
                times.push_back(Text(ControlText(panel, city.timeId)));
                days.push_back(Text(ControlText(panel, city.dayId)));
            }
            SYSTEMTIME after{};
            ::GetSystemTime(&after);
            if (after.wMinute != utc.wMinute) {
                continue;
            }

            EXPECT_EQ(title, TitleText(local));
            const std::optional<SYSTEMTIME> zoneTime = ZoneTime(c.windowsZone, utc);
            ASSERT_TRUE(zoneTime) << "no Windows zone data for " << c.tz;
            if (c.wineMapsZone) {
                EXPECT_EQ(title, TitleText(*zoneTime)) << "the machine's time is not the zone's";
            } else if (TitleText(local) != TitleText(*zoneTime)) {
                std::printf("note: Wine runs the machine on%s, the zone's time is%s\n", TitleText(local).c_str(),
                            TitleText(*zoneTime).c_str());
            }
            EXPECT_EQ(utcLine, UtcLineText(utc));
            for (size_t i = 0; i < std::size(expected::kCities); ++i) {
                const expected::City& city = expected::kCities[i];
                const std::optional<SYSTEMTIME> cityTime = ZoneTime(city.windowsZone, utc);
                ASSERT_TRUE(cityTime) << "no Windows zone data for " << city.name;
                EXPECT_EQ(times[i], RowTimeText(*cityTime)) << city.name;
                EXPECT_EQ(days[i], DayText(*cityTime)) << city.name;
            }
            return;
        }
        ADD_FAILURE() << "never read the panel within one minute";
    });
    EXPECT_EQ(status, std::optional<DWORD>(0));
    EXPECT_TRUE(m_stderr.empty()) << m_stderr.front().text;
}

INSTANTIATE_TEST_SUITE_P(
    Zone, MachineZoneTest,
    testing::Values(ZoneCase{"LordHowe", "Australia/Lord_Howe", -630, L"Lord Howe Standard Time", false},
                    ZoneCase{"Chatham", "Pacific/Chatham", -765, L"Chatham Islands Standard Time", true},
                    ZoneCase{"StJohns", "America/St_Johns", 210, L"Newfoundland Standard Time", true}),
    CaseName{});

}  // namespace
}  // namespace e2e
