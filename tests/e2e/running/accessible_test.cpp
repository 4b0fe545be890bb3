// What a screen reader is told about every control of the panel and both dialogs, read from this
// process through oleacc's AccessibleObjectFromWindow as a screen reader reads it, for built-in
// and chosen cities.
#include <oleacc.h>

#include "accessible_read.h"
#include "cities_support.h"
#include "e2e_fixture.h"
#include "expected_cities.h"
#include "expected_options.h"
#include "options_window.h"
#include "resource.h"
#include "running_support.h"
#include "ticks.h"

namespace e2e {
namespace {

std::string Shown(const AccessibleText& text) { return text.name + " | " + text.value; }

// Name and value of one control; "<no object>" when oleacc gave none.
std::string Read(HWND control)
{
    const std::optional<AccessibleText> text = ReadAccessible(control);
    return text ? Shown(*text) : "<no object>";
}

// What every field of the panel must be told as, for rows of these cities (whole names).
std::vector<std::string> PanelMismatches(HWND panel, const std::vector<std::string>& cities)
{
    std::vector<std::string> faults;
    const auto expect = [&](HWND field, const std::string& name) {
        // Read before and after, so that a minute turning over in between cannot pass for a fault.
        for (int attempt = 0; attempt < 3; ++attempt) {
            const std::optional<std::wstring> before = WindowTextW(field);
            const std::string read = Read(field);
            const std::optional<std::wstring> after = WindowTextW(field);
            if (before && before == after) {
                if (read != name + " | " + Narrow(*before)) {
                    faults.push_back(read + ", not " + name + " | " + Narrow(*before));
                }
                return;
            }
        }
        faults.push_back(name + ": the field kept changing");
    };
    for (size_t i = 0; i < cities.size(); ++i) {
        const expected::City& row = expected::kCities[i];
        expect(::GetDlgItem(panel, row.nameId), cities[i] + ", city");
        expect(::GetDlgItem(panel, row.timeId), cities[i] + ", time");
        expect(::GetDlgItem(panel, row.dayId), cities[i] + ", day");
    }
    expect(::GetDlgItem(panel, IDC_GMT_LINE), "Coordinated Universal Time");
    return faults;
}

// "Local time 4:08:15" of an "OS time:" line's 04:08:15.
std::string SpokenTime(const Tick& tick)
{
    const int second = tick.second.value_or(-1);
    char text[32] = {};
    std::snprintf(text, sizeof text, "Local time %d:%02d:%02d", second / 3600, second / 60 % 60, second % 60);
    return text;
}

// The face's name is the time it shows: that of the last tick line before it was read, or of one
// that came while it was read.
testing::AssertionResult FaceTellsItsTime(const Program& app, HWND face)
{
    const std::vector<Tick> before = Ticks(app);
    const std::optional<AccessibleText> text = ReadAccessible(face);
    const std::vector<Tick> after = Ticks(app);
    if (!text || before.empty()) {
        return testing::AssertionFailure() << "no object or no tick yet";
    }
    if (text->window != face) {
        return testing::AssertionFailure() << "the object is not of the face's window";
    }
    for (size_t i = before.size() - 1; i < after.size(); ++i) {
        if (text->name == SpokenTime(after[i])) {
            return testing::AssertionSuccess();
        }
    }
    return testing::AssertionFailure() << "the face is called \"" << text->name << "\" at " << after.back().text;
}

struct PanelCase {
    const char* name;
    std::vector<StoredRow> stored;    // nothing: the built-in rows
    std::vector<std::string> cities;  // each row's city, whole
};

void PrintTo(const PanelCase& c, std::ostream* out) { *out << c.name; }

const std::vector<std::string> kBuiltIn = {"Los Angeles", "New York", "London", "Berlin", "Tokyo"};

class PanelAccessibleTest : public StoreTestWithParam<PanelCase> {};

TEST_P(PanelAccessibleTest, EveryFieldIsItsCityAndWhatItHoldsAndTheFaceItsTime)
{
    const PanelCase& c = GetParam();
    if (!c.stored.empty()) {
        ASSERT_TRUE(PrepareCities(CityValues(c.stored)));
    }
    Program app;
    HWND panel = StartPanel(app);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(WaitForTicks(app, 2, 5000));
    EXPECT_EQ(PanelMismatches(panel, c.cities), std::vector<std::string>{});
    HWND face = ::FindWindowExA(panel, nullptr, "TallimerWnd", nullptr);
    ASSERT_NE(face, nullptr);
    EXPECT_TRUE(FaceTellsItsTime(app, face));
    // A second later it tells the new time: the name is read when asked for, not kept.
    ASSERT_TRUE(WaitForMoreTicks(app, 2, 5000));
    EXPECT_TRUE(FaceTellsItsTime(app, face));
    ExpectNormalEnd(app);
}

INSTANTIATE_TEST_SUITE_P(Cities, PanelAccessibleTest,
                         testing::Values(PanelCase{"BuiltIn", {}, kBuiltIn},
                                         // A long name is shown cut with an ellipsis, and read whole.
                                         PanelCase{"Chosen",
                                                   {{"", ""},
                                                    {"Z\u00FCrich", "W. Europe Standard Time"},
                                                    {"", ""},
                                                    {"\u6771\u4EAC", "Tokyo Standard Time"},
                                                    {"Llanfairpwllgwyngyllgogerychwyr", "GMT Standard Time"}},
                                                   {"Los Angeles", "Z\u00FCrich", "London", "\u6771\u4EAC",
                                                    "Llanfairpwllgwyngyllgogerychwyr"}}),
                         CaseName{});

class ChosenCityAccessibleTest : public StoreTest {};

TEST_F(ChosenCityAccessibleTest, PanelNamesFollowACityChosenWhileItRuns)
{
    Program app;
    HWND panel = StartPanel(app);
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(PanelMismatches(panel, kBuiltIn), std::vector<std::string>{});
    HWND dialog = OpenCities(app, panel);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(PickZone(dialog, 2, ZoneDisplay("India Standard Time")));
    ASSERT_TRUE(SetName(dialog, 2, L"Pune"));
    ASSERT_TRUE(PostClick(dialog, IDOK));
    EXPECT_TRUE(WaitForCitiesClosed(app, panel));
    EXPECT_EQ(PanelMismatches(panel, {"Los Angeles", "New York", "Pune", "Berlin", "Tokyo"}),
              std::vector<std::string>{});
    // And back to the built-in row.
    dialog = OpenCities(app, panel);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(PostClick(dialog, IDC_CITIES_DEFAULTS));
    ASSERT_TRUE(PostClick(dialog, IDOK));
    EXPECT_TRUE(WaitForCitiesClosed(app, panel));
    EXPECT_EQ(PanelMismatches(panel, kBuiltIn), std::vector<std::string>{});
    ExpectNormalEnd(app);
}

// The visible controls of the dialog that a screen reader would read without a name.
std::vector<std::string> Unnamed(HWND dialog)
{
    std::vector<std::string> unnamed;
    for (HWND child = ::GetWindow(dialog, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        if (!Visible(child)) {
            continue;
        }
        const std::optional<AccessibleText> text = ReadAccessible(child);
        if (!text || text->name.empty()) {
            unnamed.push_back(ClassName(child) + " " + std::to_string(::GetDlgCtrlID(child)));
        }
    }
    return unnamed;
}

class ShiftedFaceAccessibleTest : public StoreTest {};

TEST_F(ShiftedFaceAccessibleTest, TheFaceSaysWhenItShowsAnotherTime)
{
    Program app;
    HWND panel = StartPanel(app);
    ASSERT_NE(panel, nullptr);
    HWND face = ::FindWindowExA(panel, nullptr, "TallimerWnd", nullptr);
    ASSERT_NE(face, nullptr);
    const auto nameStarts = [face](const std::string& start) {
        return [face, start] {
            const std::optional<AccessibleText> text = ReadAccessible(face);
            return text && text->name.rfind(start, 0) == 0;
        };
    };
    // Up shows a quarter of an hour later; Home comes back to now.
    EXPECT_TRUE(PressKey(face, VK_UP, nameStarts("Shifted local time ")));
    EXPECT_TRUE(PressKey(face, VK_HOME, nameStarts("Local time ")));
    EXPECT_TRUE(FaceTellsItsTime(app, face));
    ExpectNormalEnd(app);
}

class OptionsAccessibleTest : public StoreTest {};

TEST_F(OptionsAccessibleTest, EveryButtonIsItsTextThenItsGroup)
{
    Program app;
    HWND panel = StartPanel(app);
    ASSERT_NE(panel, nullptr);
    HWND dialog = OpenOptions(app, panel);
    ASSERT_NE(dialog, nullptr);
    for (const expected::OptionButton& c : expected::kOptionButtons) {
        SCOPED_TRACE(c.id);
        const std::optional<AccessibleText> text = ReadAccessible(::GetDlgItem(dialog, c.id));
        ASSERT_TRUE(text.has_value());
        EXPECT_EQ(text->name, c.name);
        // Wine 8's oleacc knows no button classes: every button is a plain client object there.
        EXPECT_EQ(text->role, UnderWine() ? ROLE_SYSTEM_CLIENT : ROLE_SYSTEM_RADIOBUTTON);
    }
    // OK and the labels keep the system's own names; the banner is named for what it shows.
    EXPECT_EQ(Read(::GetDlgItem(dialog, IDOK)), "OK | ");
    const std::optional<AccessibleText> banner = ReadAccessible(FindStatic(dialog, SS_BITMAP));
    ASSERT_TRUE(banner.has_value());
    EXPECT_EQ(banner->name, "Tallimer banner: a globe in a 24-hour ring and five city clocks");
    EXPECT_EQ(Unnamed(dialog), std::vector<std::string>{});
    EXPECT_TRUE(CloseOptions(app, panel, dialog));
    ExpectNormalEnd(app);
}

class CitiesAccessibleTest : public StoreTest {};

TEST_F(CitiesAccessibleTest, EveryBoxNamesItsRowAndWhatItHolds)
{
    ASSERT_TRUE(PrepareCities(
        CityValues({{"", ""}, {"Z\u00FCrich", "W. Europe Standard Time"}, {"", ""}, {"", ""}, {"", ""}})));
    Program app;
    HWND panel = StartPanel(app);
    ASSERT_NE(panel, nullptr);
    HWND dialog = OpenCities(app, panel);
    ASSERT_NE(dialog, nullptr);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i + 1);
        const std::string row = "City " + std::to_string(i + 1);
        const std::optional<std::wstring> name = WindowTextW(NameBox(dialog, i));
        const std::optional<std::wstring> zone = SelectedZone(dialog, i);
        ASSERT_TRUE(name && zone);
        EXPECT_EQ(Read(NameBox(dialog, i)), row + " name | " + Narrow(*name));
        EXPECT_EQ(Read(ZoneList(dialog, i)), row + " time zone | " + Narrow(*zone));
    }
    EXPECT_EQ(Read(NameBox(dialog, 1)), "City 2 name | Z\u00FCrich");
    EXPECT_EQ(Read(::GetDlgItem(dialog, IDOK)), "OK | ");
    EXPECT_EQ(Read(::GetDlgItem(dialog, IDCANCEL)), "Cancel | ");
    EXPECT_EQ(Read(::GetDlgItem(dialog, IDC_CITIES_DEFAULTS)), "Defaults | ");
    EXPECT_EQ(Read(::GetDlgItem(dialog, IDC_CITIES_ROWS)).rfind("Rows | ", 0), 0u) << "the list of rows by its label";
    EXPECT_EQ(Unnamed(dialog), std::vector<std::string>{});
    ASSERT_TRUE(PostClick(dialog, IDCANCEL));
    EXPECT_TRUE(WaitForCitiesClosed(app, panel));
    ExpectNormalEnd(app);
}

}  // namespace
}  // namespace e2e
