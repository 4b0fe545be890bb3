// Both dialogs worked with the keyboard alone, as a user without a mouse works them: Tab visits
// every control that takes input, in the dialog's order, each showing that it has the focus;
// arrows pick, Enter confirms and Escape leaves.
#include <vector>

#include "cities_support.h"
#include "e2e_fixture.h"
#include "expected_options.h"
#include "options_window.h"
#include "resource.h"

namespace e2e {
namespace {

// A key pressed on the control that has the focus, as the keyboard sends it; waits until the
// focus has moved, or the time is up.
HWND Press(HWND dialog, WPARAM key)
{
    HWND before = FocusOf(dialog);
    if (!before) {
        return nullptr;
    }
    const auto moved = [&] { return FocusOf(dialog) != before; };
    PressKey(before, key, moved, 1000);
    return FocusOf(dialog);
}

// The focus is shown: the dialog's keyboard cues are on, and a button says it has the focus.
testing::AssertionResult ShowsFocus(HWND dialog, HWND control)
{
    const std::optional<LRESULT> cues = Send(dialog, WM_QUERYUISTATE);
    if (!cues || (*cues & UISF_HIDEFOCUS) != 0) {
        return testing::AssertionFailure() << "the dialog hides its focus cues";
    }
    if (ClassName(control) == "Button") {
        const std::optional<LRESULT> state = Send(control, BM_GETSTATE);
        if (!state || (*state & BST_FOCUS) == 0) {
            return testing::AssertionFailure() << "button " << ::GetDlgCtrlID(control) << " has no focus state";
        }
    }
    return testing::AssertionSuccess();
}

// The control ids Tab visits from the one that has the focus, until the focus comes back to it.
std::vector<int> TabRound(HWND dialog)
{
    HWND first = FocusOf(dialog);
    std::vector<int> visited{::GetDlgCtrlID(first)};
    for (int i = 0; i < 40; ++i) {
        HWND next = Press(dialog, VK_TAB);
        if (!next || next == first) {
            break;
        }
        EXPECT_TRUE(ShowsFocus(dialog, next));
        visited.push_back(::GetDlgCtrlID(next));
    }
    return visited;
}

class KeyboardAccessibleTest : public CitiesTest {};

TEST_F(KeyboardAccessibleTest, OptionsTabVisitsOkAndEachGroupsChoiceAndArrowsPick)
{
    Program app;
    HWND panel = StartPanel(app);
    ASSERT_NE(panel, nullptr);
    HWND dialog = OpenOptions(app, panel);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return FocusOf(dialog) == ::GetDlgItem(dialog, IDOK); }, 2000));
    // Each group is one stop, at its checked button: OK, then the groups in the template's order.
    EXPECT_EQ(TabRound(dialog), (std::vector<int>{IDOK, 1029, 1043, 1041, 1033, 1055}));

    // Down in the window colours picks the next scheme and stores it, as a click does.
    ASSERT_EQ(Press(dialog, VK_TAB), ::GetDlgItem(dialog, 1029));
    EXPECT_EQ(Press(dialog, VK_DOWN), ::GetDlgItem(dialog, 1030));
    EXPECT_TRUE(ShowsFocus(dialog, ::GetDlgItem(dialog, 1030)));
    EXPECT_EQ(WaitForStore({{"radio", Dword(4)}}), (RegValues{{"radio", Dword(4)}}));

    ASSERT_TRUE(Post(FocusOf(dialog), WM_KEYDOWN, VK_ESCAPE, 1));
    EXPECT_TRUE(WaitForOptionsClosed(app, panel));
    ExpectNormalEnd(app);
}

TEST_F(KeyboardAccessibleTest, CitiesTabVisitsEveryBoxThatTakesInputAndEnterStores)
{
    Program app;
    auto [panel, dialog] = StartWithCities(app);
    ASSERT_NE(dialog, nullptr);
    HWND rows = ::GetDlgItem(dialog, IDC_CITIES_ROWS);
    HWND zones = ::GetDlgItem(dialog, IDC_CITY_ZONE);
    // The list of rows comes first, on the first row: it cannot move up, and a built-in row's
    // name box takes no input.
    ASSERT_TRUE(WaitUntil([&] { return FocusOf(dialog) == rows; }, 2000));
    EXPECT_EQ(TabRound(dialog),
              (std::vector<int>{IDC_CITIES_ROWS, IDC_CITIES_ADD, IDC_CITIES_REMOVE, IDC_CITIES_MOVE_DOWN, IDC_CITY_ZONE,
                                IDC_CITIES_WORK_START, IDC_CITIES_WORK_END, IDC_CITIES_DEFAULTS, IDOK, IDCANCEL}));

    // Down twice selects the third row; Down in the zone list picks a zone for it, and its name
    // box then takes input and joins the round.
    for (const LRESULT row : {1, 2}) {
        EXPECT_TRUE(PressKey(rows, VK_DOWN, [&] { return Send(rows, LB_GETCURSEL) == row; }));
    }
    for (int i = 0; i < 5 && FocusOf(dialog) != zones; ++i) {
        Press(dialog, VK_TAB);
    }
    ASSERT_EQ(FocusOf(dialog), zones);
    Post(zones, WM_KEYDOWN, VK_DOWN, 1);
    ASSERT_TRUE(WaitUntil([&] { return Enabled(::GetDlgItem(dialog, IDC_CITY_NAME)); }, 2000));
    const std::optional<std::wstring> zone = SelectedZone(dialog, 2);
    ASSERT_TRUE(zone.has_value());
    EXPECT_EQ(TabRound(dialog),
              (std::vector<int>{IDC_CITY_ZONE, IDC_CITIES_WORK_START, IDC_CITIES_WORK_END, IDC_CITIES_DEFAULTS, IDOK,
                                IDCANCEL, IDC_CITIES_ROWS, IDC_CITIES_ADD, IDC_CITIES_REMOVE, IDC_CITIES_MOVE_UP,
                                IDC_CITIES_MOVE_DOWN, IDC_CITY_NAME}));
    // Enter is OK from any box.
    ASSERT_TRUE(Post(FocusOf(dialog), WM_KEYDOWN, VK_RETURN, 1));
    EXPECT_TRUE(WaitForCitiesClosed(app, panel));
    const std::optional<RegValues> stored = ReadCities();
    ASSERT_TRUE(stored.has_value());
    EXPECT_NE(stored->at("Zone3"), Sz("")) << Narrow(*zone);
    ExpectNormalEnd(app);
}

}  // namespace
}  // namespace e2e
