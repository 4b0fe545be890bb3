// What the panel shows as it opens: the city names, each city's time and weekday and the hidden
// UTC line as the Windows zone data give them at that minute, the machine's local time in the
// title whatever TZ the program was handed, and the face in its default colours.
#include <map>
#include <string>

#include "dial_pixels.h"
#include "e2e_fixture.h"
#include "panel_frame.h"
#include "resource.h"
#include "zone_oracle.h"

namespace e2e {
namespace {

SYSTEMTIME Utc(WORD year, WORD month, WORD day, WORD hour, WORD minute)
{
    SYSTEMTIME t{};
    t.wYear = year;
    t.wMonth = month;
    t.wDay = day;
    t.wHour = hour;
    t.wMinute = minute;
    return t;
}

struct RowText {
    const char* time;
    const char* day;
};

struct OracleCase {
    SYSTEMTIME utc;
    const char* utcLine;
    RowText rows[5];  // Los Angeles, New York, London, Berlin, Tokyo
};

// The oracle itself, on instants whose texts are known: the rows would be compared with nothing
// if the prefix's zone data were missing or read as UTC.
TEST(ZoneOracleTest, ZoneDataGiveTheKnownTextsOfTheCities)
{
    const OracleCase cases[] = {
        {Utc(2005, 7, 1, 12, 0),
         "gmt  12:00  Fri",
         {{"  5:00", "Fri"}, {"  8:00", "Fri"}, {"13:00", "Fri"}, {"14:00", "Fri"}, {"21:00", "Fri"}}},
        {Utc(2005, 10, 30, 15, 0),
         "gmt  15:00  Sun",
         {{"  7:00", "Sun"}, {"10:00", "Sun"}, {"15:00", "Sun"}, {"16:00", "Sun"}, {"  0:00", "Mon"}}},
        {Utc(2005, 4, 3, 9, 59),
         "gmt   9:59  Sun",
         {{"  1:59", "Sun"}, {"  5:59", "Sun"}, {"10:59", "Sun"}, {"11:59", "Sun"}, {"18:59", "Sun"}}},
        // The United States rules since 2007: daylight time from the second Sunday of March.
        {Utc(2026, 3, 8, 10, 0),
         "gmt  10:00  Sun",
         {{"  3:00", "Sun"}, {"  6:00", "Sun"}, {"10:00", "Sun"}, {"11:00", "Sun"}, {"19:00", "Sun"}}},
        {Utc(2026, 12, 31, 23, 30),
         "gmt  23:30  Thu",
         {{"15:30", "Thu"}, {"18:30", "Thu"}, {"23:30", "Thu"}, {"  0:30", "Fri"}, {"  8:30", "Fri"}}},
    };
    for (const OracleCase& c : cases) {
        EXPECT_EQ(UtcLineText(c.utc), c.utcLine);
        for (size_t i = 0; i < 5; ++i) {
            const std::optional<SYSTEMTIME> city = ZoneTime(expected::kCities[i].windowsZone, c.utc);
            ASSERT_TRUE(city) << expected::kCities[i].name;
            EXPECT_EQ(RowTimeText(*city), c.rows[i].time) << expected::kCities[i].name << " at " << Stamp(c.utc);
            EXPECT_EQ(DayText(*city), c.rows[i].day) << expected::kCities[i].name << " at " << Stamp(c.utc);
        }
    }
    EXPECT_EQ(TitleText(Utc(2005, 10, 3, 9, 5)), " 9:05 Mon Oct 3");
    EXPECT_EQ(TitleText(Utc(2026, 12, 22, 13, 0)), " 13:00 Tue Dec 22");
    EXPECT_EQ(TitleText(ShiftedTime(Utc(2026, 12, 31, 23, 30), 345)), " 5:15 Fri Jan 1");
}

// Every text of the panel that an update writes, and whether "Local" stays hidden.
struct Shown {
    std::map<int, std::optional<std::string>> controls;
    std::optional<std::string> title;
    bool localVisible = true;

    std::optional<std::string> Text(int id) const
    {
        const auto found = controls.find(id);
        return found == controls.end() ? std::nullopt : found->second;
    }
};

Shown ReadShown(HWND panel)
{
    Shown shown;
    for (const expected::City& row : expected::kCities) {
        for (const int id : {row.nameId, row.timeId, row.dayId}) {
            shown.controls[id] = ControlText(panel, id);
        }
    }
    shown.controls[IDC_GMT_LINE] = ControlText(panel, IDC_GMT_LINE);
    shown.controls[IDC_LOCAL_LABEL] = ControlText(panel, IDC_LOCAL_LABEL);
    shown.title = WindowText(panel);
    HWND local = ::GetDlgItem(panel, IDC_LOCAL_LABEL);
    shown.localVisible = local && Visible(local);
    return shown;
}

// The TZ the program finds in its environment, and the clock its title must then show.
struct TzCase {
    const char* name;
    std::optional<std::string> tz;
    // Minutes east of UTC for a TZ that the C runtime reads itself; nothing: the machine's zone.
    std::optional<int> runtimeOffset;
};

// How gtest shows the case when it fails.
void PrintTo(const TzCase& c, std::ostream* out) { *out << c.name; }

class FirstDisplayTest : public StoreTestWithParam<TzCase> {};

TEST_P(FirstDisplayTest, TextsAreThoseOfTheMinuteItOpened)
{
    const TzCase& c = GetParam();
    // The texts are those of the minute the panel opened: a minute that ends while the program
    // starts or is read leaves nothing to compare, so that start is tried again.
    Shown shown;
    SYSTEMTIME utc{};
    bool oneMinute = false;
    for (int attempt = 0; attempt < 3 && !oneMinute; ++attempt) {
        ClearStore();
        const SYSTEMTIME before = UtcNow();
        SYSTEMTIME after{};
        const std::optional<DWORD> status = RunPanel(
            [&](HWND panel) {
                shown = ReadShown(panel);
                after = UtcNow();
            },
            StartOptions{c.tz, ""});
        ASSERT_EQ(status, std::optional<DWORD>(0));
        oneMinute = SameMinute(before, after);
        utc = before;
    }
    ASSERT_TRUE(oneMinute) << "three starts in a row crossed a minute";
    EXPECT_TRUE(m_stderr.empty());

    for (const expected::City& row : expected::kCities) {
        EXPECT_EQ(shown.Text(row.nameId), std::optional<std::string>(row.name));
        const std::optional<SYSTEMTIME> city = ZoneTime(row.windowsZone, utc);
        ASSERT_TRUE(city) << row.name;
        const std::string when = std::string(row.name) + " at " + Stamp(utc) + " UTC";
        EXPECT_EQ(shown.Text(row.timeId), std::optional(RowTimeText(*city))) << when;
        EXPECT_EQ(shown.Text(row.dayId), std::optional(DayText(*city))) << when;
    }
    EXPECT_EQ(shown.Text(IDC_GMT_LINE), std::optional(UtcLineText(utc)));
    EXPECT_EQ(shown.Text(IDC_LOCAL_LABEL), std::optional<std::string>("Local"));
    EXPECT_FALSE(shown.localVisible);

    const SYSTEMTIME local = c.runtimeOffset ? ShiftedTime(utc, *c.runtimeOffset) : MachineTime(utc);
    EXPECT_EQ(shown.title, std::optional(TitleText(local))) << "at " << Stamp(utc) << " UTC";
}

// Wine hands every program the host's TZ in its own form, which the C runtime cannot read; a
// value in the runtime's own form is the user's choice and is kept.
INSTANTIATE_TEST_SUITE_P(Cases, FirstDisplayTest,
                         testing::Values(TzCase{"NoTz", std::nullopt, std::nullopt},
                                         TzCase{"LinuxBerlin", "Europe/Berlin", std::nullopt},
                                         TzCase{"LinuxNewYork", "America/New_York", std::nullopt},
                                         TzCase{"RuntimeJapan", "JST-9", 9 * 60},
                                         TzCase{"RuntimeNepal", "NPT-5:45", 5 * 60 + 45}),
                         CaseName{});

struct FaceCase {
    const char* name;
    RegValues store;
    DialColours dial;
};

// How gtest shows the case when it fails.
void PrintTo(const FaceCase& c, std::ostream* out) { *out << c.name; }

class FaceColourTest : public StoreTestWithParam<FaceCase> {};

TEST_P(FaceColourTest, DialShowsItsFaceHandsAndRim)
{
    const FaceCase& c = GetParam();
    PrepareStore(c.store);
    const std::optional<DWORD> status = RunPanel([&](HWND panel) {
        BringToTop(panel);
        HWND face = FaceWindow(panel);
        ASSERT_NE(face, nullptr);
        const DialReading reading = WaitForDial(face, c.dial);
        EXPECT_TRUE(ShowsDial(reading, c.dial)) << reading;
        // The reading tells the dials apart: a black face is not the default one.
        if (!(c.dial.face == kDefaultDial.face)) {
            EXPECT_FALSE(ShowsDial(reading, kDefaultDial)) << reading;
        }
    });
    EXPECT_EQ(status, std::optional<DWORD>(0));
}

INSTANTIATE_TEST_SUITE_P(Cases, FaceColourTest,
                         testing::Values(FaceCase{"DefaultSettings", {}, kDefaultDial},
                                         // Black face, cream hands, cream window: edge and rim are both half of each.
                                         FaceCase{"BlackFace",
                                                  {{"face", Dword(5)}},
                                                  {{0, 0, 0}, {255, 255, 238}, {127, 127, 119}, {127, 127, 119}}}),
                         CaseName{});

}  // namespace
}  // namespace e2e
