// The weekday of every row repainted whole as the shift carries it across the row's midnight:
// twelve rows of zones from UTC-10 to UTC+14, their midnights at different shifts, moved a quarter
// hour at a time by the keys for 25 hours and back to now, so that each row's weekday changes
// forward and back while most of its neighbours' do not. After each change every row's fields on
// the screen equal, pixel for pixel, a fresh paint of the whole panel, and read back (WM_GETTEXT) as
// tallimer-cli.exe prints them for that instant. At 96 and 144 DPI on a 1024 x 768 display
// ("dpi-usual") and 192 DPI on a 2560 x 1600 one ("dpi"), under each font set tools/test runs those
// tiers with; the mouse pointer is kept off the panel, so that no tip covers a row.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cwctype>
#include <iostream>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cities_support.h"
#include "e2e_fixture.h"
#include "panel_checks.h"
#include "panel_frame.h"
#include "running_support.h"
#include "zone_oracle.h"

namespace e2e {
namespace {

// UTC-10 to UTC+14 in standard time: Honolulu and Kiritimati keep the same clock a day apart,
// St. John's, Tehran, Delhi and Kathmandu are off the whole hour.
const std::vector<StoredRow> kSpread = {
    {"Honolulu", "Hawaiian Standard Time"},
    {"Los Angeles", "Pacific Standard Time"},
    {"New York", "Eastern Standard Time"},
    {"St. John's", "Newfoundland Standard Time"},
    {"Sao Paulo", "E. South America Standard Time"},
    {"London", "GMT Standard Time"},
    {"Berlin", "W. Europe Standard Time"},
    {"Tehran", "Iran Standard Time"},
    {"Delhi", "India Standard Time"},
    {"Kathmandu", "Nepal Standard Time"},
    {"Tokyo", "Tokyo Standard Time"},
    {"Kiritimati", "Line Islands Standard Time"},
};

RegValues SpreadCities()
{
    RegValues values;
    for (size_t i = 0; i < kSpread.size(); ++i) {
        values["Name" + std::to_string(i + 1)] = Sz(kSpread[i].name);
        values["Zone" + std::to_string(i + 1)] = Sz(kSpread[i].zone);
    }
    values["Count"] = Dword(static_cast<int>(kSpread.size()));
    return values;
}

// A row's three fields as the running panel has them: its visible edit controls, a row those at
// one height, left to right.
struct RowFields {
    HWND name = nullptr;
    HWND time = nullptr;
    HWND day = nullptr;
};

std::vector<RowFields> PanelRowFields(HWND panel)
{
    std::vector<HWND> edits;
    for (HWND child = ::GetWindow(panel, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        if (Visible(child) && ClassName(child) == "Edit") {
            edits.push_back(child);
        }
    }
    std::sort(edits.begin(), edits.end(), [](HWND a, HWND b) {
        const RECT ra = WindowRect(a);
        const RECT rb = WindowRect(b);
        return ra.top != rb.top ? ra.top < rb.top : ra.left < rb.left;
    });
    std::vector<RowFields> rows;
    for (size_t i = 0; i + 2 < edits.size(); i += 3) {
        if (WindowRect(edits[i]).top != WindowRect(edits[i + 2]).top) {
            ADD_FAILURE() << "the panel's fields do not stand three to a row";
            return {};
        }
        rows.push_back({edits[i], edits[i + 1], edits[i + 2]});
    }
    return rows;
}

// Every row as "name\ttime\tday", the cli's line for it.
std::vector<std::string> RowTexts(const std::vector<RowFields>& rows)
{
    std::vector<std::string> texts;
    for (const RowFields& row : rows) {
        texts.push_back(Narrow(WindowTextW(row.name).value_or(L"?")) + "\t" +
                        Narrow(WindowTextW(row.time).value_or(L"?")) + "\t" +
                        Narrow(WindowTextW(row.day).value_or(L"?")));
    }
    return texts;
}

std::string DayOf(const std::string& rowText) { return rowText.substr(rowText.rfind('\t') + 1); }

// The shift the title starts with, in minutes ("+3:15 ", "\u22121 day ", "+1 day 0:45 "; a title
// at now starts with its space): 0 at now, nothing when it starts otherwise.
std::optional<int> TitleShift(const std::wstring& title)
{
    if (title.empty()) {
        return std::nullopt;
    }
    if (title[0] == L' ') {
        return 0;
    }
    const int sign = title[0] == L'+' ? 1 : title[0] == L'\u2212' ? -1 : 0;
    if (sign == 0) {
        return std::nullopt;
    }
    size_t at = 1;
    const auto number = [&]() -> std::optional<int> {
        const size_t from = at;
        int value = 0;
        for (; at < title.size() && std::iswdigit(title[at]); ++at) {
            value = value * 10 + (title[at] - L'0');
        }
        return at > from ? std::optional<int>(value) : std::nullopt;
    };
    const auto clock = [&](int hours) -> std::optional<int> {
        if (at >= title.size() || title[at] != L':') {
            return std::nullopt;
        }
        ++at;
        const std::optional<int> minutes = number();
        return minutes ? std::optional<int>(hours * 60 + *minutes) : std::nullopt;
    };
    const std::optional<int> first = number();
    if (!first) {
        return std::nullopt;
    }
    if (at < title.size() && title[at] == L':') {
        const std::optional<int> minutes = clock(*first);
        return minutes ? std::optional<int>(sign * *minutes) : std::nullopt;
    }
    // Days and their word, then the hours and minutes past them when there are any: a clock
    // followed by another is the shift's, a clock alone the title's own time.
    const size_t wordEnd = title.find(L' ', at + 1);
    if (at >= title.size() || title[at] != L' ' || wordEnd == std::wstring::npos) {
        return std::nullopt;
    }
    at = wordEnd + 1;
    const std::optional<int> hours = number();
    const std::optional<int> rest = hours ? clock(*hours) : std::nullopt;
    if (!rest) {
        return std::nullopt;
    }
    const bool bAnotherClock = at + 1 < title.size() && title[at] == L' ' && std::iswdigit(title[at + 1]);
    return sign * (*first * 1440 + (bAnotherClock ? *rest : 0));
}

SYSTEMTIME MinutesLater(const SYSTEMTIME& utc, int minutes)
{
    FILETIME file{};
    ::SystemTimeToFileTime(&utc, &file);
    ULARGE_INTEGER ticks{};
    ticks.LowPart = file.dwLowDateTime;
    ticks.HighPart = file.dwHighDateTime;
    ticks.QuadPart += static_cast<ULONGLONG>(static_cast<LONGLONG>(minutes) * 60 * 10'000'000);
    file.dwLowDateTime = ticks.LowPart;
    file.dwHighDateTime = ticks.HighPart;
    SYSTEMTIME later{};
    ::FileTimeToSystemTime(&file, &later);
    return later;
}

RECT Union(const std::vector<RowFields>& rows)
{
    RECT all{};
    for (const RowFields& row : rows) {
        for (HWND field : {row.name, row.time, row.day}) {
            const RECT rect = WindowRect(field);
            ::UnionRect(&all, &all, &rect);
        }
    }
    return all;
}

// The fields whose pixels in `shown` differ from those in `fresh`, both captures of `area`, named
// by row and field, with the first pixel that differs.
std::vector<std::string> FieldsThatDiffer(const std::vector<RowFields>& rows, const RECT& area,
                                          const std::vector<Rgb>& shown, const std::vector<Rgb>& fresh)
{
    std::vector<std::string> differ;
    const LONG width = area.right - area.left;
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::pair<const char*, HWND> fields[] = {
            {"name", rows[i].name}, {"time", rows[i].time}, {"day", rows[i].day}};
        for (const auto& [what, field] : fields) {
            const RECT rect = WindowRect(field);
            for (LONG y = rect.top; y < rect.bottom && differ.size() < 40; ++y) {
                for (LONG x = rect.left; x < rect.right; ++x) {
                    const size_t at = static_cast<size_t>((y - area.top) * width + (x - area.left));
                    if (!(shown[at] == fresh[at])) {
                        std::ostringstream text;
                        text << "row " << i + 1 << " " << what << " at " << x - rect.left << "," << y - rect.top
                             << " of " << rect << ": " << shown[at] << " shown, " << fresh[at] << " fresh";
                        differ.push_back(text.str());
                        y = rect.bottom;
                        break;
                    }
                }
            }
        }
    }
    return differ;
}

class WeekdayRepaintTest : public AtDpiOnItsDisplayTest {
protected:
    void TearDown() override
    {
        ::RegDeleteTreeW(HKEY_CURRENT_USER, Widen(kCitiesKey).c_str());
        AtDpiOnItsDisplayTest::TearDown();
    }

    // After a weekday changed at `shift` minutes: the rows on the screen as a fresh paint of the
    // panel draws them, and their texts as the cli prints them for the instant shown.
    void ExpectRowsWhole(HWND panel, const std::vector<RowFields>& rows, int shift);

    // With TALLIMER_SCREENSHOTS naming a folder, the panel after its first weekday change, as
    // panel-weekday-DPI-FONTS.bmp (FONTS: tools/wine-env.sh's TALLIMER_FONTS) for docs/.
    void SavePictureOnce(HWND panel)
    {
        const char* folder = std::getenv("TALLIMER_SCREENSHOTS");
        const char* fonts = std::getenv("TALLIMER_FONTS");
        if (!folder || m_bSaved) {
            return;
        }
        m_bSaved = true;
        const std::string path = std::string(folder) + "/panel-weekday-" + std::to_string(GetParam()) + "-" +
                                 (fonts ? fonts : "wine") + ".bmp";
        EXPECT_TRUE(SaveScreenPicture(path, WindowRect(panel))) << path;
    }

    bool m_bSaved = false;
};

void WeekdayRepaintTest::ExpectRowsWhole(HWND panel, const std::vector<RowFields>& rows, int shift)
{
    const RECT area = Union(rows);
    // The panel's own minute may turn between the readings and repaint every time: read again.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const SYSTEMTIME before = UtcNow();
        const std::vector<std::string> texts = RowTexts(rows);
        // What the change itself painted, and nothing more: only what is still invalid is painted.
        ::RedrawWindow(panel, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        const std::vector<Rgb> shown = SettledCapture(area);
        ::RedrawWindow(panel, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        std::vector<Rgb> fresh;
        WaitUntil([&] { return (fresh = CaptureScreen(area)) == shown; }, 1500, 60);
        fresh = SettledCapture(area);
        if (!SameMinute(before, UtcNow()) || RowTexts(rows) != texts) {
            continue;
        }
        ASSERT_EQ(shown.size(), static_cast<size_t>((area.right - area.left) * (area.bottom - area.top)))
            << "the screen was not read";
        const std::vector<std::string> differ = FieldsThatDiffer(rows, area, shown, fresh);
        EXPECT_TRUE(differ.empty()) << "drawn unlike a fresh paint at shift " << shift << ":\n"
                                    << testing::PrintToString(differ);

        const std::optional<std::string> printed = RunCliExe("--at " + AtArgument(MinutesLater(before, shift)));
        ASSERT_TRUE(printed.has_value()) << "tallimer-cli.exe did not run";
        std::vector<std::string> cliRows = Lines(*printed);
        ASSERT_FALSE(cliRows.empty());
        cliRows.erase(cliRows.begin());  // the UTC line
        EXPECT_EQ(texts, cliRows) << "at shift " << shift;
        return;
    }
    ADD_FAILURE() << "the panel's minute turned at each of three readings";
}

TEST_P(WeekdayRepaintTest, EveryRowsWeekdayIsDrawnWholeAcrossItsMidnightForwardAndBack)
{
    ASSERT_TRUE(PrepareCities(SpreadCities()));
    Program app;
    HWND panel = StartPanel(app);
    ASSERT_NE(panel, nullptr);
    const std::vector<RowFields> rows = PanelRowFields(panel);
    ASSERT_EQ(rows.size(), kSpread.size());
    // The pointer off the panel: a tip over a row would cover it.
    const RECT place = WindowRect(panel);
    ::SetCursorPos(place.right + 40, place.bottom + 40);
    BringToTop(panel);
    HWND keys = FaceWindow(panel);
    ASSERT_NE(keys, nullptr);

    // 25 hours: a day that loses an hour to a clock change still brings its midnight.
    constexpr int kSteps = 100;
    std::vector<std::string> last = RowTexts(rows);
    int shift = 0;
    for (const int step : {15, -15}) {
        SCOPED_TRACE(step > 0 ? "forward" : "back");
        std::set<size_t> changed;
        int nChecked = 0;
        for (int i = 0; i < kSteps; ++i) {
            const WPARAM key = step > 0 ? VK_UP : VK_DOWN;
            shift += step;
            ASSERT_TRUE(PressKey(keys, key, [&] { return TitleShift(WindowTextW(panel).value_or(L"")) == shift; }))
                << "the title shows no shift of " << shift << " minutes: " << Narrow(WindowTextW(panel).value_or(L""));
            const std::vector<std::string> texts = RowTexts(rows);
            bool bDayChanged = false;
            for (size_t r = 0; r < rows.size(); ++r) {
                if (DayOf(texts[r]) != DayOf(last[r])) {
                    changed.insert(r);
                    bDayChanged = true;
                }
            }
            last = texts;
            if (bDayChanged) {
                ++nChecked;
                ExpectRowsWhole(panel, rows, shift);
                if (HasFatalFailure()) {
                    return;
                }
                SavePictureOnce(panel);
            }
        }
        std::cout << (step > 0 ? "Forward: " : "Back: ") << nChecked << " shifts that changed a weekday\n";
        EXPECT_EQ(changed.size(), rows.size()) << "rows whose weekday changed: " << testing::PrintToString(changed);
    }
    EXPECT_EQ(shift, 0);
    ExpectNormalEnd(app);
}

INSTANTIATE_TEST_SUITE_P(Usual, WeekdayRepaintTest, testing::Values(96, 144),
                         [](const testing::TestParamInfo<int>& info) { return "At" + std::to_string(info.param); });
INSTANTIATE_TEST_SUITE_P(High, WeekdayRepaintTest, testing::Values(192),
                         [](const testing::TestParamInfo<int>& info) { return "At" + std::to_string(info.param); });

}  // namespace
}  // namespace e2e
