// The rows' three formats (Config "format": 22 the first look, 23 the 12-hour clock, 24 the
// user's language and region) in the locale the run names (tools/test runs this driver's entry
// under LANG=de_DE.UTF-8, ja_JP.UTF-8 and en_US.UTF-8; Wine takes the user's locale from it), at
// 96 and 144 DPI on a 1024 x 768 display: every row shows its zone's time as the format writes
// it, the title as the format keeps it, and every text the format can write fits its field in the
// field's own font. A format chosen in the system menu is stored and shown at once, the fields laid
// out again; back at the first look every text and the panel's size are as at the start.
#include <gtest/gtest.h>

#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "cities_support.h"
#include "e2e_fixture.h"
#include "expected_cities.h"
#include "inside_calls.h"
#include "panel_checks.h"
#include "resource.h"
#include "zone_oracle.h"

namespace e2e {
namespace {

constexpr ScreenSize kUsualDisplay{1024, 768};

std::string FromWide(const wchar_t* text, int length)
{
    return length > 0 ? Narrow(std::wstring(text, static_cast<size_t>(length - 1))) : std::string("<refused>");
}

// What the system writes in the user's language and region: the oracle of the locale's format.
std::string LocaleTime(const SYSTEMTIME& t)
{
    wchar_t text[80] = {};
    return FromWide(text, ::GetTimeFormatEx(LOCALE_NAME_USER_DEFAULT, TIME_NOSECONDS, &t, nullptr, text, 80));
}

std::string LocaleDate(const SYSTEMTIME& t, DWORD flags, const wchar_t* picture)
{
    wchar_t text[80] = {};
    return FromWide(text, ::GetDateFormatEx(LOCALE_NAME_USER_DEFAULT, flags, &t, picture, text, 80, nullptr));
}

// '8:07 PM', '12:00 AM': written out here, apart from the program's own.
std::string TwelveHourText(int hour, int minute)
{
    char text[16];
    std::snprintf(text, sizeof text, "%d:%02d %s", hour % 12 == 0 ? 12 : hour % 12, minute, hour < 12 ? "AM" : "PM");
    return text;
}

SYSTEMTIME WallAt(int hour, int minute, int weekday)
{
    // 4 to 10 January 2026 run from Sunday to Saturday.
    SYSTEMTIME t{};
    t.wYear = 2026;
    t.wMonth = 1;
    t.wDay = static_cast<WORD>(4 + weekday);
    t.wDayOfWeek = static_cast<WORD>(weekday);
    t.wHour = static_cast<WORD>(hour);
    t.wMinute = static_cast<WORD>(minute);
    return t;
}

struct FormatCase {
    int code;
    const char* name;
};

constexpr FormatCase kFormats[] = {{22, "TwentyFourHour"}, {23, "TwelveHour"}, {24, "Locale"}};

// The row texts a format writes for a wall time.
std::pair<std::string, std::string> RowTexts(int code, const SYSTEMTIME& t)
{
    switch (code) {
    case 23:
        return {TwelveHourText(t.wHour, t.wMinute), DayText(t)};
    case 24:
        return {LocaleTime(t), LocaleDate(t, 0, L"ddd")};
    default:
        return {RowTimeText(t), DayText(t)};
    }
}

// Every text a format's time field can show over a day: each hour at :00 and every minute of
// the hours whose texts are widest in digits (10, 12 and 22 o'clock, AM and PM alike).
std::vector<std::string> TimeTexts(int code)
{
    std::vector<std::string> texts;
    for (int hour = 0; hour < 24; ++hour) {
        texts.push_back(RowTexts(code, WallAt(hour, 0, 0)).first);
    }
    for (const int hour : {10, 12, 22}) {
        for (int minute = 0; minute < 60; ++minute) {
            texts.push_back(RowTexts(code, WallAt(hour, minute, 0)).first);
        }
    }
    return texts;
}

std::vector<std::string> DayTexts(int code)
{
    std::vector<std::string> texts;
    for (int weekday = 0; weekday < 7; ++weekday) {
        texts.push_back(RowTexts(code, WallAt(12, 0, weekday)).second);
    }
    return texts;
}

// Whether every text fits the room the control gives text, measured inside the program in the
// control's own font; lists those that do not.
testing::AssertionResult AllFitIn(HWND panel, int id, const std::vector<std::string>& texts)
{
    std::ostringstream misfits;
    for (size_t from = 0; from < texts.size(); from += kMaxTextsMeasured) {
        const std::vector<std::string> part(texts.begin() + static_cast<std::ptrdiff_t>(from),
                                            texts.begin() + static_cast<std::ptrdiff_t>(
                                                                std::min(texts.size(), from + kMaxTextsMeasured)));
        const std::optional<TextMeasure> measure = MeasureFromInside(::GetDlgItem(panel, id), part);
        if (!measure) {
            return testing::AssertionFailure() << "control " << id << " could not be measured";
        }
        const SIZE room = SizeOf(measure->room);
        for (size_t i = 0; i < part.size(); ++i) {
            if (measure->extents[i].cx > room.cx || measure->extents[i].cy > room.cy) {
                misfits << " \"" << part[i] << "\" " << measure->extents[i].cx << " of " << room.cx << ";";
            }
        }
    }
    if (misfits.str().empty()) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "control " << id << " too small for" << misfits.str();
}

// The title as the format keeps it, for the machine's time now; the 12-hour clock keeps the
// first look's title.
std::string ExpectedTitle(int code, const SYSTEMTIME& local)
{
    if (code == 24) {
        return " " + LocaleTime(local) + " " + LocaleDate(local, 0, L"ddd") + " " +
               LocaleDate(local, DATE_SHORTDATE, nullptr);
    }
    return TitleText(local);
}

// Reads the title and expects it, retried over a minute's turn.
void ExpectTitle(HWND panel, int code)
{
    std::string title;
    std::string expected;
    WaitUntil(
        [&] {
            expected = ExpectedTitle(code, MachineTime(UtcNow()));
            title = Narrow(WindowTextW(panel).value_or(L"<no answer>"));
            return title == expected;
        },
        3000, 100);
    EXPECT_EQ(title, expected);
}

void ExpectFormatShown(HWND panel, int code)
{
    const std::vector<std::string> mismatches = WaitForRows(
        panel, BuiltInRows(), 3000, [code](const SYSTEMTIME& wall) { return RowTexts(code, wall); });
    EXPECT_TRUE(mismatches.empty()) << testing::PrintToString(mismatches);
    ExpectTitle(panel, code);
    const std::vector<std::string> times = TimeTexts(code);
    const std::vector<std::string> days = DayTexts(code);
    for (const expected::City& city : expected::kCities) {
        SCOPED_TRACE(city.name);
        EXPECT_TRUE(AllFitIn(panel, city.nameId, {""}));
        EXPECT_TRUE(AllFitIn(panel, city.timeId, times));
        EXPECT_TRUE(AllFitIn(panel, city.dayId, days));
    }
}

class FormatLookTest : public StoreTestWithParam<std::tuple<int, FormatCase>> {
protected:
    void SetUp() override
    {
        if (PrimaryScreenSize() != kUsualDisplay) {
            GTEST_SKIP() << "the formats are looked at on a " << kUsualDisplay << " display";
        }
        StoreTest::SetUp();
        m_setting = std::make_unique<DpiSetting>(static_cast<DWORD>(std::get<0>(GetParam())));
        ASSERT_TRUE(m_setting->Applied());
        wchar_t locale[LOCALE_NAME_MAX_LENGTH] = {};
        ::GetUserDefaultLocaleName(locale, LOCALE_NAME_MAX_LENGTH);
        std::cout << "User locale " << Narrow(locale) << ": 20:07 is '" << LocaleTime(WallAt(20, 7, 5)) << "' on '"
                  << LocaleDate(WallAt(20, 7, 5), 0, L"ddd") << "'\n";
    }
    void TearDown() override
    {
        m_setting.reset();
        StoreTest::TearDown();
    }

    int Code() const { return std::get<1>(GetParam()).code; }

    std::unique_ptr<DpiSetting> m_setting;
};

TEST_P(FormatLookTest, StoredFormatShowsInEveryRowAndTheTitleAndFitsItsFields)
{
    PrepareStore({{"format", Dword(Code())}});
    const std::optional<DWORD> status = RunPanel([&](HWND panel) { ExpectFormatShown(panel, Code()); });
    EXPECT_EQ(status, std::optional<DWORD>(0));
    // Showing a format writes nothing of it (the exit stores the place, as always).
    const std::optional<RegValues> stored = ReadStore();
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->at("format"), Dword(Code()));
}

TEST_P(FormatLookTest, ChosenInTheMenuItShowsAtOnceIsStoredAndTheFirstLookComesBackWhole)
{
    Program app;
    HWND panel = StartPanel(app);
    ASSERT_NE(panel, nullptr);
    ExpectFormatShown(panel, 22);
    const std::vector<ShownRow> firstRows = ReadRows(panel);
    const SIZE firstSize = SizeOf(WindowRect(panel));
    const unsigned commands[] = {IDM_FORMAT_24_HOUR, IDM_FORMAT_12_HOUR, IDM_FORMAT_LOCALE};

    ASSERT_TRUE(PostSysCommand(panel, commands[Code() - 22]));
    EXPECT_EQ(WaitForStore({{"format", Dword(Code())}}), (RegValues{{"format", Dword(Code())}}));
    ExpectFormatShown(panel, Code());

    ASSERT_TRUE(PostSysCommand(panel, IDM_FORMAT_24_HOUR));
    EXPECT_EQ(WaitForStore({{"format", Dword(22)}}), (RegValues{{"format", Dword(22)}}));
    ExpectFormatShown(panel, 22);
    const SIZE size = SizeOf(WindowRect(panel));
    EXPECT_EQ(size.cx, firstSize.cx);
    EXPECT_EQ(size.cy, firstSize.cy);
    // The same minute's rows, byte for byte; a minute's turn between the readings reads again.
    std::vector<ShownRow> rows;
    WaitUntil([&] { return (rows = ReadRows(panel)) == firstRows; }, 1000, 50);
    if (rows != firstRows) {
        EXPECT_TRUE(WaitForRows(panel, BuiltInRows(), 3000).empty());
    }
    ExpectNormalEnd(app);
}

INSTANTIATE_TEST_SUITE_P(Usual, FormatLookTest, testing::Combine(testing::Values(96, 144), testing::ValuesIn(kFormats)),
                         [](const testing::TestParamInfo<std::tuple<int, FormatCase>>& info) {
                             return std::string(std::get<1>(info.param).name) + "At" +
                                    std::to_string(std::get<0>(info.param));
                         });

}  // namespace
}  // namespace e2e
