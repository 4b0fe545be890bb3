// Is it a good time there, on the running panel: "Show working hours" off by default, then each
// row's band as a mark beside its time and in its name for a screen reader, stored as `hours`; a
// band that changes while the panel is open; the marker in the week before a row's clocks change
// with its tip's sentences; and "Next common working hour" by its key and its menu entry, from now
// and from a shift, and when there is none. Every expectation comes from Windows' own zone data
// of this prefix, at the instant the test reads the clock. The machine's zone is Berlin, chosen on
// purpose (the case's TZ, for the Wine session), so that the gap to here is known; the built-in
// cities keep Saturday and Sunday as their weekend.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "CalendarNames.h"
#include "RowControls.h"
#include "accessible_read.h"
#include "cities_support.h"
#include "e2e_fixture.h"
#include "expected_cities.h"
#include "inside_calls.h"
#include "resource.h"
#include "running_support.h"
#include "system_menu.h"
#include "zone_oracle.h"

namespace e2e {
namespace {

constexpr long long kMinutesPerDay = 1440;
constexpr const wchar_t* kHere = L"W. Europe Standard Time";

// The bands' marks as the rows show them, and their spoken names.
constexpr const char* kNight = "\xE2\x96\xA0";
constexpr const char* kWeekend = "\xE2\x96\xB2";
constexpr const char* kWork = "\xE2\x97\x8F";
constexpr const char* kOff = "\xE2\x96\xBC";
constexpr const char* kChangeMark = "\xE2\x86\x95 ";

long long OffsetAt(const wchar_t* zone, long long utcMinutes)
{
    return MinutesOf(*ZoneTime(zone, TimeOf(utcMinutes))) - utcMinutes;
}

struct Band {
    const char* mark;
    const char* name;
};

// The band of a built-in city (a Saturday-Sunday weekend) at a UTC minute, 9:00-17:00 the hours.
Band BandAt(const wchar_t* zone, long long utcMinutes)
{
    const SYSTEMTIME wall = TimeOf(utcMinutes + OffsetAt(zone, utcMinutes));
    const int minute = wall.wHour * 60 + wall.wMinute;
    if (minute >= 22 * 60 || minute < 7 * 60) {
        return {kNight, "night"};
    }
    if (wall.wDayOfWeek == 0 || wall.wDayOfWeek == 6) {
        return {kWeekend, "weekend"};
    }
    return minute >= 9 * 60 && minute < 17 * 60 ? Band{kWork, "working hours"} : Band{kOff, "outside working hours"};
}

// In UTF-16: the marks are beyond the ANSI code page.
std::string Text(HWND panel, int id) { return Narrow(WindowTextW(::GetDlgItem(panel, id)).value_or(L"")); }

std::string Trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// "20:07 ●" as the time field shows it, split into the time and its mark.
std::pair<std::string, std::string> SplitCue(const std::string& text)
{
    const size_t space = text.rfind(' ');
    return space == std::string::npos ? std::pair{text, std::string()}
                                      : std::pair{text.substr(0, space), text.substr(space + 1)};
}

bool HasAnyMark(const std::string& text)
{
    for (const char* mark : {kNight, kWeekend, kWork, kOff}) {
        if (text.find(mark) != std::string::npos) {
            return true;
        }
    }
    return false;
}

std::string AccessibleName(HWND field) { return ReadAccessible(field).value_or(AccessibleText{}).name; }

HWND Face(HWND panel) { return ::FindWindowExA(panel, nullptr, "TallimerWnd", nullptr); }
bool PostKey(HWND panel, WPARAM vk) { return Post(Face(panel), WM_KEYDOWN, vk, 1); }
bool PostCtrlWheel(HWND panel) { return Post(Face(panel), WM_MOUSEWHEEL, MAKEWPARAM(MK_CONTROL, WHEEL_DELTA), 0); }

// Every row's time field with the mark of its band at the shown instant (now + shift minutes), and
// named with it; the words of the failures otherwise. Read twice at most: a minute may turn.
std::vector<std::string> CueMismatches(HWND panel, long long shiftMinutes)
{
    std::vector<std::string> wrong;
    for (int attempt = 0; attempt < 2; ++attempt) {
        wrong.clear();
        const long long shown = MinutesOf(UtcNow()) + shiftMinutes;
        for (const expected::City& city : expected::kCities) {
            const Band band = BandAt(city.windowsZone, shown);
            const auto [time, mark] = SplitCue(Text(panel, city.timeId));
            const std::string name = AccessibleName(::GetDlgItem(panel, city.timeId));
            const std::string want = std::string(city.name) + ", time, " + Trimmed(time) + ", " + band.name;
            if (mark != band.mark || name != want) {
                wrong.push_back(std::string(city.name) + ": '" + mark + "' named '" + name + "', want '" + band.mark +
                                "' and '" + want + "'");
            }
        }
        if (wrong.empty()) {
            break;
        }
    }
    return wrong;
}

// The marks and names as CueMismatches wants them, within three seconds.
testing::AssertionResult CuesShow(HWND panel, long long shiftMinutes = 0)
{
    std::vector<std::string> wrong;
    if (WaitUntil([&] { return (wrong = CueMismatches(panel, shiftMinutes)).empty(); }, 3000)) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << shiftMinutes << " min ahead: " << testing::PrintToString(wrong);
}

using WorkingHoursTest = StoreTest;

TEST_F(WorkingHoursTest, OffByDefaultThenEachRowsCueAndNameAndStored)
{
    Program app;
    HWND panel = StartPanel(app);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(SystemMenuItem(panel, IDM_SHOW_WORKING_HOURS),
              (MenuItem{IDM_SHOW_WORKING_HOURS, "Show working &hours", false}));
    for (const expected::City& city : expected::kCities) {
        EXPECT_FALSE(HasAnyMark(Text(panel, city.timeId))) << city.name;
        EXPECT_EQ(AccessibleName(::GetDlgItem(panel, city.timeId)), std::string(city.name) + ", time");
    }
    RECT plain{};
    ::GetWindowRect(::GetDlgItem(panel, expected::kCities[0].timeId), &plain);

    ASSERT_TRUE(PostSysCommand(panel, IDM_SHOW_WORKING_HOURS));
    EXPECT_EQ(WaitForStore({{"hours", Dword(1)}}), (RegValues{{"hours", Dword(1)}}));
    EXPECT_TRUE(CuesShow(panel));
    EXPECT_TRUE(SystemMenuItem(panel, IDM_SHOW_WORKING_HOURS).value_or(MenuItem{}).checked);
    // The fields grew for the marks: each time with its mark is measured whole inside its field.
    RECT cued{};
    ::GetWindowRect(::GetDlgItem(panel, expected::kCities[0].timeId), &cued);
    EXPECT_GT(cued.right - cued.left, plain.right - plain.left);
    for (const expected::City& city : expected::kCities) {
        const std::optional<TextMeasure> measure = MeasureFromInside(::GetDlgItem(panel, city.timeId), {""});
        ASSERT_TRUE(measure.has_value()) << city.name;
        EXPECT_LE(measure->extents[0].cx, measure->room.right - measure->room.left) << city.name;
    }

    ASSERT_TRUE(PostSysCommand(panel, IDM_SHOW_WORKING_HOURS));
    EXPECT_EQ(WaitForStore({{"hours", Dword(0)}}), (RegValues{{"hours", Dword(0)}}));
    EXPECT_TRUE(WaitUntil(
        [&] {
            for (const expected::City& city : expected::kCities) {
                if (HasAnyMark(Text(panel, city.timeId)) ||
                    AccessibleName(::GetDlgItem(panel, city.timeId)) != std::string(city.name) + ", time") {
                    return false;
                }
            }
            return true;
        },
        3000));
    RECT again{};
    ::GetWindowRect(::GetDlgItem(panel, expected::kCities[0].timeId), &again);
    EXPECT_EQ(again.right - again.left, plain.right - plain.left) << "the fields as they were";
    ExpectNormalEnd(app);
}

TEST_F(WorkingHoursTest, StoredOnAndABandThatChangesWhileThePanelIsOpen)
{
    PrepareStore({{"hours", Dword(1)}});
    Program app;
    HWND panel = StartPanel(app);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(CuesShow(panel));
    // The first whole hour ahead at which Tokyo's band differs from now's, reached by Page Up.
    const long long now = MinutesOf(UtcNow());
    const char* before = BandAt(expected::kCities[4].windowsZone, now).mark;
    int hours = 1;
    while (hours < 24 && BandAt(expected::kCities[4].windowsZone, now + 60 * hours).mark == before) {
        ++hours;
    }
    ASSERT_LT(hours, 24);
    for (int i = 0; i < hours; ++i) {
        ASSERT_TRUE(PostKey(panel, VK_PRIOR));
    }
    EXPECT_TRUE(CuesShow(panel, 60LL * hours));
    EXPECT_NE(SplitCue(Text(panel, expected::kCities[4].timeId)).second, before);
    ExpectNormalEnd(app);
}

// The first change of a zone's offset after a UTC minute within 400 days, to the minute.
std::optional<long long> NextChange(const wchar_t* zone, long long utcMinutes)
{
    const long long offset = OffsetAt(zone, utcMinutes);
    long long low = utcMinutes;
    while (low < utcMinutes + 400 * kMinutesPerDay && OffsetAt(zone, low + 60) == offset) {
        low += 60;
    }
    if (low >= utcMinutes + 400 * kMinutesPerDay) {
        return std::nullopt;
    }
    long long high = low + 60;
    while (high - low > 1) {
        const long long mid = (low + high) / 2;
        (OffsetAt(zone, mid) == offset ? low : high) = mid;
    }
    return high;
}

long long DayNumber(const SYSTEMTIME& t)
{
    return MinutesOf(SYSTEMTIME{t.wYear, t.wMonth, 0, t.wDay, 0, 0, 0, 0}) / kMinutesPerDay;
}

std::string ShortDate(const SYSTEMTIME& t)
{
    return std::string(expected::kDays[t.wDayOfWeek]) + " " + std::to_string(t.wDay) + " " +
           expected::kMonths[t.wMonth - 1];
}

std::string Hours(long long minutes)
{
    const long long a = minutes < 0 ? -minutes : minutes;
    return std::to_string(a / 60) + (a == 60 ? " hour" : " hours");
}

// The shown instant in the week before Los Angeles' next change: now and that change, UTC minutes,
// and the whole days shifted to get there.
struct WeekBefore {
    long long now;
    long long change;
    long long days;
};

// Shifts the panel by whole days (Ctrl and the wheel, as a person does) to 3 to 4 days before the
// next change of Los Angeles' clocks (by Windows' data), and waits for the marker before its
// name; nothing when the panel did not get there.
std::optional<WeekBefore> ShowTheWeekBefore(HWND panel)
{
    const long long now = MinutesOf(UtcNow());
    const std::optional<long long> change = NextChange(expected::kCities[0].windowsZone, now);
    if (!change) {
        ADD_FAILURE() << "no change of Los Angeles' clocks within 400 days";
        return std::nullopt;
    }
    const long long days = (*change - now) / kMinutesPerDay - 3;
    if (days > 366) {
        return std::nullopt;
    }
    for (long long i = 0; i < days; ++i) {
        if (!PostCtrlWheel(panel)) {
            return std::nullopt;
        }
    }
    // "+65 days", "+65 Tage", "+65 日": the number of days, in any language.
    const std::string title = "+" + std::to_string(days) + " ";
    if (days > 0 && !WaitUntil([&] { return TitleOf(panel).rfind(title, 0) == 0; }, 5000)) {
        ADD_FAILURE() << "the title shows " << TitleOf(panel) << ", want " << title;
        return std::nullopt;
    }
    // The mark goes before the name, which its field may then show cut ("↕ Los Ang…"); the tip
    // then names the city whole.
    if (!WaitUntil([&] { return Text(panel, expected::kCities[0].nameId).rfind(kChangeMark, 0) == 0; }, 3000)) {
        ADD_FAILURE() << "no marker: " << Text(panel, expected::kCities[0].nameId);
        return std::nullopt;
    }
    return WeekBefore{now, *change, days};
}

TEST_F(WorkingHoursTest, TheMarkerInTheWeekBeforeARowsChangeAndTheGapSentence)
{
    Program app;
    HWND panel = StartPanel(app);
    ASSERT_NE(panel, nullptr);
    const wchar_t* la = expected::kCities[0].windowsZone;
    const std::optional<WeekBefore> week = ShowTheWeekBefore(panel);
    ASSERT_TRUE(week.has_value());
    const long long now = week->now;
    const std::optional<long long> change = week->change;
    const std::optional<long long> days = week->days;
    const std::string marked = Text(panel, expected::kCities[0].nameId);
    // The marker shows in every format: the 12-hour clock too.
    ASSERT_TRUE(PostSysCommand(panel, IDM_FORMAT_12_HOUR));
    ASSERT_TRUE(
        WaitUntil([&] { return Text(panel, expected::kCities[0].timeId).find('M') != std::string::npos; }, 3000));
    EXPECT_EQ(Text(panel, expected::kCities[0].nameId), marked);

    const long long shown = now + *days * kMinutesPerDay;
    const long long offset = OffsetAt(la, shown);
    const long long after = OffsetAt(la, *change);
    const SYSTEMTIME before = TimeOf(*change + offset);
    const long long daysThere = DayNumber(before) - DayNumber(TimeOf(shown + offset));
    const std::string when = daysThere == 1 ? "tomorrow" : "in " + std::to_string(daysThere) + " days";
    EXPECT_EQ(AccessibleName(::GetDlgItem(panel, expected::kCities[0].nameId)),
              "Los Angeles, city, clocks change " + when);
    char clock[16];
    std::snprintf(clock, sizeof clock, "%u:%02u", before.wHour, before.wMinute);
    const std::string soon = std::string("Clocks go ") + (after > offset ? "forward 1 hour " : "back 1 hour ") + when +
                             ", " + ShortDate(before) + " at " + clock;
    const std::optional<std::string> tip = TipTextFromInside(panel, ::GetDlgItem(panel, expected::kCities[0].nameId));
    ASSERT_TRUE(tip.has_value());
    EXPECT_EQ(tip->rfind(marked == std::string(kChangeMark) + "Los Angeles" ? "Built-in rule"
                                                                            : "Los Angeles\r\nBuilt-in rule",
                         0),
              0u)
        << *tip;
    EXPECT_NE(tip->find("\r\n" + soon), std::string::npos) << *tip << "\nwant " << soon;
    // Here, in Berlin, the clocks change on other days: the gap moves at Los Angeles' change,
    // unless Berlin's own comes first within the week.
    const std::optional<long long> hereChange = NextChange(kHere, shown);
    if (!hereChange || *hereChange > *change) {
        const long long gapNow = offset - OffsetAt(kHere, shown);
        const long long gapAfter = after - OffsetAt(kHere, *change);
        const std::string gap = "From " + ShortDate(TimeOf(*change + OffsetAt(kHere, *change))) + ": " +
                                Hours(gapAfter) + " behind here, now " +
                                std::to_string((gapNow < 0 ? -gapNow : gapNow) / 60);
        EXPECT_NE(tip->find("\r\n" + gap), std::string::npos) << *tip << "\nwant " << gap;
    }
    // Tokyo never changes: no marker.
    EXPECT_EQ(Text(panel, expected::kCities[4].nameId), "Tokyo");
    // Back to now, weeks before the change: the marker goes.
    ASSERT_TRUE(PostKey(panel, VK_HOME));
    if (*days > 7) {
        EXPECT_TRUE(WaitUntil([&] { return Text(panel, expected::kCities[0].nameId) == "Los Angeles"; }, 3000))
            << Text(panel, expected::kCities[0].nameId);
    }
    ExpectNormalEnd(app);
}

// Whether a pixel is one of two colours or a blend of them (a glyph's smoothed edge), to the
// screen's rounding: no third colour in it.
bool BlendOf(const Rgb& pixel, const Rgb& a, const Rgb& b)
{
    const int span[3] = {b.red - a.red, b.green - a.green, b.blue - a.blue};
    const int off[3] = {pixel.red - a.red, pixel.green - a.green, pixel.blue - a.blue};
    int widest = 0;
    for (int i = 1; i < 3; ++i) {
        if (std::abs(span[i]) > std::abs(span[widest])) {
            widest = i;
        }
    }
    if (span[widest] == 0) {
        return pixel == a;
    }
    const double t = static_cast<double>(off[widest]) / span[widest];
    if (t < -0.02 || t > 1.02) {
        return false;
    }
    for (int i = 0; i < 3; ++i) {
        if (std::abs(off[i] - t * span[i]) > 3.0) {
            return false;
        }
    }
    return true;
}

// The screen under part of a field's text room, from `from` to `to` pixels of its width (client
// coordinates), its whole height.
std::vector<Rgb> RoomPixels(HWND field, const RECT& room, LONG from, LONG to)
{
    const RECT client = ClientRectOnScreen(field);
    return CaptureScreen({client.left + from, client.top + room.top, client.left + to, client.top + room.bottom});
}

struct LookCase {
    const char* name;
    DWORD radio;
    Rgb background;     // the scheme's; high contrast's is the system's window colour
    bool highContrast;  // on, announced to the panel as the system does
};

void PrintTo(const LookCase& c, std::ostream* out) { *out << c.name; }

// Twelve rows two hours apart, Los Angeles first: at any instant some are at night, some at work
// and some outside it, and within a week some are in their weekend by day.
const std::vector<StoredRow> kAroundTheWorld = {
    {"Los Angeles", "Pacific Standard Time"},
    {"Honolulu", "Hawaiian Standard Time"},
    {"Chicago", "Central Standard Time"},
    {"La Paz", "SA Western Standard Time"},
    {"UTC-2", "UTC-02"},
    {"UTC", "UTC"},
    {"Johannesburg", "South Africa Standard Time"},
    {"Dubai", "Arabian Standard Time"},
    {"Almaty", "Central Asia Standard Time"},
    {"Beijing", "China Standard Time"},
    {"Port Moresby", "West Pacific Standard Time"},
    {"UTC+12", "UTC+12"},
};

// The bands' marks after the times and the change marker before a name, on the screen in each of
// the four schemes and in high contrast: every mark drawn with ink that stands out from the
// background by 4.5:1 at least (WCAG 2's least for text), and in high contrast every pixel of
// each field in the system's window text colour, its window colour, or a smoothed edge between
// the two. Each of the four marks is seen on a week of days; the marks are read from the pixels
// whatever the font set and the display size.
class WorkingHoursLookTest : public StoreTestWithParam<LookCase> {};

TEST_P(WorkingHoursLookTest, MarksReadOnTheBackgroundAndTakeOnlyTheSystemsColoursInHighContrast)
{
    const LookCase& c = GetParam();
    PrepareStore({{"hours", Dword(1)}, {"radio", Dword(c.radio)}});
    ASSERT_TRUE(PrepareCities(StoredCityRows(kAroundTheWorld)));
    const Rgb background = c.highContrast ? SystemColour(COLOR_WINDOW) : c.background;
    const Rgb ink = SystemColour(COLOR_WINDOWTEXT);
    if (c.highContrast) {
        ASSERT_NE(background, c.background) << "the prefix's window colour must differ from the scheme's";
    }
    Program app;
    HWND panel = StartPanel(app);
    ASSERT_NE(panel, nullptr);
    if (c.highContrast) {
        ASSERT_TRUE(SetHighContrastInside(panel, true));
    }
    // Los Angeles' change, as the first row is: its marker.
    const std::optional<WeekBefore> week = ShowTheWeekBefore(panel);
    ASSERT_TRUE(week.has_value());
    const std::optional<long long> days = week->days;

    // A field's mark: after the time of a right-aligned time field, before the name of a
    // left-aligned name field.
    const auto expectReadable = [&](HWND field, const std::string& glyph, bool trailing) {
        const std::optional<TextMeasure> measure = MeasureFromInside(field, {glyph});
        ASSERT_TRUE(measure.has_value());
        const RECT& room = measure->room;
        const LONG width = measure->extents[0].cx;
        ASSERT_GT(width, 0);
        const std::vector<Rgb> pixels = trailing ? RoomPixels(field, room, room.right - width, room.right)
                                                 : RoomPixels(field, room, room.left, room.left + width);
        ASSERT_FALSE(pixels.empty());
        const Rgb core = InkOn(pixels, background);
        EXPECT_GE(Contrast(core, background), 4.5) << "ink " << core << " on " << background;
        if (c.highContrast) {
            EXPECT_EQ(core, ink) << "the glyph's core in the window text colour";
            const std::vector<Rgb> all = CaptureScreen(WindowRect(field));
            const auto stray =
                std::find_if(all.begin(), all.end(), [&](const Rgb& p) { return !BlendOf(p, background, ink); });
            EXPECT_TRUE(stray == all.end()) << "a pixel " << *stray << " outside " << background << " and " << ink;
        }
    };
    BringToTop(panel);
    ASSERT_TRUE(ShowsColour(PanelBackgroundPoints(panel), background));
    {
        HWND name = ::GetDlgItem(panel, RowControlsOf(0).nNameId);
        SCOPED_TRACE("the change marker, '" + Narrow(WindowTextW(name).value_or(L"")) + "'");
        expectReadable(name, Trimmed(kChangeMark), false);
    }
    std::set<std::string> seen;
    for (int day = 0; day < 7; ++day) {
        if (day > 0) {
            ASSERT_TRUE(PostCtrlWheel(panel));
            // The same hour of the next day: the marks follow the day.
            const std::string title = "+" + std::to_string(std::max(*days, 0LL) + day) + " ";
            ASSERT_TRUE(WaitUntil([&] { return TitleOf(panel).rfind(title, 0) == 0; }, 3000)) << TitleOf(panel);
            BringToTop(panel);
        }
        for (size_t row = 0; row < kAroundTheWorld.size(); ++row) {
            HWND time = ::GetDlgItem(panel, RowControlsOf(row).nTimeId);
            const std::string text = Narrow(WindowTextW(time).value_or(L""));
            SCOPED_TRACE(std::string(kAroundTheWorld[row].name) + " '" + text + "' on day " + std::to_string(day));
            const std::string mark = SplitCue(text).second;
            ASSERT_TRUE(HasAnyMark(mark));
            seen.insert(mark);
            expectReadable(time, mark, true);
        }
    }
    EXPECT_EQ(seen, (std::set<std::string>{kNight, kWeekend, kWork, kOff})) << "every mark seen in the week";
    if (c.highContrast) {
        ASSERT_TRUE(SetHighContrastInside(panel, false));
    }
    ExpectNormalEnd(app);
}

INSTANTIATE_TEST_SUITE_P(Schemes, WorkingHoursLookTest,
                         testing::Values(LookCase{"GreyOnBlack", 1, kBlack, false},
                                         LookCase{"BlackOnGrey", 2, kGrey, false},
                                         LookCase{"BlackOnCreme", 3, kCream, false},
                                         LookCase{"BlackOnWhite", 4, kWhite, false},
                                         LookCase{"HighContrastOverGreyOnBlack", 1, kBlack, true}),
                         CaseName{});

struct LanguageSearch {
    LANGID wanted;
    bool found;
};

BOOL CALLBACK FindLanguage(HMODULE, LPCWSTR, LPCWSTR, WORD language, LONG_PTR param)
{
    auto* search = reinterpret_cast<LanguageSearch*>(param);
    search->found = search->found || language == search->wanted;
    return TRUE;
}

// A text of the program's string table in one language, read from the exe's own resources, as
// UTF-8; empty when the exe has no block of texts in exactly that language.
std::string ExeText(UINT id, LANGID language)
{
    static const HMODULE exe = ::LoadLibraryExW(Widen(TallimerPath()).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (!exe) {
        return {};
    }
    // Sixteen counted strings a block. FindResourceEx answers with another language's block where
    // the one asked for is missing: the block's own languages are asked first.
    const LPCWSTR block = MAKEINTRESOURCEW(id / 16 + 1);
    LanguageSearch search{language, false};
    ::EnumResourceLanguagesW(exe, MAKEINTRESOURCEW(6), block, FindLanguage, reinterpret_cast<LONG_PTR>(&search));
    HRSRC found = search.found ? ::FindResourceExW(exe, MAKEINTRESOURCEW(6), block, language) : nullptr;
    const wchar_t* p = found ? static_cast<const wchar_t*>(::LockResource(::LoadResource(exe, found))) : nullptr;
    if (!p) {
        return {};
    }
    for (UINT i = 0; i < id % 16; ++i) {
        p += 1 + *p;
    }
    return Narrow(std::wstring(p + 1, *p));
}

// The n-th of a text's parts separated by '|'.
std::string Part(const std::string& list, size_t n)
{
    size_t begin = 0;
    for (size_t i = 0; i < n && begin != std::string::npos; ++i) {
        begin = list.find('|', begin);
        begin = begin == std::string::npos ? begin : begin + 1;
    }
    if (begin == std::string::npos) {
        return {};
    }
    const size_t end = list.find('|', begin);
    return list.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
}

// %1 to %9 replaced by the arguments, in whatever order the language writes them.
std::string Formatted(const std::string& text, const std::vector<std::string>& args)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const size_t n = static_cast<size_t>(text[i + 1] - '1');
            out += n < args.size() ? args[n] : std::string();
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The tips in the user's language: German or Japanese, each chosen on purpose by its ctest
// entry's LANG, which Wine makes the user's interface language. Each sentence is the program's
// own text of that language, formatted here with CLDR's plural rule of the language (German:
// one for 1, other otherwise; Japanese: a single form).
class TipLanguage {
public:
    explicit TipLanguage(LANGID id)
        : m_id(id), m_code(PRIMARYLANGID(id) == LANG_JAPANESE ? "ja"
                           : PRIMARYLANGID(id) == LANG_GERMAN ? "de"
                                                              : "en")
    {
    }
    std::string Text(UINT id) const { return ExeText(id, m_id); }
    std::string Counted(UINT id, long long n) const
    {
        const std::string forms = Text(id);
        const size_t form = PRIMARYLANGID(m_id) == LANG_JAPANESE || forms.find('|') == std::string::npos ? 0
                            : n == 1                                                                     ? 0
                                                                                                         : 1;
        return Formatted(Part(forms, form), {std::to_string(n)});
    }
    std::string Span(long long minutes) const
    {
        const long long h = minutes / 60;
        const long long m = minutes % 60;
        if (m == 0) {
            return Counted(IDS_HOURS, h);
        }
        if (h == 0) {
            return Counted(IDS_MINUTES, m);
        }
        return Formatted(Text(IDS_HOURS_MINUTES), {Counted(IDS_HOURS, h), Counted(IDS_MINUTES, m)});
    }
    std::string FromHere(long long gap) const
    {
        return gap == 0 ? Part(Text(IDS_FROM_HERE), 2)
                        : Formatted(Part(Text(IDS_FROM_HERE), gap > 0 ? 0 : 1), {Span(gap < 0 ? -gap : gap)});
    }
    std::string ShortDate(const SYSTEMTIME& t) const
    {
        return Formatted(Text(IDS_SHORT_DATE), {std::string(DateWeekday(t.wDayOfWeek, m_code)), std::to_string(t.wDay),
                                                std::string(DateMonth(t.wMonth - 1, m_code))});
    }
    std::string When(long long days) const
    {
        return days <= 1 ? Part(Text(IDS_WHEN), static_cast<size_t>(days < 0 ? 0 : days))
                         : Formatted(Part(Text(IDS_WHEN), 2), {Counted(IDS_DAYS, days)});
    }
    std::string WorkingDays() const
    {
        return Formatted(Text(IDS_DAY_RANGE),
                         {std::string(WeekdayName(1, m_code)), std::string(WeekdayName(5, m_code))});
    }

private:
    LANGID m_id;
    std::string m_code;  // ISO 639, as the weekdays' and months' names are found by
};

using TipLanguageTest = StoreTest;

TEST_F(TipLanguageTest, EachRowsTipSaysFromHereItsHoursAndTheChangeInTheUsersLanguage)
{
    // The language this case's LANG made the user's, and the exe's texts in it, not English's.
    const LANGID ui = ::GetUserDefaultUILanguage();
    ASSERT_TRUE(PRIMARYLANGID(ui) == LANG_GERMAN || PRIMARYLANGID(ui) == LANG_JAPANESE)
        << "run under LANG=de_DE.UTF-8 or ja_JP.UTF-8, not " << std::hex << ui;
    const TipLanguage words(MAKELANGID(PRIMARYLANGID(ui), SUBLANG_DEFAULT));
    const TipLanguage english(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US));
    ASSERT_FALSE(words.Text(IDS_FROM_HERE).empty());
    ASSERT_NE(words.Text(IDS_FROM_HERE), english.Text(IDS_FROM_HERE));

    PrepareStore({{"hours", Dword(1)}});
    // The tip is asked for as the pointer would, so the pointer must not rest on the panel.
    ASSERT_TRUE(::SetCursorPos(0, PrimaryScreenSize().height - 1));
    Program app;
    HWND panel = StartPanel(app);
    ASSERT_NE(panel, nullptr);
    const std::optional<WeekBefore> week = ShowTheWeekBefore(panel);
    ASSERT_TRUE(week.has_value());
    const long long shift = std::max(week->days, 0LL) * kMinutesPerDay;

    const std::string hours = Formatted(words.Text(IDS_TIP_WORKING_HOURS), {"9:00", "17:00", words.WorkingDays()});
    for (size_t row = 0; row < std::size(expected::kCities); ++row) {
        const expected::City& city = expected::kCities[row];
        SCOPED_TRACE(city.name);
        // Read and worked out twice at most: a minute may turn a band in between.
        std::optional<std::string> tip;
        std::vector<std::string> missing;
        for (int attempt = 0; attempt < 2; ++attempt) {
            const long long shown = MinutesOf(UtcNow()) + shift;
            const long long offset = OffsetAt(city.windowsZone, shown);
            const Band band = BandAt(city.windowsZone, shown);
            const size_t bandIndex = band.mark == kNight ? 0 : band.mark == kWeekend ? 1 : band.mark == kWork ? 2 : 3;
            std::vector<std::string> lines = {
                words.FromHere(offset - OffsetAt(kHere, shown)),
                Formatted(words.Text(IDS_TIP_BAND), {Part(words.Text(IDS_BANDS), bandIndex)}),
                hours,
            };
            if (row == 0) {
                const long long after = OffsetAt(city.windowsZone, week->change);
                const SYSTEMTIME before = TimeOf(week->change + offset);
                char clock[16];
                std::snprintf(clock, sizeof clock, "%u:%02u", before.wHour, before.wMinute);
                lines.push_back(Formatted(Part(words.Text(IDS_CHANGE_SOON), after > offset ? 0 : 1),
                                          {words.Span(after > offset ? after - offset : offset - after),
                                           words.When(DayNumber(before) - DayNumber(TimeOf(shown + offset))),
                                           words.ShortDate(before), clock}));
            }
            tip = TipTextFromInside(panel, ::GetDlgItem(panel, city.nameId));
            missing.clear();
            for (const std::string& line : lines) {
                ASSERT_FALSE(line.empty()) << "a text missing from the exe in this language";
                if (!tip || tip->find("\r\n" + line) == std::string::npos) {
                    missing.push_back(line);
                }
            }
            if (missing.empty()) {
                break;
            }
        }
        ASSERT_TRUE(tip.has_value());
        EXPECT_TRUE(missing.empty()) << *tip << "\nwants the lines " << testing::PrintToString(missing);
    }
    ExpectNormalEnd(app);
}

// Rows whose working days meet: Europe's three zones at work together from 8:00 to 15:00 UTC in
// summer, 9:00 to 16:00 in winter, on weekdays.
const std::vector<StoredRow> kEurope = {{"Paris", "Romance Standard Time"},
                                        {"London", "GMT Standard Time"},
                                        {"Berlin", "W. Europe Standard Time"},
                                        {"Dublin", "GMT Standard Time"},
                                        {"Madrid", "Romance Standard Time"}};

bool AllAtWork(HWND panel)
{
    for (const expected::City& city : expected::kCities) {
        if (SplitCue(Text(panel, city.timeId)).second != kWork) {
            return false;
        }
    }
    return true;
}

TEST_F(WorkingHoursTest, NextCommonHourByItsKeyAndItsEntryFromNowAndFromAShift)
{
    PrepareStore({{"hours", Dword(1)}});
    ASSERT_TRUE(PrepareCities(CityValues(kEurope)));
    Program app;
    HWND panel = StartPanel(app);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(SystemMenuItem(panel, IDM_NEXT_COMMON_HOUR),
              (MenuItem{IDM_NEXT_COMMON_HOUR, "N&ext common working hour", false}));
    // F3 from now: shifted, to a quarter hour at which every row is at work.
    ASSERT_TRUE(PostKey(panel, VK_F3));
    EXPECT_TRUE(WaitUntil([&] { return TitleOf(panel).rfind("+", 0) == 0 && AllAtWork(panel); }, 3000))
        << TitleOf(panel) << " " << Text(panel, expected::kCities[0].timeId) << " "
        << Text(panel, expected::kCities[1].timeId);
    const std::string first = TitleOf(panel);
    // The menu entry from there: the next such period, a day later at least (each day's one period).
    ASSERT_TRUE(PostSysCommand(panel, IDM_NEXT_COMMON_HOUR));
    EXPECT_TRUE(WaitUntil([&] { return TitleOf(panel).find(" day") != std::string::npos && AllAtWork(panel); }, 3000))
        << first << " then " << TitleOf(panel);
    // The usual returns to now: Home.
    ASSERT_TRUE(PostKey(panel, VK_HOME));
    EXPECT_TRUE(WaitUntil([&] { return TitleOf(panel).rfind(" ", 0) == 0; }, 3000)) << TitleOf(panel);
    // From a shift a day ahead: again every row at work, more than a day ahead of now.
    ASSERT_TRUE(PostCtrlWheel(panel));
    ASSERT_TRUE(WaitUntil([&] { return TitleOf(panel).rfind("+1 day ", 0) == 0; }, 3000)) << TitleOf(panel);
    ASSERT_TRUE(PostSysCommand(panel, IDM_NEXT_COMMON_HOUR));
    EXPECT_TRUE(WaitUntil([&] { return TitleOf(panel).find(" day") != std::string::npos && AllAtWork(panel); }, 3000))
        << TitleOf(panel);
    ExpectNormalEnd(app);
}

TEST_F(WorkingHoursTest, WithoutACommonHourNothingMovesAndTheTitleSaysSoForThreeSeconds)
{
    // Los Angeles and Tokyo never work at the same time.
    Program app;
    HWND panel = StartPanel(app);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(PostKey(panel, VK_F3));
    ASSERT_TRUE(WaitUntil([&] { return TitleOf(panel) == "No common working hour in the next 14 days"; }, 3000))
        << TitleOf(panel);
    // Still there after two seconds, gone after four; the title at now again, unshifted.
    ::Sleep(2000);
    EXPECT_EQ(TitleOf(panel), "No common working hour in the next 14 days");
    EXPECT_TRUE(WaitUntil([&] { return TitleOf(panel).rfind(" ", 0) == 0; }, 2500)) << TitleOf(panel);
    // By the menu entry from a shift: the same, and the shift stays.
    ASSERT_TRUE(PostCtrlWheel(panel));
    ASSERT_TRUE(WaitUntil([&] { return TitleOf(panel).rfind("+1 day ", 0) == 0; }, 3000)) << TitleOf(panel);
    ASSERT_TRUE(PostSysCommand(panel, IDM_NEXT_COMMON_HOUR));
    ASSERT_TRUE(WaitUntil([&] { return TitleOf(panel) == "No common working hour in the next 14 days"; }, 3000))
        << TitleOf(panel);
    EXPECT_TRUE(WaitUntil([&] { return TitleOf(panel).rfind("+1 day ", 0) == 0; }, 5000)) << TitleOf(panel);
    ExpectNormalEnd(app);
}

// At 144 and 192 DPI (and, through the tiers, with either font set) each time with its mark is
// measured whole inside its field, and a name with the change mark fits or is cut with its ellipsis.
class WorkingHoursAtDpiTest : public AtDpiTest<int> {
protected:
    int Dpi() const override { return GetParam(); }
};

TEST_P(WorkingHoursAtDpiTest, EachTimeWithItsMarkFitsItsField)
{
    PrepareStore({{"hours", Dword(1)}});
    Program app;
    HWND panel = StartPanel(app);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(CuesShow(panel));
    // The widest time of the format with each mark, and the field's own text.
    std::vector<std::string> texts{""};
    for (const char* mark : {kNight, kWeekend, kWork, kOff}) {
        texts.push_back(std::string("22:58 ") + mark);
    }
    for (const expected::City& city : expected::kCities) {
        const std::optional<TextMeasure> measure = MeasureFromInside(::GetDlgItem(panel, city.timeId), texts);
        ASSERT_TRUE(measure.has_value()) << city.name;
        for (size_t i = 0; i < texts.size(); ++i) {
            EXPECT_LE(measure->extents[i].cx, measure->room.right - measure->room.left)
                << city.name << " '" << (texts[i].empty() ? Text(panel, city.timeId) : texts[i]) << "' at "
                << GetParam();
        }
    }
    ExpectNormalEnd(app);
}

INSTANTIATE_TEST_SUITE_P(Usual, WorkingHoursAtDpiTest, testing::Values(144), testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(High, WorkingHoursAtDpiTest, testing::Values(192), testing::PrintToStringParamName());

}  // namespace
}  // namespace e2e
