// What a screen reader is told about every control of the panel and both dialogs, read from this
// process through oleacc's AccessibleObjectFromWindow as a screen reader reads it, for built-in
// and chosen cities.
#include <oleacc.h>

#include "accessible_read.h"
#include "cities_support.h"
#include "e2e_fixture.h"
#include "expected_options.h"
#include "options_window.h"
#include "resource.h"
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
    // OK and the labels keep the system's own names.
    EXPECT_EQ(Read(::GetDlgItem(dialog, IDOK)), "OK | ");
    EXPECT_TRUE(CloseOptions(app, panel, dialog));
    ASSERT_TRUE(app.CloseWithCancel());
    EXPECT_EQ(app.WaitForExit(), std::optional<DWORD>(0));
}

class CitiesAccessibleTest : public StoreTest {};

TEST_F(CitiesAccessibleTest, EveryBoxNamesItsRowAndWhatItHolds)
{
    ASSERT_TRUE(PrepareCities(CityValues({{"", ""}, {"Z\u00FCrich", "W. Europe Standard Time"}, {"", ""}, {"", ""},
                                          {"", ""}})));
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
    ASSERT_TRUE(PostClick(dialog, IDCANCEL));
    EXPECT_TRUE(WaitForCitiesClosed(app, panel));
    ASSERT_TRUE(app.CloseWithCancel());
    EXPECT_EQ(app.WaitForExit(), std::optional<DWORD>(0));
}

}  // namespace
}  // namespace e2e
