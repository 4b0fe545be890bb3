// The notification-area icon with Wine's own notification area. On a display without a system
// tray of its own (the tiers' virtual displays have none), Wine's explorer.exe, which runs in
// every Wine session, shows each icon in its "Wine System Tray" window (class
// __winex11_standalone_tray): one child window of class __winex11_tray_icon a icon, which passes
// the mouse messages it gets to the icon's window, and a tooltip control (tooltips_class32) whose
// tool is that child. The tooltip's text is read in explorer's own process through the probe.
#include <windows.h>

#include <shellapi.h>

#include <algorithm>
#include <string>
#include <vector>

#include "e2e_fixture.h"
#include "inside_calls.h"
#include "resource.h"
#include "running_support.h"
#include "system_menu.h"

namespace e2e {
namespace {

std::vector<HWND> ChildrenOfClass(HWND parent, const wchar_t* className)
{
    std::vector<HWND> found;
    for (HWND hwnd = ::FindWindowExW(parent, nullptr, className, nullptr); hwnd;
         hwnd = ::FindWindowExW(parent, hwnd, className, nullptr)) {
        found.push_back(hwnd);
    }
    return found;
}

// The icons the notification area shows now; this session's only program with an icon is the
// one under test.
std::vector<HWND> TrayIcons()
{
    std::vector<HWND> icons;
    for (HWND tray : ChildrenOfClass(nullptr, L"__winex11_standalone_tray")) {
        for (HWND icon : ChildrenOfClass(tray, L"__winex11_tray_icon")) {
            icons.push_back(icon);
        }
    }
    return icons;
}

HWND WaitForTrayIcon(int timeoutMs = 5000)
{
    HWND icon = nullptr;
    WaitUntil(
        [&] {
            const std::vector<HWND> icons = TrayIcons();
            icon = icons.size() == 1 ? icons.front() : nullptr;
            return icon != nullptr;
        },
        timeoutMs);
    return icon;
}

bool WaitForNoTrayIcon(int timeoutMs = 5000)
{
    return WaitUntil([] { return TrayIcons().empty(); }, timeoutMs);
}

// The icon's tooltip text, from the tooltip control that has the icon's window as its tool.
std::optional<std::string> TrayTip(HWND icon)
{
    DWORD pid = 0;
    ::GetWindowThreadProcessId(icon, &pid);
    for (HWND tooltip : TopLevelWindows(pid, "tooltips_class32")) {
        if (std::optional<std::string> text = ToolTextFromInside(tooltip, icon)) {
            return text;
        }
    }
    return std::nullopt;
}

// What the tooltip should say: the panel's own rows, "name time day", one a line.
std::string RowsAsTheTipHasThem(HWND panel)
{
    const int rows[][3] = {{IDC_LA_NAME, IDC_LA_TIME, IDC_LA_DAY},
                           {IDC_NY_NAME, IDC_NY_TIME, IDC_NY_DAY},
                           {IDC_LONDON_NAME, IDC_LONDON_TIME, IDC_LONDON_DAY},
                           {IDC_BERLIN_NAME, IDC_BERLIN_TIME, IDC_BERLIN_DAY},
                           {IDC_TOKYO_NAME, IDC_TOKYO_TIME, IDC_TOKYO_DAY}};
    std::string text;
    for (const auto& row : rows) {
        text += (text.empty() ? "" : "\n") + ControlText(panel, row[0]).value_or("?") + " " +
                ControlText(panel, row[1]).value_or("?") + " " + ControlText(panel, row[2]).value_or("?");
    }
    return text;
}

// The tip and the rows agree (a minute may turn between the two reads: read again).
void ExpectTipShowsTheRows(HWND icon, HWND panel)
{
    std::string tip;
    std::string rows;
    EXPECT_TRUE(WaitUntil(
        [&] {
            tip = TrayTip(icon).value_or("(no tooltip)");
            rows = RowsAsTheTipHasThem(panel);
            return tip == rows;
        },
        5000, 100))
        << "tip:\n"
        << tip << "\nrows:\n"
        << rows;
}

// A click of the icon as the mouse gives it: the notification area tells the icon's window.
bool ClickIcon(HWND icon, UINT down, UINT up)
{
    return Post(icon, down, 0, MAKELPARAM(4, 4)) && Post(icon, up, 0, MAKELPARAM(4, 4));
}

HWND WaitForPopupMenu(DWORD pid)
{
    HWND popup = nullptr;
    WaitUntil(
        [&] {
            for (HWND hwnd : TopLevelWindows(pid, "#32768")) {
                if (Visible(hwnd)) {
                    popup = hwnd;
                }
            }
            return popup != nullptr;
        },
        5000);
    return popup;
}

// ---- What the start reads

struct StoredCase {
    const char* name;
    RegValues store;
    bool bOn;
};

void PrintTo(const StoredCase& c, std::ostream* out) { *out << c.name; }

class TrayStoredTest : public StoreTestWithParam<StoredCase> {};

TEST_P(TrayStoredTest, StartsAsStoredAndWritesNothing)
{
    const StoredCase& c = GetParam();
    PrepareStore(c.store);
    Program app;
    HWND panel = StartPanel(app);
    ASSERT_NE(panel, nullptr);
    if (c.bOn) {
        HWND icon = WaitForTrayIcon();
        ASSERT_NE(icon, nullptr) << "no icon in the notification area";
        ExpectTipShowsTheRows(icon, panel);
    } else {
        // The first tick has shown the rows by now; an icon would have come with them.
        ASSERT_TRUE(WaitUntil([&] { return !RowsAsTheTipHasThem(panel).empty(); }, 3000));
        ::Sleep(500);
        EXPECT_TRUE(TrayIcons().empty()) << "an icon with the setting off";
    }
    const std::optional<MenuItem> item = SystemMenuItem(panel, IDM_TRAY);
    ASSERT_TRUE(item.has_value());
    EXPECT_EQ(item->checked, c.bOn);
    EXPECT_EQ(item->text, "Show in the noti&fication area");
    ExpectNormalEnd(app);
    EXPECT_TRUE(WaitForNoTrayIcon()) << "the icon outlived the program";
    EXPECT_EQ(ReadStore().value_or(RegValues{}).count("tray"), c.store.count("tray"));
}

INSTANTIATE_TEST_SUITE_P(Cases, TrayStoredTest,
                         testing::Values(StoredCase{"Absent", {}, false},
                                         StoredCase{"Zero", {{"tray", Dword(0)}}, false},
                                         StoredCase{"One", {{"tray", Dword(1)}}, true},
                                         StoredCase{"Two", {{"tray", Dword(2)}}, false},
                                         StoredCase{"Text", {{"tray", Sz("1")}}, false}),
                         CaseName{});

// ---- The icon at work

class TrayIconTest : public StoreTest {
protected:
    // Starts the program with the icon stored on and waits for its panel and its icon; false, with
    // the failure said, when either is missing.
    bool StartWithIcon(Program& app)
    {
        PrepareStore({{"tray", Dword(1)}});
        m_panel = StartPanel(app);
        m_icon = m_panel ? WaitForTrayIcon() : nullptr;
        if (m_panel && !m_icon) {
            ADD_FAILURE() << "no icon in the notification area";
        }
        return m_icon != nullptr;
    }
    HWND m_panel = nullptr;
    HWND m_icon = nullptr;

    // Hides the panel at the icon with a left click, then, in the menu of a right click, picks
    // the entry of this access key.
    static testing::AssertionResult HideAndChooseFromIconMenu(const Program& app, HWND icon, HWND panel, char key)
    {
        if (!ClickIcon(icon, WM_LBUTTONDOWN, WM_LBUTTONUP)) {
            return testing::AssertionFailure() << "the left click could not be sent";
        }
        if (!WaitUntil([&] { return !Visible(panel); }, 3000)) {
            return testing::AssertionFailure() << "a left click did not hide the panel";
        }
        if (!ClickIcon(icon, WM_RBUTTONDOWN, WM_RBUTTONUP)) {
            return testing::AssertionFailure() << "the right click could not be sent";
        }
        HWND popup = WaitForPopupMenu(app.Pid());
        if (!popup) {
            return testing::AssertionFailure() << "a right click opened no menu";
        }
        if (!Post(popup, WM_CHAR, key, 1)) {
            return testing::AssertionFailure() << "the access key " << key << " could not be sent";
        }
        return testing::AssertionSuccess();
    }
};

TEST_F(TrayIconTest, TurnedOnAndOffAtOnceAndStored)
{
    Program app;
    HWND panel = StartPanel(app);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(TrayIcons().empty());
    ASSERT_TRUE(PostSysCommand(panel, IDM_TRAY));
    EXPECT_EQ(WaitForStore({{"tray", Dword(1)}}), (RegValues{{"tray", Dword(1)}}));
    HWND icon = WaitForTrayIcon();
    ASSERT_NE(icon, nullptr);
    ExpectTipShowsTheRows(icon, panel);
    EXPECT_TRUE(SystemMenuItem(panel, IDM_TRAY).value_or(MenuItem{}).checked);
    ASSERT_TRUE(PostSysCommand(panel, IDM_TRAY | 0xF));
    EXPECT_EQ(WaitForStore({{"tray", Dword(0)}}), (RegValues{{"tray", Dword(0)}}));
    EXPECT_TRUE(WaitForNoTrayIcon());
    EXPECT_FALSE(SystemMenuItem(panel, IDM_TRAY).value_or(MenuItem{0, "", true}).checked);
    ExpectNormalEnd(app);
}

// The tooltip follows a shift of the shown instant at once, and the icon's clicks show and hide
// the panel; minimising goes to the icon, not to the corner's icon.
TEST_F(TrayIconTest, TipFollowsTheShiftAndClicksShowAndHideThePanel)
{
    Program app;
    ASSERT_TRUE(StartWithIcon(app));
    HWND panel = m_panel;
    HWND icon = m_icon;
    ExpectTipShowsTheRows(icon, panel);

    const std::string before = TrayTip(icon).value_or("");
    HWND face = ::FindWindowExW(panel, nullptr, L"TallimerWnd", nullptr);
    ASSERT_NE(face, nullptr);
    ASSERT_TRUE(Post(face, WM_KEYDOWN, VK_PRIOR, 1));  // an hour later
    ASSERT_TRUE(WaitUntil([&] { return TrayTip(icon).value_or(before) != before; }, 3000, 50))
        << "the tip did not follow the shift";
    ExpectTipShowsTheRows(icon, panel);
    ASSERT_TRUE(Post(face, WM_KEYDOWN, VK_HOME, 1));  // back to now
    ExpectTipShowsTheRows(icon, panel);

    ASSERT_TRUE(ClickIcon(icon, WM_LBUTTONDOWN, WM_LBUTTONUP));
    EXPECT_TRUE(WaitUntil([&] { return !Visible(panel); }, 3000)) << "a left click did not hide the panel";
    ASSERT_TRUE(ClickIcon(icon, WM_LBUTTONDOWN, WM_LBUTTONUP));
    EXPECT_TRUE(WaitUntil([&] { return Visible(panel) && !::IsIconic(panel); }, 3000))
        << "a second left click did not show it";

    ASSERT_TRUE(PostSysCommand(panel, SC_MINIMIZE));
    EXPECT_TRUE(WaitUntil([&] { return !Visible(panel); }, 3000)) << "minimising did not hide the panel";
    EXPECT_FALSE(::IsIconic(panel)) << "minimised to the corner, not to the icon";
    ASSERT_TRUE(ClickIcon(icon, WM_LBUTTONDOWN, WM_LBUTTONUP));
    EXPECT_TRUE(WaitUntil([&] { return Visible(panel) && !::IsIconic(panel); }, 3000));

    EXPECT_TRUE(app.CloseWithCancel());
    EXPECT_EQ(app.WaitForExit(), std::optional<DWORD>(0));
    EXPECT_TRUE(WaitForNoTrayIcon()) << "closing left the icon";
}

// A right click opens a menu of every command of the system menu's table and "&Close"; its
// entry turns the icon off, and its close ends the program with the panel hidden.
TEST_F(TrayIconTest, RightClickMenuHasEveryCommand)
{
    Program app;
    ASSERT_TRUE(StartWithIcon(app));
    HWND panel = m_panel;
    HWND icon = m_icon;

    ASSERT_TRUE(ClickIcon(icon, WM_RBUTTONDOWN, WM_RBUTTONUP));
    HWND popup = WaitForPopupMenu(app.Pid());
    ASSERT_NE(popup, nullptr) << "a right click opened no menu";
    const std::optional<std::vector<MenuItem>> menu = PopupMenuFromInside(popup);
    ASSERT_TRUE(menu.has_value()) << "the probe could not read the menu";
    // The system menu's own entries after its separator before the formats, as the table has them.
    const std::optional<std::vector<MenuItem>> system = SystemMenuFromInside(panel);
    ASSERT_TRUE(system.has_value());
    const auto first = std::find_if(system->begin(), system->end(),
                                    [](const MenuItem& item) { return item.id == IDM_FORMAT_24_HOUR; });
    ASSERT_NE(first, system->end());
    std::vector<MenuItem> expected(first, system->end());
    expected.push_back(MenuItem{0, "", false});
    expected.push_back(MenuItem{SC_CLOSE, "&Close", false});
    // The submenu's own item reads as it does in the system menu; its items are the system menu's.
    EXPECT_EQ(*menu, expected);

    // Escape closes the menu and runs nothing.
    ASSERT_TRUE(Post(popup, WM_KEYDOWN, VK_ESCAPE, 1));
    EXPECT_TRUE(WaitUntil([&] { return TopLevelWindows(app.Pid(), "#32768").empty() || !Visible(popup); }, 3000));

    // Hidden at the icon, then closed from the icon's menu.
    ASSERT_TRUE(HideAndChooseFromIconMenu(app, icon, panel, 'c'));
    EXPECT_EQ(app.WaitForExit(), std::optional<DWORD>(0));
    EXPECT_TRUE(WaitForNoTrayIcon()) << "closing left the icon";
    EXPECT_EQ(ReadStore().value_or(RegValues{})["tray"], Dword(1));
}

// Turned off from its own menu with the panel hidden at it: the panel comes back.
TEST_F(TrayIconTest, TurnedOffFromItsMenuShowsTheHiddenPanel)
{
    Program app;
    ASSERT_TRUE(StartWithIcon(app));
    HWND panel = m_panel;
    HWND icon = m_icon;
    ASSERT_TRUE(HideAndChooseFromIconMenu(app, icon, panel, 'f'));
    EXPECT_EQ(WaitForStore({{"tray", Dword(0)}}), (RegValues{{"tray", Dword(0)}}));
    EXPECT_TRUE(WaitForNoTrayIcon());
    EXPECT_TRUE(WaitUntil([&] { return Visible(panel); }, 3000)) << "the panel stayed hidden with no icon";
    ExpectNormalEnd(app);
}

// With the options dialog open the icon's clicks bring the dialog forward: no second dialog from
// its menu, no panel hidden under it.
TEST_F(TrayIconTest, ClicksWhileADialogIsOpenGoToTheDialog)
{
    Program app;
    ASSERT_TRUE(StartWithIcon(app));
    HWND panel = m_panel;
    HWND icon = m_icon;
    ASSERT_TRUE(PostSysCommand(panel, IDM_OPTIONS));
    HWND options = app.WaitForDialogOwnedBy(panel);
    ASSERT_NE(options, nullptr);
    ASSERT_TRUE(ClickIcon(icon, WM_RBUTTONDOWN, WM_RBUTTONUP));
    ASSERT_TRUE(ClickIcon(icon, WM_LBUTTONDOWN, WM_LBUTTONUP));
    // What the clicks did shows within moments: a second is room enough on a loaded machine.
    const auto menuShown = [&] {
        const std::vector<HWND> menus = TopLevelWindows(app.Pid(), "#32768");
        return std::any_of(menus.begin(), menus.end(), [](HWND menu) { return Visible(menu); });
    };
    EXPECT_FALSE(WaitUntil([&] { return menuShown() || !Visible(panel); }, 1500))
        << (menuShown() ? "a menu opened over the dialog" : "the panel was hidden under its dialog");
    EXPECT_TRUE(WaitUntil([&] { return ::GetForegroundWindow() == options; }, 3000));
    ASSERT_TRUE(PostCommand(options, IDCANCEL));
    ASSERT_TRUE(WaitUntil([&] { return !::IsWindow(options); }, 5000));
    ExpectNormalEnd(app);
}

// Explorer started again: its new notification area knows no icon until the program adds it
// again at TaskbarCreated. The old one is taken away as a restart would, then the message posted.
TEST_F(TrayIconTest, ComesBackAtTaskbarCreated)
{
    Program app;
    ASSERT_TRUE(StartWithIcon(app));
    HWND panel = m_panel;

    NOTIFYICONDATAW gone{};
    gone.cbSize = sizeof(gone);
    gone.hWnd = panel;
    gone.uID = 1;
    ASSERT_TRUE(::Shell_NotifyIconW(NIM_DELETE, &gone));
    ASSERT_TRUE(WaitForNoTrayIcon());

    const UINT taskbarCreated = ::RegisterWindowMessageW(L"TaskbarCreated");
    ASSERT_NE(taskbarCreated, 0u);
    ASSERT_TRUE(Post(panel, taskbarCreated));
    HWND icon = WaitForTrayIcon();
    ASSERT_NE(icon, nullptr) << "the icon did not come back";
    ExpectTipShowsTheRows(icon, panel);
    ExpectNormalEnd(app);
    EXPECT_TRUE(WaitForNoTrayIcon());
}

// A second start finds the panel hidden at its icon, shows it and ends: one clock, not two.
TEST_F(TrayIconTest, ASecondStartShowsThePanelHiddenAtTheIcon)
{
    Program app;
    ASSERT_TRUE(StartWithIcon(app));
    HWND panel = m_panel;
    ASSERT_TRUE(PostSysCommand(panel, SC_MINIMIZE));
    ASSERT_TRUE(WaitUntil([&] { return !Visible(panel); }, 3000));
    {
        Program second;
        ASSERT_TRUE(second.Start());
        EXPECT_EQ(second.WaitForExit(), std::optional<DWORD>(0)) << "the second start did not hand over";
    }
    EXPECT_TRUE(WaitUntil([&] { return Visible(panel) && !::IsIconic(panel); }, 3000)) << "the panel stayed hidden";
    EXPECT_EQ(TrayIcons().size(), 1u);
    ExpectNormalEnd(app);
}

// A DPI change loads the icon anew at the size for that DPI; the notification area keeps the one
// icon and its tooltip. Wine never sends WM_DPICHANGED: it is sent from inside.
TEST_F(TrayIconTest, KeptAcrossADpiChange)
{
    Program app;
    ASSERT_TRUE(StartWithIcon(app));
    HWND panel = m_panel;
    int nFrom = 96;
    for (const int nDpi : {144, 192, 96}) {
        SCOPED_TRACE(nDpi);
        ASSERT_TRUE(ChangeDpiFromInside(panel, nFrom, nDpi)) << "the probe could not send WM_DPICHANGED";
        nFrom = nDpi;
        HWND icon = WaitForTrayIcon();
        ASSERT_NE(icon, nullptr);
        ExpectTipShowsTheRows(icon, panel);
    }
    ExpectNormalEnd(app);
    EXPECT_TRUE(WaitForNoTrayIcon());
}

}  // namespace
}  // namespace e2e
