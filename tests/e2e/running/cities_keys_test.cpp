// The Cities dialog as a keyboard and another tool meet it: a key stored in another case, a zone
// found by typing, and Enter held down, whose repeats outlive the dialog they closed.
#include "cities_support.h"
#include "e2e_fixture.h"
#include "resource.h"

namespace e2e {
namespace {

std::string Text(const std::optional<std::wstring>& text) { return text ? Narrow(*text) : "<no answer>"; }

// Where the keyboard's messages for the panel go: the window of its thread that has the focus,
// or the panel itself when none has.
HWND KeyTarget(HWND panel)
{
    HWND focus = FocusOf(panel);
    return focus ? focus : panel;
}

// WM_KEYDOWN's lParam for Enter: the repeat count 1 and its scan code; a repeat has bit 30 set
// (the key was down before this message), its release bits 30 and 31.
constexpr LPARAM kEnterDown = 0x001C0001;
constexpr LPARAM kEnterRepeat = 0x401C0001;
constexpr LPARAM kEnterUp = static_cast<LPARAM>(0xC01C0001u);

class CitiesKeysTest : public CitiesTest {};

TEST_F(CitiesKeysTest, AKeyStoredInLowerCaseShowsItsCityAndOkKeepsIt)
{
    const RegValues stored = {{"Zone1", Sz("nepal standard time")}};
    ASSERT_TRUE(PrepareCities(stored));
    Program app;
    HWND panel = StartPanel(app);
    ASSERT_NE(panel, nullptr);
    std::vector<ExpectedRow> expected = BuiltInRows();
    expected[0] = ExpectedRow{L"Kathmandu", L"Nepal Standard Time"};
    EXPECT_EQ(WaitForRows(panel, expected, 3000), std::vector<std::string>{});

    HWND dialog = OpenCities(app, panel);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Text(WindowTextW(NameBox(dialog, 0))), "Kathmandu");
    EXPECT_EQ(Text(SelectedZone(dialog, 0)), Narrow(ZoneDisplay("Nepal Standard Time")));
    EXPECT_TRUE(Enabled(NameBox(dialog, 0)));
    ASSERT_TRUE(PostClick(dialog, IDOK));
    EXPECT_TRUE(WaitForCitiesClosed(app, panel));
    EXPECT_EQ(ReadCities(), std::optional<RegValues>(stored)) << "OK with nothing changed keeps the key as it was";
    EXPECT_EQ(WaitForRows(panel, expected, 0), std::vector<std::string>{});
    ExpectNormalEnd(app);
}

TEST_F(CitiesKeysTest, KatAndEnterInAZoneListPickNepal)
{
    Program app;
    auto [panel, dialog] = StartWithCities(app);
    ASSERT_NE(dialog, nullptr);
    HWND list = ZoneList(dialog, 2);
    // Tabbed to, as the keyboard alone reaches it.
    ASSERT_TRUE(Post(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(list), TRUE));
    ASSERT_TRUE(WaitUntil([&] { return FocusOf(dialog) == list; }, 3000)) << "the zone list has no focus";
    for (const wchar_t ch : std::wstring(L"kat")) {
        ASSERT_TRUE(Post(list, WM_CHAR, ch, 0x00250001));
    }
    // Posted, like the keyboard's: read once the list has taken all three.
    EXPECT_TRUE(WaitUntil([&] { return SendW(list, CB_GETCOUNT).value_or(0) < 10; }, 3000))
        << "the list did not narrow to the zones with \"kat\"";
    const std::wstring nepal = ZoneDisplay("Nepal Standard Time");
    const auto picked = [&] { return SelectedZone(dialog, 2) == nepal; };
    EXPECT_TRUE(PressKey(list, VK_RETURN, picked, 3000, kEnterDown)) << Text(SelectedZone(dialog, 2));
    EXPECT_EQ(Text(WindowTextW(NameBox(dialog, 2))), "Kathmandu");
    // The choice shows in the box before the list behind it is whole again: waited for, not read at once.
    EXPECT_TRUE(WaitUntil([&] { return SendW(list, CB_GETCOUNT).value_or(0) > 100; }, 3000))
        << "the whole list is back";
    EXPECT_TRUE(Visible(dialog)) << "Enter in the search closed the dialog";

    ASSERT_TRUE(PostClick(dialog, IDOK));
    EXPECT_TRUE(WaitForCitiesClosed(app, panel));
    EXPECT_EQ(ReadCities(), std::optional<RegValues>(StoredCityRows(
                                {{"", ""}, {"", ""}, {"Kathmandu", "Nepal Standard Time"}, {"", ""}, {"", ""}})));
    ExpectNormalEnd(app);
}

TEST_F(CitiesKeysTest, EnterHeldDownInTheDialogLeavesThePanelRunning)
{
    Program app;
    auto [panel, dialog] = StartWithCities(app);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return Visible(dialog) && FocusOf(dialog) != nullptr; }, 3000));

    // The press closes the dialog (OK, nothing changed); its repeats, every 33 ms as the
    // keyboard sends them, then come to whatever has the focus: the panel.
    ASSERT_TRUE(Post(FocusOf(dialog), WM_KEYDOWN, VK_RETURN, kEnterDown));
    ASSERT_TRUE(WaitForCitiesClosed(app, panel));
    for (int i = 0; i < 30; ++i) {
        Post(KeyTarget(panel), WM_KEYDOWN, VK_RETURN, kEnterRepeat);
        ::Sleep(33);
    }
    Post(KeyTarget(panel), WM_KEYUP, VK_RETURN, kEnterUp);
    ::Sleep(500);
    EXPECT_TRUE(app.Running()) << "the held Enter ended the panel";
    EXPECT_FALSE(ReadCities().has_value()) << "nothing changed, nothing stored";

    // A press of the panel's own still ends it, as it always has.
    ASSERT_TRUE(Post(KeyTarget(panel), WM_KEYDOWN, VK_RETURN, kEnterDown));
    EXPECT_EQ(app.WaitForExit(), std::optional<DWORD>(0));
}

}  // namespace
}  // namespace e2e
