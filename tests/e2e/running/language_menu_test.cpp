// The system menu's "Lan&guage" submenu, read from inside the program: each language in its own
// name plus "As Windows", the stored choice marked; picking German stores `language` and shows the
// panel's menu, its shifted title, its weekdays, its built-in cities' names and its fields'
// accessible names in German at once; a stored LANGID the program has
// no texts in (or none at all) starts as Windows. The case runs with LANG=en_US.UTF-8, on purpose: Windows' language is
// English, so "As Windows" reads English.
#include <algorithm>
#include <array>
#include <regex>
#include <string_view>

#include "CalendarNames.h"
#include "accessible_read.h"
#include "e2e_fixture.h"
#include "expected_cities.h"
#include "resource.h"
#include "running_support.h"
#include "system_menu.h"

namespace e2e {
namespace {

const std::vector<std::string> kOwnNames = {"English",
                                            "Deutsch",
                                            "Fran\xC3\xA7"
                                            "ais",
                                            "Espa\xC3\xB1ol",
                                            "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E",
                                            "\xD0\xA0\xD1\x83\xD1\x81\xD1\x81\xD0\xBA\xD0\xB8\xD0\xB9"};

std::optional<std::vector<MenuItem>> LanguageItems(HWND panel, const std::string& entry)
{
    return SystemSubmenuFromInside(panel, entry);
}

// The submenu's one checked item's text; empty when none or more than one is.
std::string CheckedItem(const std::vector<MenuItem>& items)
{
    std::string checked;
    int count = 0;
    for (const MenuItem& item : items) {
        if (item.checked) {
            checked = item.text;
            ++count;
        }
    }
    return count == 1 ? checked : std::string();
}

bool PostCtrlWheel(HWND panel)
{
    HWND face = ::FindWindowExA(panel, nullptr, "TallimerWnd", nullptr);
    return face && ::PostMessageW(face, WM_MOUSEWHEEL, MAKEWPARAM(MK_CONTROL, WHEEL_DELTA), 0);
}

// A row's weekdays in the language, from the program's one source of them.
std::vector<std::string> DaysIn(std::string_view language)
{
    const std::array<std::string, 7> days = NameList<7>(WeekdayAbbreviation, language);
    return {days.begin(), days.end()};
}

// "(Sun|Mon|...|Sat)", "(So\.|Mo\.|...)": one of the names, as a regular expression.
std::string AnyOf(const auto& names)
{
    std::string any;
    for (const auto& name : names) {
        any += any.empty() ? "(" : "|";
        for (const char ch : std::string_view(name)) {
            if (std::string_view(".^$|()[]{}*+?\\").find(ch) != std::string_view::npos) {
                any += '\\';
            }
            any += ch;
        }
    }
    return any + ")";
}

// Every row's weekday field shows one of the days; the fields wait for the next update to show it.
void ExpectDaysIn(HWND panel, const std::vector<std::string>& days)
{
    for (const int id : {IDC_LA_DAY, IDC_NY_DAY, IDC_LONDON_DAY, IDC_BERLIN_DAY, IDC_TOKYO_DAY}) {
        std::string shown;
        EXPECT_TRUE(WaitUntil(
            [&] {
                shown = ControlText(panel, id).value_or("?");
                return std::find(days.begin(), days.end(), shown) != days.end();
            },
            3000))
            << "field " << id << " shows \"" << shown << "\"";
    }
}

using LanguageMenuTest = StoreTest;

TEST_F(LanguageMenuTest, PickingGermanStoresItAndShowsTheMenuAndTitleInGermanAtOnce)
{
    Program app;
    HWND panel = StartPanel(app);
    ASSERT_NE(panel, nullptr);
    const std::optional<std::vector<MenuItem>> items = LanguageItems(panel, "Lan&guage");
    ASSERT_TRUE(items.has_value()) << "no Lan&guage submenu";
    ASSERT_EQ(items->size(), kOwnNames.size() + 2);
    EXPECT_EQ((*items)[0], (MenuItem{IDM_LANGUAGE, "As &Windows", true}));
    EXPECT_EQ((*items)[1], (MenuItem{0, "", false}));
    std::vector<std::string> names;
    UINT german = 0;
    for (size_t i = 2; i < items->size(); ++i) {
        names.push_back((*items)[i].text);
        EXPECT_EQ((*items)[i].id & 0xFu, 0u);
        EXPECT_GT((*items)[i].id, static_cast<UINT>(IDM_LANGUAGE));
        german = (*items)[i].text == "Deutsch" ? (*items)[i].id : german;
    }
    std::vector<std::string> expected = kOwnNames;
    std::sort(names.begin(), names.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected);
    ASSERT_NE(german, 0u);

    ASSERT_TRUE(PostCtrlWheel(panel));
    ASSERT_TRUE(WaitUntil([&] { return TitleOf(panel).rfind("+1 day ", 0) == 0; }, 3000)) << TitleOf(panel);

    ASSERT_TRUE(PostSysCommand(panel, german));
    EXPECT_EQ(WaitForStore({{"language", Dword(0x0407)}}), (RegValues{{"language", Dword(0x0407)}}));
    EXPECT_TRUE(WaitUntil([&] { return TitleOf(panel).rfind("+1 Tag ", 0) == 0; }, 3000)) << TitleOf(panel);
    // The title's date as a German writes it ("Di., 5. Jan."), its time as before.
    EXPECT_TRUE(std::regex_match(TitleOf(panel),
                                 std::regex("\\+1 Tag \\d{1,2}:\\d\\d " + AnyOf(NameList<7>(DateWeekday, "de")) +
                                            ", \\d{1,2}\\. " + AnyOf(NameList<12>(DateMonth, "de")))))
        << TitleOf(panel);
    const std::optional<MenuItem> options = SystemMenuItem(panel, IDM_OPTIONS);
    ASSERT_TRUE(options.has_value());
    EXPECT_EQ(options->text, "&Optionen...");
    EXPECT_EQ(SystemMenuItem(panel, IDM_COPY_TIMES).value_or(MenuItem{}).text, "&Zeiten kopieren");
    const std::optional<std::vector<MenuItem>> german_items = LanguageItems(panel, "Spr&ache");
    ASSERT_TRUE(german_items.has_value()) << "the submenu's entry is not in German";
    EXPECT_EQ(CheckedItem(*german_items), "Deutsch");
    EXPECT_EQ(german_items->front().text, "Wie &Windows");
    // The built-in cities by their German names and the weekdays in German ("Di", never "Tue"), each
    // field whole; what a screen reader is told, in German too.
    EXPECT_EQ(ControlText(panel, IDC_TOKYO_NAME).value_or("?"), "Tokio");
    EXPECT_EQ(ControlText(panel, IDC_LA_NAME).value_or("?"), "Los Angeles");
    ExpectDaysIn(panel, DaysIn("de"));
    const std::optional<AccessibleText> time = ReadAccessible(::GetDlgItem(panel, IDC_LA_TIME));
    ASSERT_TRUE(time.has_value());
    EXPECT_EQ(time->name, "Los Angeles, Uhrzeit");
    const std::optional<AccessibleText> tokyo = ReadAccessible(::GetDlgItem(panel, IDC_TOKYO_DAY));
    ASSERT_TRUE(tokyo.has_value());
    EXPECT_EQ(tokyo->name, "Tokio, Wochentag");
    const std::optional<AccessibleText> utc = ReadAccessible(::GetDlgItem(panel, IDC_GMT_LINE));
    ASSERT_TRUE(utc.has_value());
    EXPECT_EQ(utc->name, "Koordinierte Weltzeit");
    // One Language entry, not the old one beside the new.
    const std::optional<std::vector<MenuItem>> menu = SystemMenuFromInside(panel);
    ASSERT_TRUE(menu.has_value());
    EXPECT_EQ(std::count_if(menu->begin(), menu->end(), [](const MenuItem& i) { return i.id == IDM_OPTIONS; }), 1);

    // Back to As Windows: English again, stored as 0.
    ASSERT_TRUE(PostSysCommand(panel, IDM_LANGUAGE));
    EXPECT_EQ(WaitForStore({{"language", Dword(0)}}), (RegValues{{"language", Dword(0)}}));
    EXPECT_TRUE(WaitUntil([&] { return TitleOf(panel).rfind("+1 day ", 0) == 0; }, 3000)) << TitleOf(panel);
    EXPECT_TRUE(std::regex_match(TitleOf(panel), std::regex("\\+1 day \\d{1,2}:\\d\\d " + AnyOf(expected::kDays) + " " +
                                                            AnyOf(expected::kMonths) + " \\d{1,2}")))
        << TitleOf(panel);
    EXPECT_EQ(SystemMenuItem(panel, IDM_OPTIONS).value_or(MenuItem{}).text, "&Options...");
    EXPECT_EQ(ControlText(panel, IDC_TOKYO_NAME).value_or("?"), "Tokyo");
    ExpectDaysIn(panel, DaysIn("en"));
    ExpectNormalEnd(app);
}

TEST_F(LanguageMenuTest, AStoredGermanStartsInGerman)
{
    PrepareStore({{"language", Dword(0x0407)}});
    Program app;
    HWND panel = StartPanel(app);
    ASSERT_NE(panel, nullptr);
    const std::optional<std::vector<MenuItem>> items = LanguageItems(panel, "Spr&ache");
    ASSERT_TRUE(items.has_value());
    EXPECT_EQ(CheckedItem(*items), "Deutsch");
    ExpectNormalEnd(app);
}

struct UnknownCase {
    const char* name;
    RegValues store;
};

void PrintTo(const UnknownCase& c, std::ostream* out) { *out << c.name; }

class LanguageUnknownTest : public StoreTestWithParam<UnknownCase> {};

TEST_P(LanguageUnknownTest, StartsAsWindows)
{
    PrepareStore(GetParam().store);
    Program app;
    HWND panel = StartPanel(app);
    ASSERT_NE(panel, nullptr);
    const std::optional<std::vector<MenuItem>> items = LanguageItems(panel, "Lan&guage");
    ASSERT_TRUE(items.has_value()) << "not in English, or no submenu";
    EXPECT_EQ(CheckedItem(*items), "As &Windows");
    EXPECT_EQ(SystemMenuItem(panel, IDM_OPTIONS).value_or(MenuItem{}).text, "&Options...");
    ExpectNormalEnd(app);
}

INSTANTIATE_TEST_SUITE_P(Cases, LanguageUnknownTest,
                         testing::Values(UnknownCase{"Absent", {}}, UnknownCase{"Dutch", {{"language", Dword(0x0413)}}},
                                         UnknownCase{"NoLanguage", {{"language", Dword(0x1234)}}},
                                         UnknownCase{"MinusOne", {{"language", Dword(-1)}}},
                                         UnknownCase{"Text", {{"language", Sz("1031")}}}),
                         CaseName{});

}  // namespace
}  // namespace e2e
