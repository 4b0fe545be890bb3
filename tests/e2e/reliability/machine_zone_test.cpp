// The rows and the UTC line follow UTC and the cities' own rules, whatever zone the machine is
// in; only the title shows the machine's time. The zones here are half and three-quarter hours
// off UTC, one with a daylight shift of half an hour.
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "e2e_fixture.h"
#include "resource.h"

namespace e2e {
namespace {

struct ZoneCase {
    const char* name;
    const char* tz;             // the machine's zone: the ctest entry sets TZ
    LONG standardBias;          // minutes west of UTC in standard time, as Windows counts them
    const wchar_t* windowsZone;  // the same zone in the Windows zone data
    // Wine finds the Windows zone for TZ, so the machine's time is the zone's; where it does not
    // it makes a zone of its own, and only the machine's time is known.
    bool wineMapsZone;
};

// How gtest shows the case when it fails.
void PrintTo(const ZoneCase& c, std::ostream* out) { *out << c.name; }

// The oracle of the rows: the Windows zone data of this prefix, not the program's own rules.
struct City {
    const char* name;
    int timeId;
    int dayId;
    const wchar_t* windowsZone;
};
constexpr City kCities[] = {
    {"Los Angeles", IDC_LA_TIME, IDC_LA_DAY, L"Pacific Standard Time"},
    {"New York", IDC_NY_TIME, IDC_NY_DAY, L"Eastern Standard Time"},
    {"London", IDC_LONDON_TIME, IDC_LONDON_DAY, L"GMT Standard Time"},
    {"Berlin", IDC_BERLIN_TIME, IDC_BERLIN_DAY, L"W. Europe Standard Time"},
    {"Tokyo", IDC_TOKYO_TIME, IDC_TOKYO_DAY, L"Tokyo Standard Time"},
};

constexpr const char* kDays[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr const char* kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// 'HH:MM' with a leading zero of the hour as a space: '14:05', ' 9:05'.
std::string Clock(const SYSTEMTIME& t)
{
    char text[8];
    std::snprintf(text, sizeof text, "%2u:%02u", t.wHour, t.wMinute);
    return text;
}

// A row's time field: one space more when the hour has one digit.
std::string RowTime(const SYSTEMTIME& t)
{
    const std::string clock = Clock(t);
    return clock[0] == ' ' ? " " + clock : clock;
}

std::string UtcLine(const SYSTEMTIME& utc) { return "gmt  " + Clock(utc) + "  " + kDays[utc.wDayOfWeek]; }

// ' H:MM Ddd Mmm D' of the machine's local time.
std::string Title(const SYSTEMTIME& local)
{
    char text[32];
    std::snprintf(text, sizeof text, " %u:%02u %s %s %u", local.wHour, local.wMinute, kDays[local.wDayOfWeek],
                  kMonths[local.wMonth - 1], local.wDay);
    return text;
}

std::optional<SYSTEMTIME> ZoneTime(const wchar_t* windowsZone, const SYSTEMTIME& utc)
{
    DYNAMIC_TIME_ZONE_INFORMATION dynamic{};
    std::wcsncpy(dynamic.TimeZoneKeyName, windowsZone, std::size(dynamic.TimeZoneKeyName) - 1);
    TIME_ZONE_INFORMATION zone{};
    SYSTEMTIME local{};
    if (!::GetTimeZoneInformationForYear(utc.wYear, &dynamic, &zone) ||
        !::SystemTimeToTzSpecificLocalTime(&zone, &utc, &local)) {
        return std::nullopt;
    }
    return local;
}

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
            for (const City& city : kCities) {
                times.push_back(Text(ControlText(panel, city.timeId)));
                days.push_back(Text(ControlText(panel, city.dayId)));
            }
            SYSTEMTIME after{};
            ::GetSystemTime(&after);
            if (after.wMinute != utc.wMinute) {
                continue;
            }

            EXPECT_EQ(title, Title(local));
            const std::optional<SYSTEMTIME> zoneTime = ZoneTime(c.windowsZone, utc);
            ASSERT_TRUE(zoneTime) << "no Windows zone data for " << c.tz;
            if (c.wineMapsZone) {
                EXPECT_EQ(title, Title(*zoneTime)) << "the machine's time is not the zone's";
            } else if (Title(local) != Title(*zoneTime)) {
                std::printf("note: Wine runs the machine on%s, the zone's time is%s\n", Title(local).c_str(),
                            Title(*zoneTime).c_str());
            }
            EXPECT_EQ(utcLine, UtcLine(utc));
            for (size_t i = 0; i < std::size(kCities); ++i) {
                const std::optional<SYSTEMTIME> cityTime = ZoneTime(kCities[i].windowsZone, utc);
                ASSERT_TRUE(cityTime) << "no Windows zone data for " << kCities[i].name;
                EXPECT_EQ(times[i], RowTime(*cityTime)) << kCities[i].name;
                EXPECT_EQ(days[i], kDays[cityTime->wDayOfWeek]) << kCities[i].name;
            }
            return;
        }
        ADD_FAILURE() << "never read the panel within one minute";
    });
    EXPECT_EQ(status, std::optional<DWORD>(0));
    EXPECT_TRUE(m_stderr.empty()) << m_stderr.front().text;
}

INSTANTIATE_TEST_SUITE_P(Zone, MachineZoneTest,
                         testing::Values(ZoneCase{"LordHowe", "Australia/Lord_Howe", -630,
                                                  L"Lord Howe Standard Time", false},
                                         ZoneCase{"Chatham", "Pacific/Chatham", -765,
                                                  L"Chatham Islands Standard Time", true},
                                         ZoneCase{"StJohns", "America/St_Johns", 210,
                                                  L"Newfoundland Standard Time", true}),
                         [](const testing::TestParamInfo<ZoneCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace e2e
