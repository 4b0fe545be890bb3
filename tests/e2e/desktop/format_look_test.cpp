// The rows' three formats (Config "format": 22 the first look, 23 the 12-hour clock, 24 the
// user's language and region) in the locale the run names (tools/test runs this driver's entry
// under LANG=de_DE.UTF-8, ja_JP.UTF-8 and en_US.UTF-8; Wine takes the user's locale from it), at
// 96 and 144 DPI on a 1024 x 768 display: every row shows its zone's time as the format writes
// it, the title as the format keeps it, and every text the format can write fits its field in the
// field's own font. A format chosen in the system menu is stored and shown at once, the fields laid
// out again; back at the first look every text and the panel's size are as at the start. A change
// of the user's region under the running clock shows at once in the user's own format, and
// nowhere in the first look. The rows' weekdays and built-in names are in the run's language.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "CalendarNames.h"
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

// The language of the run's locale, which Windows' user-interface language and so the program's
// words follow (LANG: "de_DE.UTF-8" is German); English for any the cases do not name.
// The title's date and the 12-hour time in a language, their forms written out here apart from
// the program's; the weekdays and months are the program's one source of them (CalendarNames,
// CLDR's names, which the unit tests pin).
std::string TwelveHourText(int hour, int minute);
std::string EnglishDate(const SYSTEMTIME& t)
{
    return std::string(expected::kDays[t.wDayOfWeek % 7]) + " " + expected::kMonths[(t.wMonth + 11) % 12] + " " +
           std::to_string(t.wDay);
}
std::string GermanDate(const SYSTEMTIME& t)
{
    return std::string(DateWeekday(t.wDayOfWeek, "de")) + ", " + std::to_string(t.wDay) + ". " +
           std::string(DateMonth(t.wMonth - 1, "de"));
}
std::string JapaneseDate(const SYSTEMTIME& t)
{
    return std::to_string(t.wMonth) + "\u6708" + std::to_string(t.wDay) + "\u65e5(" +
           std::string(DateWeekday(t.wDayOfWeek, "ja")) + ")";
}
// '午後8:07', '午前0:05': the half of the day first, the hours counted from 0.
std::string JapaneseTwelveHour(int hour, int minute)
{
    char text[8];
    std::snprintf(text, sizeof text, "%d:%02d", hour % 12, minute);
    return std::string(hour < 12 ? "\u5348\u524d" : "\u5348\u5f8c") + text;
}

struct RunLanguage {
    const char* code;
    std::array<const char*, 5> names;                   // the built-in cities
    std::string (*titleDate)(const SYSTEMTIME& local);  // with the 24- and 12-hour clocks
    std::string (*twelveHour)(int hour, int minute);    // the 12-hour clock's rows
};
constexpr RunLanguage kRunLanguages[] = {
    {"de", {"Los Angeles", "New York", "London", "Berlin", "Tokio"}, &GermanDate, &TwelveHourText},
    {"ja",
     {"\u30ed\u30b5\u30f3\u30bc\u30eb\u30b9", "\u30cb\u30e5\u30fc\u30e8\u30fc\u30af", "\u30ed\u30f3\u30c9\u30f3",
      "\u30d9\u30eb\u30ea\u30f3", "\u6771\u4eac"},
     &JapaneseDate,
     &JapaneseTwelveHour},
    {"en", {"Los Angeles", "New York", "London", "Berlin", "Tokyo"}, &EnglishDate, &TwelveHourText},
};

const RunLanguage& LanguageOfRun()
{
    const char* lang = std::getenv("LANG");
    const std::string code = lang ? std::string(lang).substr(0, 2) : std::string();
    for (const RunLanguage& language : kRunLanguages) {
        if (code == language.code) {
            return language;
        }
    }
    return kRunLanguages[std::size(kRunLanguages) - 1];
}

// The rows' weekday with the 24- and 12-hour clocks.
std::string RunDay(const SYSTEMTIME& t) { return std::string(WeekdayAbbreviation(t.wDayOfWeek, LanguageOfRun().code)); }

// The built-in rows by their names in the run's language.
std::vector<ExpectedRow> RunRows()
{
    std::vector<ExpectedRow> rows = BuiltInRows();
    for (size_t i = 0; i < rows.size() && i < LanguageOfRun().names.size(); ++i) {
        rows[i].name = Widen(LanguageOfRun().names[i]);
    }
    return rows;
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
        return {LanguageOfRun().twelveHour(t.wHour, t.wMinute), RunDay(t)};
    case 24:
        return {LocaleTime(t), LocaleDate(t, 0, L"ddd")};
    default:
        return {RowTimeText(t), RunDay(t)};
    }
}

// Every text a time field can show over a day: each hour at :00 and every minute of the hours
// whose texts are widest in digits (10, 12 and 22 o'clock, AM and PM alike).
std::vector<std::string> TimeTexts(const RowTextsOf& textsOf)
{
    std::vector<std::string> texts;
    for (int hour = 0; hour < 24; ++hour) {
        texts.push_back(textsOf(WallAt(hour, 0, 0)).first);
    }
    for (const int hour : {10, 12, 22}) {
        for (int minute = 0; minute < 60; ++minute) {
            texts.push_back(textsOf(WallAt(hour, minute, 0)).first);
        }
    }
    return texts;
}

std::vector<std::string> DayTexts(const RowTextsOf& textsOf)
{
    std::vector<std::string> texts;
    for (int weekday = 0; weekday < 7; ++weekday) {
        texts.push_back(textsOf(WallAt(12, 0, weekday)).second);
    }
    return texts;
}

// Whether every text fits the room the control gives text, measured inside the program in the
// control's own font; lists those that do not.
testing::AssertionResult AllFitIn(HWND panel, int id, const std::vector<std::string>& texts)
{
    std::ostringstream misfits;
    for (size_t from = 0; from < texts.size(); from += kMaxTextsMeasured) {
        const std::vector<std::string> part(
            texts.begin() + static_cast<std::ptrdiff_t>(from),
            texts.begin() + static_cast<std::ptrdiff_t>(std::min(texts.size(), from + kMaxTextsMeasured)));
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
// first look's title, its date in the run's language.
std::string ExpectedTitle(int code, const SYSTEMTIME& local)
{
    if (code == 24) {
        return " " + LocaleTime(local) + " " + LocaleDate(local, 0, L"ddd") + " " +
               LocaleDate(local, DATE_SHORTDATE, nullptr);
    }
    char time[16];
    std::snprintf(time, sizeof time, " %d:%02d ", local.wHour, local.wMinute);
    return time + LanguageOfRun().titleDate(local);
}

// What the panel shows in a look: the rows' texts for a zone's wall time, the title for the
// machine's.
struct Look {
    RowTextsOf rows;
    std::function<std::string(const SYSTEMTIME& local)> title;
};

Look FormatLook(int code)
{
    return {[code](const SYSTEMTIME& wall) { return RowTexts(code, wall); },
            [code](const SYSTEMTIME& local) { return ExpectedTitle(code, local); }};
}

// Reads the title and expects it, retried over a minute's turn.
void ExpectTitle(HWND panel, const Look& look)
{
    std::string title;
    std::string expected;
    WaitUntil(
        [&] {
            expected = look.title(MachineTime(UtcNow()));
            title = Narrow(WindowTextW(panel).value_or(L"<no answer>"));
            return title == expected;
        },
        3000, 100);
    EXPECT_EQ(title, expected);
}

// Every row and the title show the look.
void ExpectTexts(HWND panel, const Look& look)
{
    const std::vector<std::string> mismatches = WaitForRows(panel, RunRows(), 3000, look.rows);
    EXPECT_TRUE(mismatches.empty()) << testing::PrintToString(mismatches);
    ExpectTitle(panel, look);
}

// Every row and the title show the look, and every text it can write fits its field.
void ExpectShown(HWND panel, const Look& look)
{
    ExpectTexts(panel, look);
    const std::vector<std::string> times = TimeTexts(look.rows);
    const std::vector<std::string> days = DayTexts(look.rows);
    for (const expected::City& city : expected::kCities) {
        SCOPED_TRACE(city.name);
        EXPECT_TRUE(AllFitIn(panel, city.nameId, {""}));
        EXPECT_TRUE(AllFitIn(panel, city.timeId, times));
        EXPECT_TRUE(AllFitIn(panel, city.dayId, days));
    }
}

void ExpectFormatShown(HWND panel, int code) { ExpectShown(panel, FormatLook(code)); }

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
        EXPECT_TRUE(WaitForRows(panel, RunRows(), 3000, FormatLook(22).rows).empty());
    }
    ExpectNormalEnd(app);
}

// The default look's face colours (a dark blue dial, its edge and rim blended with the creme, and
// shifted the rim of the creme dial), and the special mode's orange fill and green hands, traded
// while shifted: none of them is the panel's creme or its black text, nor a grey of the text's
// smoothing.
constexpr Rgb kDefaultFaceColours[] = {{0, 0, 128}, {128, 128, 183}, {127, 127, 183}, {208, 90, 45}, {24, 180, 17}};

bool IsFaceColour(const Rgb& colour)
{
    return std::find(std::begin(kDefaultFaceColours), std::end(kDefaultFaceColours), colour) !=
           std::end(kDefaultFaceColours);
}

// The pixels of the panel's client area outside the face's rectangle (all of it when the panel
// has no face) that show a colour of the face: what a stale face leaves. Empty once none does.
std::vector<POINT> FacePixelsOutsideTheFace(HWND panel, bool bFace)
{
    const RECT client = ClientRectOnScreen(panel);
    RECT face{};
    if (bFace) {
        face = WindowRect(::GetDlgItem(panel, IDC_FACE_AREA));
    }
    const std::vector<Rgb> pixels = CaptureScreen(client);
    std::vector<POINT> stale;
    const LONG width = client.right - client.left;
    if (width <= 0) {
        ADD_FAILURE() << "the panel has no client area: " << client;
        return stale;
    }
    size_t nInside = 0;
    for (size_t i = 0; i < pixels.size(); ++i) {
        const POINT at{client.left + static_cast<LONG>(i) % width, client.top + static_cast<LONG>(i) / width};
        if (!IsFaceColour(pixels[i])) {
            continue;
        }
        if (::PtInRect(&face, at)) {
            ++nInside;
        } else {
            stale.push_back(at);
        }
    }
    // A face that shows none of its colours where it stands would make the check say nothing.
    EXPECT_TRUE(pixels.size() == static_cast<size_t>(width * (client.bottom - client.top)))
        << "the screen was not read";
    if (bFace) {
        EXPECT_GT(nInside, 100u) << "the face shows none of its colours";
    }
    return stale;
}

// Waits a while for a clean screen (a stale face stays for good), then expects it.
void ExpectNoStaleFace(HWND panel, bool bFace = true)
{
    BringToTop(panel);
    std::vector<POINT> stale;
    WaitUntil([&] { return (stale = FacePixelsOutsideTheFace(panel, bFace)).empty(); }, 1500, 100);
    ASSERT_TRUE(stale.empty()) << stale.size() << " pixels of the face outside it, the first at " << stale[0].x << ","
                               << stale[0].y << " (client " << ClientRectOnScreen(panel) << ")";
}

INSTANTIATE_TEST_SUITE_P(Usual, FormatLookTest, testing::Combine(testing::Values(96, 144), testing::ValuesIn(kFormats)),
                         [](const testing::TestParamInfo<std::tuple<int, FormatCase>>& info) {
                             return std::string(std::get<1>(info.param).name) + "At" +
                                    std::to_string(std::get<0>(info.param));
                         });

// The face after each change of the format, at each DPI the panel is looked at (96 and 144 on the
// usual display, 192 on a 2560 x 1600 one) in each of its analog modes; an entry of its own, so
// that no driver run starts more panels than the looks above already do.
class FaceAfterChangeTest : public AtDpiOnItsDisplayTest {};

// A format chosen as a user chooses it: a click on the system menu's entry, or Alt+Space and the
// entry's access key.
struct FormatChoice {
    int code;
    bool bKeys;
};

TEST_P(FaceAfterChangeTest, EachFormatChoiceLeavesNoPixelOfAnOldFaceNowOrShifted)
{
    // Every format from the menu and from the keys, each back to the 24-hour clock, at now; then
    // shifted, where the face swaps its colours (the dial creme, the hands dark blue).
    const FormatChoice atNow[] = {{23, false}, {22, true}, {24, true}, {22, false}};
    const FormatChoice shifted[] = {{23, true}, {24, false}, {22, true}};
    const unsigned commands[] = {IDM_FORMAT_24_HOUR, IDM_FORMAT_12_HOUR, IDM_FORMAT_LOCALE};
    const WORD accessKeys[] = {'2', '1', 'L'};
    // No seconds, show seconds, special.
    for (const int mode : {13, 14, 16}) {
        SCOPED_TRACE(testing::Message() << "show " << mode);
        // A fresh store: the last panel's exit stored its place.
        PrepareStore({{"show", Dword(mode)}});
        Program app;
        HWND panel = StartPanel(app);
        ASSERT_NE(panel, nullptr);
        ExpectTexts(panel, FormatLook(22));
        ExpectNoStaleFace(panel);
        for (const bool bShifted : {false, true}) {
            SCOPED_TRACE(bShifted ? "shifted" : "at now");
            if (bShifted) {
                ASSERT_TRUE(PressKey(panel, VK_PRIOR,
                                     [&] { return Narrow(WindowTextW(panel).value_or(L"")).rfind("+1:00 ", 0) == 0; }));
            }
            for (const FormatChoice& choice : bShifted
                                                  ? std::vector<FormatChoice>(std::begin(shifted), std::end(shifted))
                                                  : std::vector<FormatChoice>(std::begin(atNow), std::end(atNow))) {
                SCOPED_TRACE(testing::Message() << choice.code << (choice.bKeys ? " from the keys" : " from the menu"));
                if (choice.bKeys) {
                    BringToTop(panel, 0);
                    ASSERT_TRUE(ChooseFromSystemMenu(app, accessKeys[choice.code - 22])) << "no system menu";
                } else {
                    ASSERT_TRUE(PostSysCommand(panel, commands[choice.code - 22]));
                }
                ASSERT_EQ(WaitForStore({{"show", Dword(mode)}, {"format", Dword(choice.code)}}),
                          (RegValues{{"show", Dword(mode)}, {"format", Dword(choice.code)}}));
                // The texts only: whether they fit is the looks' own check above.
                if (!bShifted) {
                    ExpectTexts(panel, FormatLook(choice.code));
                }
                ExpectNoStaleFace(panel);
            }
        }
        ExpectNormalEnd(app);
    }
}

TEST_P(FaceAfterChangeTest, UnknownShowCodeIsNoneWholly)
{
    for (const int show : {0, 17, 0x7fffffff}) {
        SCOPED_TRACE(show);
        PrepareStore({{"show", Dword(show)}});
        const std::optional<DWORD> status = RunPanel([&](HWND panel) {
            ExpectTexts(panel, FormatLook(22));
            // Narrowed as "none" narrows it, and not a pixel of a face anywhere in it.
            ExpectNoStaleFace(panel, false);
        });
        EXPECT_EQ(status, std::optional<DWORD>(0));
    }
}

INSTANTIATE_TEST_SUITE_P(Usual, FaceAfterChangeTest, testing::Values(96, 144),
                         [](const testing::TestParamInfo<int>& info) { return "At" + std::to_string(info.param); });
INSTANTIATE_TEST_SUITE_P(High, FaceAfterChangeTest, testing::Values(192),
                         [](const testing::TestParamInfo<int>& info) { return "At" + std::to_string(info.param); });

// ---- A change of the user's region under the running clock

// The pictures the change sets: a time that none of the tests' locales writes and wider than
// any of their own, so that the fields must grow for it, and an ISO date.
const RegionPictures kChangedPictures{"HH' h 'mm' min'", "HH' h 'mm' min'", "yyyy-MM-dd"};

// Their texts, written out here: '20 h 07 min', '2026-01-09'.
std::string ChangedTime(const SYSTEMTIME& t)
{
    char text[16];
    std::snprintf(text, sizeof text, "%02d h %02d min", t.wHour, t.wMinute);
    return text;
}

std::string ChangedDate(const SYSTEMTIME& t)
{
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", t.wYear, t.wMonth, t.wDay);
    return text;
}

// The user's own format after the change; the weekday names are the locale's as before.
Look ChangedLook()
{
    return {[](const SYSTEMTIME& wall) {
                return std::pair{ChangedTime(wall), LocaleDate(wall, 0, L"ddd")};
            },
            [](const SYSTEMTIME& local) {
                return " " + ChangedTime(local) + " " + LocaleDate(local, 0, L"ddd") + " " + ChangedDate(local);
            }};
}

// HKCU\Control Panel\International as it was, for putting back: the program's SetLocaleInfoW
// writes it, and every program started in the prefix afterwards would read the change.
class InternationalValues {
public:
    InternationalValues() { m_read = ReadAll(m_values); }

    bool Read() const { return m_read; }

    // Every value as it was read, and none beside them; false when that could not be done.
    bool PutBack() const
    {
        Values now;
        if (!m_read || !ReadAll(now)) {
            return false;
        }
        HKEY key = nullptr;
        if (::RegOpenKeyExW(HKEY_CURRENT_USER, kKey, 0, KEY_SET_VALUE, &key) != ERROR_SUCCESS) {
            return false;
        }
        bool back = true;
        for (const auto& [name, value] : now) {
            if (!m_values.contains(name)) {
                back = ::RegDeleteValueW(key, name.c_str()) == ERROR_SUCCESS && back;
            }
        }
        for (const auto& [name, value] : m_values) {
            const auto found = now.find(name);
            if (found == now.end() || !(found->second == value)) {
                back = ::RegSetValueExW(key, name.c_str(), 0, value.type, value.bytes.data(),
                                        static_cast<DWORD>(value.bytes.size())) == ERROR_SUCCESS &&
                       back;
            }
        }
        ::RegCloseKey(key);
        return back;
    }

private:
    using Values = std::map<std::wstring, RegValue>;
    static constexpr wchar_t kKey[] = L"Control Panel\\International";

    static bool ReadAll(Values& values)
    {
        HKEY key = nullptr;
        if (::RegOpenKeyExW(HKEY_CURRENT_USER, kKey, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) {
            return false;
        }
        LONG result = ERROR_SUCCESS;
        for (DWORD i = 0; result == ERROR_SUCCESS; ++i) {
            wchar_t name[256] = {};
            DWORD nameLength = 256;
            DWORD type = REG_NONE;
            BYTE data[1024] = {};
            DWORD size = sizeof data;
            result = ::RegEnumValueW(key, i, name, &nameLength, nullptr, &type, data, &size);
            if (result == ERROR_SUCCESS) {
                values[name] = RegValue{type, std::vector<std::uint8_t>(data, data + size)};
            }
        }
        ::RegCloseKey(key);
        return result == ERROR_NO_MORE_ITEMS;
    }

    Values m_values;
    bool m_read = false;
};

// What the panel shows in its texts: every row and the title.
struct PanelTexts {
    std::vector<ShownRow> rows;
    std::wstring title;
};

PanelTexts ReadTexts(HWND panel) { return {ReadRows(panel), WindowTextW(panel).value_or(L"<no answer>")}; }

void Print(const char* when, const PanelTexts& texts)
{
    std::cout << when << ": title '" << Narrow(texts.title) << "', times";
    for (const ShownRow& row : texts.rows) {
        std::cout << " '" << Narrow(row.time) << "'";
    }
    std::cout << "\n";
}

// The user's region changed under the running clock: the time, short time and short date
// pictures set inside the program and announced as Windows announces them (inside_probe.h says
// why not from outside), then put back. The environment is chosen: tools/test runs the entry
// under LANG=de_DE.UTF-8, whose own pictures ("HH:mm:ss", "d.M.yyyy") write no text the changed
// ones write, at 96 DPI (any display holds the panel there), under each font set (the layout
// checks' "fonts" label), for the fields must hold the wider texts in either.
class RegionChangeTest : public StoreTest {
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        m_dpi = std::make_unique<DpiSetting>(96);
        ASSERT_TRUE(m_dpi->Applied());
        ASSERT_TRUE(m_international.Read());
        // The driver's own texts of the user's format are read once here, before any change: its
        // process, like the program's, keeps the values it read first.
        const SYSTEMTIME sample = WallAt(20, 7, 5);
        std::cout << "User's own format: '" << LocaleTime(sample) << "' on '"
                  << LocaleDate(sample, DATE_SHORTDATE, nullptr) << "'\n";
        ASSERT_NE(LocaleTime(sample), ChangedTime(sample));
        ASSERT_NE(LocaleDate(sample, DATE_SHORTDATE, nullptr), ChangedDate(sample));
    }
    void TearDown() override
    {
        // The program has ended: nothing writes the values any more.
        EXPECT_TRUE(m_international.PutBack()) << "HKCU\\Control Panel\\International could not be put back";
        m_dpi.reset();
        StoreTest::TearDown();
    }

    InternationalValues m_international;
    std::unique_ptr<DpiSetting> m_dpi;
};

TEST_F(RegionChangeTest, UsersOwnFormatFollowsInEveryRowAndTheTitleAndFitsItsFields)
{
    PrepareStore({{"format", Dword(24)}});
    Program app;
    HWND panel = StartPanel(app);
    ASSERT_NE(panel, nullptr);
    ExpectShown(panel, FormatLook(24));
    Print("Before", ReadTexts(panel));

    const std::optional<RegionPictures> own = ChangeRegionInside(panel, kChangedPictures);
    ASSERT_TRUE(own.has_value()) << "the program's process did not take the pictures";
    ExpectShown(panel, ChangedLook());
    Print("After", ReadTexts(panel));

    // Put back, the user's own look comes back whole.
    EXPECT_EQ(ChangeRegionInside(panel, *own), std::optional<RegionPictures>(kChangedPictures));
    ExpectShown(panel, FormatLook(24));
    ExpectNormalEnd(app);
}

TEST_F(RegionChangeTest, FirstLookStaysAsItWas)
{
    Program app;
    HWND panel = StartPanel(app);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(WaitForRows(panel, RunRows(), 3000, FormatLook(22).rows).empty());
    // Both readings inside one minute, clear of the panel's update at its turn.
    ASSERT_TRUE(WaitUntil(
        [] {
            const SYSTEMTIME now = UtcNow();
            return now.wSecond >= 2 && now.wSecond <= 50;
        },
        15000, 100));
    const SYSTEMTIME at = UtcNow();
    const PanelTexts before = ReadTexts(panel);
    const RECT place = WindowRect(panel);

    const std::optional<RegionPictures> own = ChangeRegionInside(panel, kChangedPictures);
    ASSERT_TRUE(own.has_value()) << "the program's process did not take the pictures";
    // The panel has handled the change when the probe's message returns.
    const PanelTexts after = ReadTexts(panel);
    ASSERT_TRUE(SameMinute(at, UtcNow())) << "a minute turned between the readings";
    EXPECT_EQ(after.rows, before.rows);
    EXPECT_EQ(after.title, before.title);
    EXPECT_EQ(WindowRect(panel), place);

    EXPECT_EQ(ChangeRegionInside(panel, *own), std::optional<RegionPictures>(kChangedPictures));
    ExpectNormalEnd(app);
}

}  // namespace
}  // namespace e2e
