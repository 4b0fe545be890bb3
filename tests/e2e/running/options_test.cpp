// The options dialog as the panel opens it: which system commands open it, where it stands,
// what it shows, what each click stores, and that nothing of it reaches the running panel.
#include <algorithm>
#include <map>

#include "e2e_fixture.h"
#include "resource.h"
#include "running_support.h"

namespace e2e {
namespace {

constexpr Rgb kCream{255, 255, 238};
constexpr Rgb kDarkBlue{0, 0, 128};  // the default face

// What an empty store opens with: "Black on &creme", "&Dark blue", "&Creme", "N&o seconds", "&Custom".
const std::vector<int> kDefaultChecks = {1029, 1033, 1041, 1043, 1055};

// Closes the options dialog and waits until the panel has it back.
void CloseOptions(const Program& app, HWND panel, HWND dialog)
{
    Post(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    EXPECT_TRUE(WaitForOptionsClosed(app, panel));
}

// ---- Opening

struct OpenCase {
    const char* name;
    UINT command;
    bool opens;
};

void PrintTo(const OpenCase& c, std::ostream* out) { *out << c.name; }

class OptionsOpenTest : public StoreTestWithParam<OpenCase> {};

TEST_P(OptionsOpenTest, SystemCommandOpensTheDialogCentredOnTheScreen)
{
    const OpenCase& c = GetParam();
    Program app;
    ASSERT_TRUE(app.Start());
    HWND panel = app.WaitForPanel();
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
        EXPECT_EQ(WindowText(dialog), std::optional<std::string>(kOptionsCaption));

        const RECT rect = WindowRect(dialog);
        const int screenWidth = ::GetSystemMetrics(SM_CXSCREEN);
        const int screenHeight = ::GetSystemMetrics(SM_CYSCREEN);
        EXPECT_NEAR(rect.left, (screenWidth - (rect.right - rect.left)) / 2, 1);
        EXPECT_NEAR(rect.top, (screenHeight - (rect.bottom - rect.top)) / 2, 1);

        const std::optional<LRESULT> panelIcon = SendFromInside(panel, WM_GETICON, ICON_BIG);
        ASSERT_TRUE(panelIcon.has_value()) << "the probe could not ask the panel";
        EXPECT_NE(*panelIcon, 0);
        EXPECT_EQ(SendFromInside(dialog, WM_GETICON, ICON_BIG), panelIcon)
            << "the dialog carries the program's icon";

        EXPECT_FALSE(Enabled(panel));
        const size_t before = Ticks(app).size();
        EXPECT_TRUE(WaitForMoreTicks(app, 3, 5000));
        const std::vector<Tick> all = Ticks(app);
        const std::vector<Tick> behind(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
        EXPECT_EQ(TickFaults(behind, 0), std::vector<std::string>{}) << "the ticks behind the dialog";
        EXPECT_FALSE(Enabled(panel));

        CloseOptions(app, panel, dialog);
    }
    ASSERT_TRUE(app.CloseWithCancel());
    EXPECT_EQ(app.WaitForExit(), std::optional<DWORD>(0));
}

INSTANTIATE_TEST_SUITE_P(Cases, OptionsOpenTest,
                         testing::Values(OpenCase{"Options", 0x0010, true},
                                         OpenCase{"OptionsWithLowBitsSet", 0x001F, true},
                                         OpenCase{"NextCommand", 0x0020, false},
                                         OpenCase{"OptionsBitInAnotherCommand", 0x0030, false}),
                         [](const testing::TestParamInfo<OpenCase>& info) { return std::string(info.param.name); });

// ---- What it shows at opening

struct InitialCase {
    const char* name;
    RegValues store;
    std::vector<int> checked;
};

void PrintTo(const InitialCase& c, std::ostream* out) { *out << c.name; }

class OptionsInitialTest : public StoreTestWithParam<InitialCase> {};

TEST_P(OptionsInitialTest, ShowsTheStoredPicksAndWritesNothing)
{
    const InitialCase& c = GetParam();
    if (!c.store.empty()) {
        PrepareStore(c.store);
    }
    Program app;
    ASSERT_TRUE(app.Start());
    HWND panel = app.WaitForPanel();
    ASSERT_NE(panel, nullptr);
    HWND dialog = OpenOptions(app, panel);
    ASSERT_NE(dialog, nullptr);

    EXPECT_EQ(CheckedButtons(dialog), c.checked);
    ASSERT_TRUE(WaitForMoreTicks(app, 1, 3000));
    EXPECT_EQ(ReadStore().value_or(RegValues{}), c.store);

    CloseOptions(app, panel, dialog);
    ASSERT_TRUE(app.CloseWithCancel());
    EXPECT_EQ(app.WaitForExit(), std::optional<DWORD>(0));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OptionsInitialTest,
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
                    // Out of range: nothing in the group is checked, except that the position falls
                    // back to "&Custom".
                    InitialCase{"OutOfRange",
                                {{"radio", Dword(9)},
                                 {"face", Dword(4)},
                                 {"hands", Dword(13)},
                                 {"show", Dword(12)},
                                 {"aboutpos", Dword(99)}},
                                {1055}},
                    InitialCase{"PositionZero", {{"aboutpos", Dword(0)}}, {1029, 1033, 1041, 1043, 1055}}),
    [](const testing::TestParamInfo<InitialCase>& info) { return std::string(info.param.name); });

// ---- Clicks

struct ButtonCase {
    int id;
    const char* key;
    std::int32_t code;
};

// Every radio button with the one value it stores.
constexpr ButtonCase kButtonCases[] = {
    {1027, "radio", 1},     {1028, "radio", 2},     {1029, "radio", 3},     {1030, "radio", 4},
    {1031, "face", 5},      {1032, "face", 6},      {1033, "face", 7},      {1034, "face", 8},
    {1039, "hands", 9},     {1040, "hands", 10},    {1041, "hands", 11},    {1042, "hands", 12},
    {1043, "show", 13},     {1044, "show", 14},     {1045, "show", 15},     {1046, "show", 16},
    {1051, "aboutpos", 17}, {1052, "aboutpos", 18}, {1053, "aboutpos", 19}, {1054, "aboutpos", 20},
    {1055, "aboutpos", 21},
};

using OptionsClickTest = StoreTest;

// One dialog takes every click in turn: each adds or replaces its own value, leaves every other
// value as it was, and checks its button alone within its group.
TEST_F(OptionsClickTest, EachButtonStoresItsCodeUnderItsKeyAlone)
{
    Program app;
    ASSERT_TRUE(app.Start());
    HWND panel = app.WaitForPanel();
    ASSERT_NE(panel, nullptr);
    HWND dialog = OpenOptions(app, panel);
    ASSERT_NE(dialog, nullptr);

    // The button already checked stores its code all the same.
    ASSERT_TRUE(PostClick(dialog, 1029));
    EXPECT_EQ(WaitForStore({{"radio", Dword(3)}}), (RegValues{{"radio", Dword(3)}}));

    std::map<std::string, int> checkedInGroup = {
        {"radio", 1029}, {"face", 1033}, {"hands", 1041}, {"show", 1043}, {"aboutpos", 1055}};
    for (const ButtonCase& c : kButtonCases) {
        SCOPED_TRACE(testing::Message() << "button " << c.id);
        RegValues expected = ReadStore().value_or(RegValues{});
        expected[c.key] = Dword(c.code);
        ASSERT_TRUE(PostClick(dialog, c.id));
        EXPECT_EQ(WaitForStore(expected), expected);

        checkedInGroup[c.key] = c.id;
        std::vector<int> checked;
        for (const auto& [key, id] : checkedInGroup) {
            checked.push_back(id);
        }
        std::sort(checked.begin(), checked.end());
        EXPECT_EQ(CheckedButtons(dialog), checked);
    }

    CloseOptions(app, panel, dialog);
    ASSERT_TRUE(app.CloseWithCancel());
    EXPECT_EQ(app.WaitForExit(), std::optional<DWORD>(0));
}

// ---- Closing

enum class Closing { EscapeKey, CancelCommand, CloseMessage, CloseBox, OkButton };

struct CloseCase {
    const char* name;
    Closing closing;
};

void PrintTo(const CloseCase& c, std::ostream* out) { *out << c.name; }

bool Close(HWND dialog, Closing closing)
{
    switch (closing) {
    case Closing::EscapeKey:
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
    ASSERT_TRUE(app.Start());
    HWND panel = app.WaitForPanel();
    ASSERT_NE(panel, nullptr);
    HWND dialog = OpenOptions(app, panel);
    ASSERT_NE(dialog, nullptr);

    const RegValues picks = {{"radio", Dword(1)}, {"show", Dword(15)}, {"aboutpos", Dword(17)}};
    ASSERT_TRUE(PostClick(dialog, 1027));
    ASSERT_TRUE(PostClick(dialog, 1045));
    ASSERT_TRUE(PostClick(dialog, 1051));
    ASSERT_EQ(WaitForStore(picks), picks);

    ASSERT_TRUE(Close(dialog, GetParam().closing));
    ASSERT_TRUE(WaitForOptionsClosed(app, panel));
    EXPECT_EQ(ReadStore(), std::optional<RegValues>(picks));

    HWND again = OpenOptions(app, panel);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(CheckedButtons(again), (std::vector<int>{1027, 1033, 1041, 1045, 1051}));
    CloseOptions(app, panel, again);

    // Started in custom mode, the program stores its place at the end, whatever was picked since.
    const RECT place = WindowRect(panel);
    ASSERT_TRUE(app.CloseWithCancel());
    EXPECT_EQ(app.WaitForExit(), std::optional<DWORD>(0));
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
                         [](const testing::TestParamInfo<CloseCase>& info) { return std::string(info.param.name); });

// ---- The running panel

// How many points of a 10 x 10 grid over the face's area show the colour.
int FacePointsOf(HWND panel, Rgb colour)
{
    const RECT area = WindowRect(::GetDlgItem(panel, IDC_FACE_AREA));
    int count = 0;
    for (int row = 0; row < 10; ++row) {
        for (int column = 0; column < 10; ++column) {
            const POINT point{area.left + (area.right - area.left) * (2 * column + 1) / 20,
                              area.top + (area.bottom - area.top) * (2 * row + 1) / 20};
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
    ASSERT_TRUE(app.Start());
    HWND panel = app.WaitForPanel();
    ASSERT_NE(panel, nullptr);
    BringToTop(panel);
    const RECT place = WindowRect(panel);
    const std::vector<POINT> background = PanelBackgroundPoints(panel);
    ASSERT_EQ(WaitForColour(background, kCream), std::vector<Rgb>(background.size(), kCream));
    const int faceBefore = FacePointsOf(panel, kDarkBlue);
    ASSERT_GE(faceBefore, 30) << "the face fills most of its area";

    HWND dialog = OpenOptions(app, panel);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(PostClick(dialog, 1027));  // "Grey on &black"
    ASSERT_TRUE(PostClick(dialog, 1045));  // "&None": no face
    ASSERT_TRUE(PostClick(dialog, 1034));  // face "&None"
    const RegValues picks = {{"radio", Dword(1)}, {"show", Dword(15)}, {"face", Dword(8)}};
    ASSERT_EQ(WaitForStore(picks), picks);
    ASSERT_TRUE(PostClick(dialog, IDOK));
    ASSERT_TRUE(WaitForOptionsClosed(app, panel));

    // A few ticks repaint the face with whatever it now holds.
    ASSERT_TRUE(WaitForMoreTicks(app, 2, 5000));
    BringToTop(panel);
    EXPECT_EQ(WaitForColour(background, kCream), std::vector<Rgb>(background.size(), kCream));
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
    const LONG row = (first.top + first.bottom) / 2;
    const std::vector<POINT> gaps = {{(first.right + second.left) / 2, row}, {client.right - 3, row}};
    EXPECT_EQ(WaitForColour(gaps, kCream), std::vector<Rgb>(gaps.size(), kCream));
    CloseOptions(app, panel, again);

    ASSERT_TRUE(app.CloseWithCancel());
    EXPECT_EQ(app.WaitForExit(), std::optional<DWORD>(0));
}

}  // namespace
}  // namespace e2e
