// The options dialog as the panel opens it: which system commands open it, where it stands,
// what it shows, what each click stores, and that nothing of it reaches the running panel.
#include <iterator>
#include <map>
#include <set>

#include "e2e_fixture.h"
#include "expected_options.h"
#include "options_window.h"
#include "resource.h"
#include "running_support.h"
#include "ticks.h"

namespace e2e {
namespace {

constexpr Rgb kDarkBlue{0, 0, 128};  // the default face

// Vectors are compared element by element, so the table's order counts: it must match the
// ascending ids in which CheckedButtons is expected to report.
const std::vector<int> kDefaultChecks(std::begin(expected::kDefaultChecked), std::end(expected::kDefaultChecked));

// ---- Opening

struct OpenCase {
    const char* name;
    UINT command;
    bool opens;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in a failure;
// without it a struct with no stream operator is dumped as bytes.
void PrintTo(const OpenCase& c, std::ostream* out) { *out << c.name; }

class OptionsOpenTest : public StoreTestWithParam<OpenCase> {};

// An opening command must give a centred dialog that disables its owner while the ticks go on; any
// other must leave the panel enabled and without a dialog.
TEST_P(OptionsOpenTest, SystemCommandOpensTheDialogCentredOnTheScreen)
{
    const OpenCase& c = GetParam();
    Program app;
    HWND panel = StartPanel(app);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(WaitForTicks(app, 2, 5000));

    ASSERT_TRUE(PostSysCommand(panel, c.command));
    if (!c.opens) {
        // The tick timer's message comes only once the posted command is handled.
        ASSERT_TRUE(WaitForMoreTicks(app, 2, 5000));
        EXPECT_EQ(app.DialogOwnedBy(panel), nullptr);
        EXPECT_TRUE(Enabled(panel));
    } else {
        HWND dialog = app.WaitForDialogOwnedBy(panel);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(WindowText(dialog), std::optional<std::string>(expected::kOptionsCaption));

        const RECT rect = WindowRect(dialog);
        const int screenWidth = ::GetSystemMetrics(SM_CXSCREEN);
        const int screenHeight = ::GetSystemMetrics(SM_CYSCREEN);
        // The dialog's own size comes off the screen's before halving: 400 wide on a 1024 screen
        // gives left = 312. An odd difference leaves half a pixel, hence the tolerance of 1.
        EXPECT_NEAR(rect.left, (screenWidth - (rect.right - rect.left)) / 2, 1);
        EXPECT_NEAR(rect.top, (screenHeight - (rect.bottom - rect.top)) / 2, 1);

        const std::optional<LRESULT> panelIcon = SendFromInside(panel, WM_GETICON, ICON_BIG);
        ASSERT_TRUE(panelIcon.has_value()) << "the probe could not ask the panel";
        // Without this check two windows that both answer 0, no icon at all, would pass the
        // comparison below as equal.
        EXPECT_NE(*panelIcon, 0);
        EXPECT_EQ(SendFromInside(dialog, WM_GETICON, ICON_BIG), panelIcon) << "the dialog carries the program's icon";

        EXPECT_FALSE(Enabled(panel));
        // Marks where the ticks behind the dialog begin. With 5 ticks before and 8 in the later
        // reading, the slice below holds the last 3, so the start-up and the opening itself are
        // not judged. This relies on the list growing at its end.
        const size_t before = Ticks(app).size();
        EXPECT_TRUE(WaitForMoreTicks(app, 3, 5000));
        const std::vector<Tick> all = Ticks(app);
        const std::vector<Tick> behind(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
        EXPECT_EQ(TickFaults(behind, 0), std::vector<std::string>{}) << "the ticks behind the dialog";
        // Asked a second time because ticks were handled meanwhile; none of them may have given
        // the panel its input back.
        EXPECT_FALSE(Enabled(panel));

        EXPECT_TRUE(CloseOptions(app, panel, dialog));
    }
    ExpectNormalEnd(app);
}

// Windows keeps the low four bits of a system command for itself, so the program has to mask them:
// 0x001F & 0xFFF0 is 0x0010 and opens the dialog. 0x0020 stays another command. 0x0030 contains
// the bit 0x0010 without being equal to it, which catches a test of the bit in place of a
// comparison.
INSTANTIATE_TEST_SUITE_P(Cases, OptionsOpenTest,
                         testing::Values(OpenCase{"Options", kOptionsCommand, true},
                                         OpenCase{"OptionsWithLowBitsSet", 0x001F, true},
                                         OpenCase{"NextCommand", 0x0020, false},
                                         OpenCase{"OptionsBitInAnotherCommand", 0x0030, false}),
                         CaseName{});

// ---- What it shows at opening

struct InitialCase {
    const char* name;
    RegValues store;
    // In ascending order of id, across the groups; a group with nothing checked simply has no
    // entry.
    std::vector<int> checked;
};

void PrintTo(const InitialCase& c, std::ostream* out) { *out << c.name; }

class OptionsInitialTest : public StoreTestWithParam<InitialCase> {};

TEST_P(OptionsInitialTest, ShowsTheStoredPicksAndWritesNothing)
{
    const InitialCase& c = GetParam();
    // The store has to be in place before the program starts, so that both its start and the
    // dialog find these values.
    PrepareStoreOrNoKey(c.store);
    Program app;
    HWND panel = StartPanel(app);
    ASSERT_NE(panel, nullptr);
    HWND dialog = OpenOptions(app, panel);
    ASSERT_NE(dialog, nullptr);

    EXPECT_EQ(CheckedButtons(dialog), c.checked);
    // A full tick gives the program time for a write it should not make; reading the store at once
    // could miss it.
    ASSERT_TRUE(WaitForMoreTicks(app, 1, 3000));
    // A missing key reads as an empty map, so EmptyStore passes with or without a key. The
    // comparison has to come before the program ends, since a run in custom mode stores its
    // position then.
    EXPECT_EQ(ReadStore().value_or(RegValues{}), c.store);

    EXPECT_TRUE(CloseOptions(app, panel, dialog));
    ExpectNormalEnd(app);
}

// Codes run on from group to group, so a code valid in one group is out of range in another: 9 is
// the first of "hands" but nothing in "radio", and 12 belongs to "hands", not "show". In the cases
// here a button's id is its code plus 1026 for "radio" and "face", 1030 for "hands" and "show",
// and 1034 for "aboutpos": face 8 is button 1034, aboutpos 18 is 1052.
INSTANTIATE_TEST_SUITE_P(Cases, OptionsInitialTest,
                         testing::Values(InitialCase{"EmptyStore", {}, kDefaultChecks},
                                         InitialCase{"StoredPicks",
                                                     {{"radio", Dword(2)},
                                                      {"face", Dword(8)},
                                                      {"hands", Dword(12)},
                                                      {"show", Dword(16)},
                                                      {"aboutpos", Dword(18)}},
                                                     {1028, 1034, 1042, 1046, 1052}},
                                         InitialCase{"FirstCodes",
                                                     {{"radio", Dword(1)},
                                                      {"face", Dword(5)},
                                                      {"hands", Dword(9)},
                                                      {"show", Dword(14)},
                                                      {"aboutpos", Dword(17)}},
                                                     {1027, 1031, 1039, 1044, 1051}},
                                         // Out of range: nothing in the group is checked, except that the position
                                         // falls back to "&Custom".
                                         InitialCase{"OutOfRange",
                                                     {{"radio", Dword(9)},
                                                      {"face", Dword(4)},
                                                      {"hands", Dword(13)},
                                                      {"show", Dword(12)},
                                                      {"aboutpos", Dword(99)}},
                                                     {1055}},
                                         InitialCase{"PositionZero", {{"aboutpos", Dword(0)}}, kDefaultChecks}),
                         CaseName{});

// ---- Clicks

using OptionsClickTest = StoreTest;

// One dialog takes every click in turn: each adds or replaces its own value, leaves every other
// value as it was, and checks its button alone within its group.
TEST_F(OptionsClickTest, EachButtonStoresItsCodeUnderItsKeyAlone)
{
    Program app;
    HWND panel = StartPanel(app);
    ASSERT_NE(panel, nullptr);
    HWND dialog = OpenOptions(app, panel);
    ASSERT_NE(dialog, nullptr);

    // The button already checked stores its code all the same.
    ASSERT_TRUE(PostClick(dialog, 1029));
    EXPECT_EQ(WaitForStore({{"radio", Dword(3)}}), (RegValues{{"radio", Dword(3)}}));

    // The test's own model of the dialog: for each store key, the one button now expected to be
    // checked. It starts from the defaults, which the click on 1029 above did not change. Each
    // default id needs its row in the button table, as the lookup's result is used directly.
    std::map<std::string, int> checkedInGroup;
    for (const int id : expected::kDefaultChecked) {
        checkedInGroup[expected::ButtonWithId(id)->key] = id;
    }
    for (const expected::OptionButton& c : expected::kOptionButtons) {
        SCOPED_TRACE(testing::Message() << "button " << c.id);
        // Built on what the store holds now, so values from earlier rounds must survive this
        // click; a click that dropped or altered another key would fail the comparison.
        RegValues expected = ReadStore().value_or(RegValues{});
        expected[c.key] = Dword(c.code);
        ASSERT_TRUE(PostClick(dialog, c.id));
        // The click is only posted. Waiting for its value also makes sure that it has been handled
        // before the checked buttons are read.
        EXPECT_EQ(WaitForStore(expected), expected);

        checkedInGroup[c.key] = c.id;
        // The map runs in order of key name, the dialog's list in order of id. For the defaults
        // the map gives 1055, 1033, 1041, 1029, 1043; the set turns that into 1029, 1033, 1041,
        // 1043, 1055.
        std::set<int> checked;
        for (const auto& [key, id] : checkedInGroup) {
            checked.insert(id);
        }
        EXPECT_EQ(CheckedButtons(dialog), std::vector<int>(checked.begin(), checked.end()));
    }

    EXPECT_TRUE(CloseOptions(app, panel, dialog));
    ExpectNormalEnd(app);
}

// ---- Closing

enum class Closing { EscapeKey, CancelCommand, CloseMessage, CloseBox, OkButton };

struct CloseCase {
    const char* name;
    Closing closing;
};

void PrintTo(const CloseCase& c, std::ostream* out) { *out << c.name; }

// True means that the message was posted, not that the dialog has gone; the caller still has to
// wait for that.
bool Close(HWND dialog, Closing closing)
{
    switch (closing) {
    case Closing::EscapeKey:
        // Posted to pass through the message loop, where the dialog handling turns Escape into a
        // cancel; a message sent straight to the window would bypass it. The 1 is the key's repeat
        // count.
        return Post(dialog, WM_KEYDOWN, VK_ESCAPE, 1);
    case Closing::CancelCommand:
        return Post(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    case Closing::CloseMessage:
        return Post(dialog, WM_CLOSE);
    case Closing::CloseBox:
        return PostSysCommand(dialog, SC_CLOSE);
    case Closing::OkButton:
        return PostClick(dialog, IDOK);
    }
    return false;
}

class OptionsCloseTest : public StoreTestWithParam<CloseCase> {};

TEST_P(OptionsCloseTest, PicksStayStoredAndTheNextOpeningShowsThem)
{
    Program app;
    HWND panel = StartPanel(app);
    ASSERT_NE(panel, nullptr);
    HWND dialog = OpenOptions(app, panel);
    ASSERT_NE(dialog, nullptr);

    const RegValues picks = {{"radio", Dword(1)}, {"show", Dword(15)}, {"aboutpos", Dword(17)}};
    ASSERT_TRUE(PostClick(dialog, 1027));
    ASSERT_TRUE(PostClick(dialog, 1045));
    ASSERT_TRUE(PostClick(dialog, 1051));
    // The picks must be in the store while the dialog is still open. Otherwise a program that
    // saved them on closing would pass as well.
    ASSERT_EQ(WaitForStore(picks), picks);

    ASSERT_TRUE(Close(dialog, GetParam().closing));
    ASSERT_TRUE(WaitForOptionsClosed(app, panel));
    // Exact equality works both ways: Escape or Cancel takes nothing back, and OK adds nothing for
    // the two groups left alone.
    EXPECT_EQ(ReadStore(), std::optional<RegValues>(picks));

    HWND again = OpenOptions(app, panel);
    ASSERT_NE(again, nullptr);
    // 1027, 1045 and 1051 are the picks; 1033 and 1041 are the defaults of "face" and "hands",
    // which have no stored value.
    EXPECT_EQ(CheckedButtons(again), (std::vector<int>{1027, 1033, 1041, 1045, 1051}));
    EXPECT_TRUE(CloseOptions(app, panel, again));

    // Started in custom mode, the program stores its place at the end, whatever was picked since.
    const RECT place = WindowRect(panel);
    ExpectNormalEnd(app);
    RegValues atExit = picks;
    atExit["position_x"] = Dword(place.left);
    atExit["position_y"] = Dword(place.top);
    EXPECT_EQ(ReadStore(), std::optional<RegValues>(atExit));
}

INSTANTIATE_TEST_SUITE_P(Cases, OptionsCloseTest,
                         testing::Values(CloseCase{"EscapeKey", Closing::EscapeKey},
                                         CloseCase{"CancelCommand", Closing::CancelCommand},
                                         CloseCase{"CloseMessage", Closing::CloseMessage},
                                         CloseCase{"CloseBox", Closing::CloseBox},
                                         CloseCase{"OkButton", Closing::OkButton}),
                         CaseName{});

// ---- The running panel

// How many points of a 10 x 10 grid over the face's area show the colour.
int FacePointsOf(HWND panel, Rgb colour)
{
    const RECT area = WindowRect(::GetDlgItem(panel, IDC_FACE_AREA));
    int count = 0;
    for (int row = 0; row < 10; ++row) {
        for (int column = 0; column < 10; ++column) {
            // The middle of each cell, so no point lies on the area's edge: in an area 200 wide,
            // column 0 is at 10 and column 9 at 190.
            const POINT point{area.left + (area.right - area.left) * (2 * column + 1) / 20,
                              area.top + (area.bottom - area.top) * (2 * row + 1) / 20};
            // This reads the screen, not the window, so whatever covers the panel is counted too;
            // callers bring the panel to the top first.
            count += ScreenPixel(point) == colour ? 1 : 0;
        }
    }
    return count;
}

using OptionsLookTest = StoreTest;

// Picks of another scheme and of no face take effect at the next start only: the panel keeps
// its cream, its face and its size, and the dialog opened again keeps the start-up colours.
TEST_F(OptionsLookTest, RunningPanelKeepsItsColoursAndMode)
{
    Program app;
    HWND panel = StartPanel(app);
    ASSERT_NE(panel, nullptr);
    BringToTop(panel);
    const RECT place = WindowRect(panel);
    // These are screen positions, used again after the dialog has closed, so they hold only as
    // long as the panel stays where it is.
    const std::vector<POINT> background = PanelBackgroundPoints(panel);
    ASSERT_TRUE(ShowsColour(background, kCream));
    const int faceBefore = FacePointsOf(panel, kDarkBlue);
    ASSERT_GE(faceBefore, 30) << "the face fills most of its area";

    HWND dialog = OpenOptions(app, panel);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(PostClick(dialog, 1027));  // "Grey on &black"
    ASSERT_TRUE(PostClick(dialog, 1045));  // "&None": no face
    ASSERT_TRUE(PostClick(dialog, 1034));  // face "&None"
    const RegValues picks = {{"radio", Dword(1)}, {"show", Dword(15)}, {"face", Dword(8)}};
    // Proves that the clicks arrived; without it an unchanged panel might just mean that nothing
    // had been picked.
    ASSERT_EQ(WaitForStore(picks), picks);
    ASSERT_TRUE(PostClick(dialog, IDOK));
    ASSERT_TRUE(WaitForOptionsClosed(app, panel));

    // A few ticks repaint the face with whatever it now holds.
    ASSERT_TRUE(WaitForMoreTicks(app, 2, 5000));
    BringToTop(panel);
    EXPECT_TRUE(ShowsColour(background, kCream));
    // The hands may stand elsewhere by now and hide other points, so a few may be lost: from 60
    // points, 55 still pass. A face no longer drawn would lose nearly all of them.
    EXPECT_GE(FacePointsOf(panel, kDarkBlue), faceBefore - 5);
    const RECT after = WindowRect(panel);
    EXPECT_EQ(after.right - after.left, place.right - place.left);
    EXPECT_EQ(after.bottom - after.top, place.bottom - place.top);

    // The dialog's own background, in the gap between the first two columns and right of the last.
    HWND again = OpenOptions(app, panel);
    ASSERT_NE(again, nullptr);
    BringToTop(again);
    const RECT first = WindowRect(::GetDlgItem(again, IDC_SCHEME_GREY_ON_BLACK));
    const RECT second = WindowRect(::GetDlgItem(again, IDC_MODE_SHOW_SECONDS));
    const RECT client = ClientRectOnScreen(again);
    // Halfway down the first button, so the first point lies between two controls: with edges at
    // 300 and 320 it is at 310. The second is 3 left of the client area's right edge, which is
    // itself already outside.
    const LONG row = (first.top + first.bottom) / 2;
    const std::vector<POINT> gaps = {{(first.right + second.left) / 2, row}, {client.right - 3, row}};
    // Still cream although the store now names another scheme, so the new dialog takes its colours
    // from the run and not from the store.
    EXPECT_TRUE(ShowsColour(gaps, kCream));
    EXPECT_TRUE(CloseOptions(app, panel, again));

    ExpectNormalEnd(app);
}

}  // namespace
}  // namespace e2e
