// What a row's tooltip says, read from inside the program as its tooltip would be told: the
// full name when the row cuts it, the zone or the built-in rule, the UTC offset and the date at
// the shown instant, how far it is from here and the date there, and the next clock change, all
// against Windows' own zone data of this prefix.
#include <cstdio>
#include <functional>
#include <optional>
#include <string>

#include "cities_support.h"
#include "e2e_fixture.h"
#include "expected_cities.h"
#include "inside_calls.h"
#include "resource.h"
#include "running_support.h"
#include "zone_oracle.h"

namespace e2e {
namespace {

using expected::kDays;
using expected::kMonths;
constexpr long long kMinutesPerDay = 1440;

// Minutes east of UTC in a Windows zone at a UTC minute, by the oracle.
std::optional<long long> Offset(const wchar_t* zone, long long utcMinutes)
{
    const std::optional<SYSTEMTIME> local = ZoneTime(zone, TimeOf(utcMinutes));
    if (!local) {
        return std::nullopt;
    }
    return MinutesOf(*local) - utcMinutes;
}

std::string Date(const SYSTEMTIME& t)
{
    char text[32];
    std::snprintf(text, sizeof text, "%s %u %s %u", kDays[t.wDayOfWeek], t.wDay, kMonths[t.wMonth - 1], t.wYear);
    return text;
}

std::string OffsetText(long long minutes)
{
    const long long a = minutes < 0 ? -minutes : minutes;
    char text[16];
    std::snprintf(text, sizeof text, "%02lld:%02lld", a / 60, a % 60);
    return std::string("UTC") + (minutes < 0 ? "\xE2\x88\x92" : "+") + text;
}

// Minutes east of UTC on the machine's own clock at a UTC minute, by Windows' reading of it.
long long LocalOffset(long long utcMinutes)
{
    const SYSTEMTIME utc = TimeOf(utcMinutes);
    SYSTEMTIME local{};
    ::SystemTimeToTzSpecificLocalTime(nullptr, &utc, &local);
    return MinutesOf(local) - utcMinutes;
}

// "3 hours 30 minutes", "1 hour", "45 minutes".
std::string Span(long long minutes)
{
    const long long h = minutes / 60;
    const long long m = minutes % 60;
    std::string text;
    if (h > 0) {
        text = std::to_string(h) + (h == 1 ? " hour" : " hours");
    }
    if (m > 0) {
        text += (text.empty() ? "" : " ") + std::to_string(m) + (m == 1 ? " minute" : " minutes");
    }
    return text;
}

std::string FromHere(long long minutes)
{
    return minutes == 0 ? "Same time as here"
                        : Span(minutes < 0 ? -minutes : minutes) + (minutes > 0 ? " ahead of here" : " behind here");
}

std::string ShortDate(const SYSTEMTIME& t)
{
    return std::string(kDays[t.wDayOfWeek]) + " " + std::to_string(t.wDay) + " " + kMonths[t.wMonth - 1];
}

long long DayNumber(const SYSTEMTIME& t)
{
    return MinutesOf(SYSTEMTIME{t.wYear, t.wMonth, 0, t.wDay, 0, 0, 0, 0}) / kMinutesPerDay;
}

// The first change of offset after a UTC minute within 400 days, found day by day and then to the
// minute; nullopt without one.
std::optional<long long> NextChange(const wchar_t* zone, long long utcMinutes)
{
    const long long offset = *Offset(zone, utcMinutes);
    long long day = utcMinutes;
    while (day < utcMinutes + 400 * kMinutesPerDay && Offset(zone, day + kMinutesPerDay) == offset) {
        day += kMinutesPerDay;
    }
    if (day >= utcMinutes + 400 * kMinutesPerDay) {
        return std::nullopt;
    }
    long long low = day;
    long long high = day + kMinutesPerDay;
    while (high - low > 1) {
        const long long mid = (low + high) / 2;
        (Offset(zone, mid) == offset ? low : high) = mid;
    }
    return high;
}

// The next change as people are told it: the day and hour on the clock before the change, said
// as when within the week before it; then, within the week, how the gap to here moves.
std::string NextChangeText(const wchar_t* zone, long long utcMinutes)
{
    const std::optional<long long> at = NextChange(zone, utcMinutes);
    if (!at) {
        return "No clock changes ahead";
    }
    const long long offset = *Offset(zone, utcMinutes);
    const long long delta = *Offset(zone, *at) - offset;
    const std::string size = Span(delta < 0 ? -delta : delta);
    const SYSTEMTIME before = TimeOf(*at + offset);
    char clock[16];
    std::snprintf(clock, sizeof clock, "%u:%02u", before.wHour, before.wMinute);
    const std::string way = std::string("Clocks go ") + (delta > 0 ? "forward " : "back ") + size;
    if (*at - utcMinutes > 168 * 60) {
        return way + " on " + Date(before) + " at " + clock;
    }
    const long long days = DayNumber(before) - DayNumber(TimeOf(utcMinutes + offset));
    const std::string when = days == 0 ? "today" : days == 1 ? "tomorrow" : "in " + std::to_string(days) + " days";
    std::string text = way + " " + when + ", " + ShortDate(before) + " at " + clock;
    // Here may change within the week as well; the first instant the gap moves is told.
    const long long gapNow = offset - LocalOffset(utcMinutes);
    for (long long m = utcMinutes + 1; m <= utcMinutes + 168 * 60; ++m) {
        const long long gap = *Offset(zone, m) - LocalOffset(m);
        if (gap != gapNow) {
            const long long a = gapNow < 0 ? -gapNow : gapNow;
            const bool same = (gapNow > 0 && gap > 0) || (gapNow < 0 && gap < 0);
            const std::string now = gapNow == 0                            ? "the same time"
                                    : same && a % 60 == 0 && gap % 60 == 0 ? std::to_string(a / 60)
                                    : same                                 ? Span(a)
                                           : Span(a) + (gapNow > 0 ? " ahead" : " behind");
            text += "\r\nFrom " + ShortDate(TimeOf(m + LocalOffset(m))) + ": " + FromHere(gap) + ", now " + now;
            break;
        }
        // Minute by minute only near a change: an hour at a time elsewhere.
        if (*Offset(zone, m + 60) - LocalOffset(m + 60) == gapNow) {
            m += 59;
        }
    }
    return text;
}

struct TipRow {
    int row;
    const char* fullName;  // when cut, else empty
    const char* zoneKey;   // a chosen zone, or empty for the built-in city
    const char* ruleText;  // a built-in row's rule
};

std::string ExpectedTip(const TipRow& r, long long utcMinutes)
{
    const wchar_t* zone = r.zoneKey[0] ? nullptr : expected::kCities[r.row].windowsZone;
    const std::wstring chosen = Widen(r.zoneKey);
    const wchar_t* key = zone ? zone : chosen.c_str();
    const long long offset = *Offset(key, utcMinutes);
    std::string text;
    if (r.fullName[0]) {
        text += std::string(r.fullName) + "\r\n";
    }
    text += (zone ? std::string(r.ruleText) : Narrow(ZoneDisplay(r.zoneKey))) + "\r\n";
    const SYSTEMTIME there = TimeOf(utcMinutes + offset);
    const long long local = LocalOffset(utcMinutes);
    text += OffsetText(offset) + "\r\n" + Date(there) + "\r\n" + FromHere(offset - local);
    const long long days = DayNumber(there) - DayNumber(TimeOf(utcMinutes + local));
    if (days != 0) {
        text += std::string("\r\n") +
                (days == 1    ? "Tomorrow there: "
                 : days == -1 ? "Yesterday there: "
                              : "There: ") +
                ShortDate(there);
    }
    return text + "\r\n" + NextChangeText(key, utcMinutes);
}

using RowTipTest = StoreTest;

TEST_F(RowTipTest, EachRowSaysItsZoneOffsetDateAndNextChange)
{
    // Sydney's summer is the northern winter; India has no changes; Tokyo's row has no rule.
    const TipRow rows[] = {
        {0, "", "", "Built-in rule: United States daylight time"},
        {1, "Sydney Harbour, Blue Mountains", "AUS Eastern Standard Time", ""},
        {2, "", "India Standard Time", ""},
        {3, "", "", "Built-in rule: Central European Summer Time"},
        {4, "", "", "Built-in rule: no daylight time"},
    };
    ASSERT_TRUE(PrepareCities(
        CityValues({{"", ""}, {rows[1].fullName, rows[1].zoneKey}, {"Kolkata", rows[2].zoneKey}, {"", ""}, {"", ""}})));
    // The pointer stays where the tests before left it (a move from the system menu, SC_MOVE,
    // takes it along): the panel must not open under it, or it gets its first mouse move at
    // once. The bottom-left corner is far from the first start's place.
    ASSERT_TRUE(::SetCursorPos(0, PrimaryScreenSize().height - 1));
    Program app;
    HWND panel = StartPanel(app);
    ASSERT_NE(panel, nullptr);
    for (const TipRow& r : rows) {
        SCOPED_TRACE(r.row);
        for (const int id : {expected::kCities[r.row].nameId, expected::kCities[r.row].dayId}) {
            // Read and worked out twice at most: a day may turn in between.
            std::optional<std::string> tip;
            std::string want;
            for (int attempt = 0; attempt < 2; ++attempt) {
                const long long now = MinutesOf(UtcNow());
                tip = TipTextFromInside(panel, ::GetDlgItem(panel, id));
                want = ExpectedTip(r, now);
                if (tip == want) {
                    break;
                }
            }
            EXPECT_EQ(tip, std::optional<std::string>(want));
        }
    }
    // The tooltip control itself comes with the first mouse move over the panel.
    EXPECT_TRUE(TopLevelWindows(app.Pid(), "tooltips_class32").empty());
    ASSERT_TRUE(Post(::GetDlgItem(panel, expected::kCities[1].nameId), WM_MOUSEMOVE, 0, MAKELPARAM(4, 4)));
    EXPECT_TRUE(WaitUntil([&] { return !TopLevelWindows(app.Pid(), "tooltips_class32").empty(); }, 3000));
    ExpectNormalEnd(app);
}

// Where a person's pointer is: the middle of a window of the panel, or the screen's corner.
bool PointAt(HWND window)
{
    POINT at{0, 0};
    if (window) {
        RECT rc{};
        ::GetWindowRect(window, &rc);
        at = {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
    }
    return ::SetCursorPos(at.x, at.y) != FALSE;
}

// Whether the program's tip is on the screen; when it is, below the pointer, as a tooltip stands.
bool TipShown(DWORD pid)
{
    for (HWND tip : TopLevelWindows(pid, "tooltips_class32")) {
        if (::IsWindowVisible(tip)) {
            return true;
        }
    }
    return false;
}

bool TipBelowPointer(DWORD pid)
{
    POINT pointer{};
    ::GetCursorPos(&pointer);
    for (HWND tip : TopLevelWindows(pid, "tooltips_class32")) {
        RECT rc{};
        if (::IsWindowVisible(tip) && ::GetWindowRect(tip, &rc) && rc.top > pointer.y && rc.left <= pointer.x &&
            pointer.x < rc.right) {
            return true;
        }
    }
    return false;
}

TEST_F(RowTipTest, ARestingPointerShowsTheTipAndItGoesWithThePointer)
{
    // A real pointer, moved as a mouse moves it: the tip is the panel's to show and hide, since it
    // tracks no pointer of its own.
    Program app;
    HWND panel = StartPanel(app);
    ASSERT_NE(panel, nullptr);
    HWND face = ::FindWindowExW(panel, nullptr, L"TallimerWnd", nullptr);
    ASSERT_NE(face, nullptr);
    const DWORD pid = app.Pid();
    struct Step {
        HWND over;  // nullptr: off the panel, at the screen's corner
        bool shown;
        const char* what;
    };
    const Step steps[] = {
        {::GetDlgItem(panel, expected::kCities[0].timeId), true, "resting on a time field"},
        {face, false, "on the face"},
        // The name fields are disabled: the pointer's messages over them go to the panel.
        {::GetDlgItem(panel, expected::kCities[2].nameId), true, "resting on a name field"},
        {::GetDlgItem(panel, expected::kCities[4].dayId), true, "on another row's day"},
        {nullptr, false, "off the panel, which no message tells it of"},
        {::GetDlgItem(panel, expected::kCities[4].dayId), true, "back on the same field"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        ASSERT_TRUE(PointAt(step.over));
        // The delay before a tip shows is a double click's time; a pointer that left the panel is
        // seen within three ticks. A tip of the field before may still show for a moment.
        EXPECT_TRUE(WaitUntil([&] { return step.shown ? TipBelowPointer(pid) : !TipShown(pid); }, 6000));
    }
    // A click takes the tip away.
    ASSERT_TRUE(PointAt(::GetDlgItem(panel, expected::kCities[1].timeId)));
    ASSERT_TRUE(WaitUntil([&] { return TipShown(pid); }, 3000));
    ASSERT_TRUE(Post(::GetDlgItem(panel, expected::kCities[1].timeId), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4)));
    ASSERT_TRUE(Post(::GetDlgItem(panel, expected::kCities[1].timeId), WM_LBUTTONUP, 0, MAKELPARAM(4, 4)));
    EXPECT_TRUE(WaitUntil([&] { return !TipShown(pid); }, 3000));
    ASSERT_TRUE(PointAt(nullptr));
    ExpectNormalEnd(app);
}

// The text of the program's tip while it is on the screen, as the tip itself holds it.
std::optional<std::string> ShownTipText(DWORD pid)
{
    for (HWND tip : TopLevelWindows(pid, "tooltips_class32")) {
        if (!::IsWindowVisible(tip)) {
            continue;
        }
        wchar_t text[1024] = {};
        DWORD_PTR copied = 0;
        if (::SendMessageTimeoutW(tip, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 2000,
                                  &copied)) {
            return Narrow(std::wstring(text, copied));
        }
    }
    return std::nullopt;
}

std::string Title(HWND panel)
{
    wchar_t text[256] = {};
    DWORD_PTR copied = 0;
    ::SendMessageTimeoutW(panel, WM_GETTEXT, 256, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 2000, &copied);
    return Narrow(std::wstring(text, copied));
}

TEST_F(RowTipTest, AShownTipFollowsTheShownInstantAndTheFormat)
{
    // Los Angeles' row, whose date a shift of a day always changes; the tip stays on the screen
    // under a resting pointer throughout, and is read from the tip window itself.
    const TipRow la{0, "", "", "Built-in rule: United States daylight time"};
    ASSERT_TRUE(::SetCursorPos(0, PrimaryScreenSize().height - 1));
    Program app;
    HWND panel = StartPanel(app);
    ASSERT_NE(panel, nullptr);
    HWND face = ::FindWindowExW(panel, nullptr, L"TallimerWnd", nullptr);
    ASSERT_NE(face, nullptr);
    const DWORD pid = app.Pid();
    ASSERT_TRUE(PointAt(::GetDlgItem(panel, expected::kCities[0].timeId)));
    ASSERT_TRUE(WaitUntil([&] { return TipBelowPointer(pid); }, 6000));
    // The expected text at the instant shifted by this many minutes; the name's line when the
    // row shows it cut, which a format may do.
    const auto expect = [&](long long shift) {
        TipRow row = la;
        const bool cut = ControlText(panel, expected::kCities[0].nameId).value_or("") != expected::kCities[0].name;
        row.fullName = cut ? expected::kCities[0].name : "";
        return ExpectedTip(row, MinutesOf(UtcNow()) + shift);
    };
    const auto follows = [&](long long shift) {
        return WaitUntil([&] { return ShownTipText(pid) == std::optional<std::string>(expect(shift)); }, 3000);
    };
    EXPECT_TRUE(follows(0)) << ShownTipText(pid).value_or("(none shown)");
    struct Step {
        const char* what;
        std::function<bool()> act;
        const char* title;  // how the title starts once the step is taken
        long long shift;    // minutes from now the rows then show
    };
    const auto wheel = [face](int notches) {
        return Post(face, WM_MOUSEWHEEL,
                    MAKEWPARAM(MK_CONTROL, static_cast<WORD>(static_cast<short>(notches * WHEEL_DELTA))), 0);
    };
    const Step steps[] = {
        {"a day later", [&] { return wheel(1); }, "+1 day ", 1440},
        {"an hour more", [&] { return Post(face, WM_KEYDOWN, VK_PRIOR, 1); }, "+1 day", 1500},
        {"the 12-hour clock", [&] { return PostSysCommand(panel, IDM_FORMAT_12_HOUR); }, "+1 day", 1500},
        {"back to 24 hours", [&] { return PostSysCommand(panel, IDM_FORMAT_24_HOUR); }, "+1 day", 1500},
        {"23 hours before now", [&] { return wheel(-2); }, "\xE2\x88\x92", -1380},
        {"back to now", [&] { return Post(face, WM_KEYDOWN, VK_HOME, 1); }, " ", 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        ASSERT_TRUE(step.act());
        EXPECT_TRUE(WaitUntil([&] { return Title(panel).rfind(step.title, 0) == 0; }, 3000)) << Title(panel);
        EXPECT_TRUE(follows(step.shift)) << ShownTipText(pid).value_or("(none shown)");
    }
    {
        SCOPED_TRACE("over the row's name, then a day later");
        ASSERT_TRUE(PointAt(::GetDlgItem(panel, expected::kCities[0].nameId)));
        EXPECT_TRUE(WaitUntil([&] { return TipBelowPointer(pid); }, 6000));
        EXPECT_TRUE(follows(0)) << ShownTipText(pid).value_or("(none shown)");
        ASSERT_TRUE(wheel(1));
        EXPECT_TRUE(follows(1440)) << ShownTipText(pid).value_or("(none shown)");
    }
    ASSERT_TRUE(PointAt(nullptr));
    ExpectNormalEnd(app);
}

TEST_F(RowTipTest, AShownTipFollowsTheRowsChosenInCities)
{
    // The tip over a row stays on the screen while Cities is open from the system menu (no click
    // on the panel takes it away); OK gives the row another zone, and the tip tells of that one.
    ASSERT_TRUE(::SetCursorPos(0, PrimaryScreenSize().height - 1));
    Program app;
    HWND panel = StartPanel(app);
    ASSERT_NE(panel, nullptr);
    const DWORD pid = app.Pid();
    ASSERT_TRUE(PointAt(::GetDlgItem(panel, expected::kCities[2].timeId)));
    ASSERT_TRUE(WaitUntil([&] { return TipBelowPointer(pid); }, 6000));
    HWND dialog = OpenCities(app, panel);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(PickZone(dialog, 2, ZoneDisplay("India Standard Time")));
    ASSERT_TRUE(SetName(dialog, 2, L"Kolkata"));
    ASSERT_TRUE(PostClick(dialog, IDOK));
    EXPECT_TRUE(WaitForCitiesClosed(app, panel));
    const TipRow kolkata{2, "", "India Standard Time", ""};
    EXPECT_TRUE(WaitUntil(
        [&] { return ShownTipText(pid) == std::optional<std::string>(ExpectedTip(kolkata, MinutesOf(UtcNow()))); },
        3000))
        << ShownTipText(pid).value_or("(none shown)");
    ASSERT_TRUE(PointAt(nullptr));
    ExpectNormalEnd(app);
}

}  // namespace
}  // namespace e2e
