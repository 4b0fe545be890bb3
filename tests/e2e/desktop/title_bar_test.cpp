// The panel's title bar after the system menu and after each dialog opened from it, all by the
// keys as a user works them: drawn again as it was before, with nothing of the menu's icon left
// over the title or in the client's top rows. Wine draws the small icon there while the menu is
// open (a tool window's caption shows none) and leaves it: a plain window of the panel's frame
// (the desktop probe's "--panel-frame") keeps it, which tells whether the panel's own redraw is
// still needed. At 96 and 144 DPI on a 1024 x 768 display ("dpi-usual") and 192 on a 2560 x 1600
// one ("dpi"), where the icon reaches further into the client; the pointer kept off the panel.
#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "e2e_fixture.h"
#include "panel_checks.h"
#include "panel_frame.h"
#include "resource.h"

namespace e2e {

namespace {

// The title bar and as much of the client below it, left of the face (whose hands move every
// second): where the menu's icon is drawn.
RECT BarAndBelow(HWND window, LONG right)
{
    RECT strip = WindowRect(window);
    const LONG clientTop = ClientRectOnScreen(window).top;
    strip.bottom = clientTop + (clientTop - strip.top);
    strip.right = right;
    return strip;
}

size_t PixelsThatDiffer(const std::vector<Rgb>& a, const std::vector<Rgb>& b)
{
    if (a.size() != b.size()) {
        return std::max(a.size(), b.size());
    }
    size_t differ = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        differ += !(a[i] == b[i]);
    }
    return differ;
}

// What a user does with the keys: one way into the system menu and back out, or to a dialog and
// back. Each leaves the window active again.
struct KeysCase {
    const char* name;
    bool (*work)(const Program& app, HWND window);
};

bool EscapeTwice()
{
    // The first Escape closes the popup and leaves the menu's own mode, the second leaves it.
    SendKeys({{VK_ESCAPE, false}, {VK_ESCAPE, true}});
    ::Sleep(150);
    SendKeys({{VK_ESCAPE, false}, {VK_ESCAPE, true}});
    return true;
}

bool MenuOpenedAndEscaped(const Program& app, HWND)
{
    SendKeys({{VK_MENU, false}, {VK_SPACE, false}, {VK_SPACE, true}, {VK_MENU, true}});
    if (!WaitUntil([&] { return !TopLevelWindows(app.Pid(), "#32768").empty(); }, 3000)) {
        return false;
    }
    return EscapeTwice();
}

// The entry with this access key opens a dialog owned by the window, which Escape closes.
bool DialogOpenedAndEscaped(const Program& app, HWND window, WORD accessKey)
{
    if (!ChooseFromSystemMenu(app, accessKey)) {
        return false;
    }
    HWND dialog = app.WaitForDialogOwnedBy(window);
    if (!dialog) {
        return false;
    }
    ::Sleep(300);
    SendKeys({{VK_ESCAPE, false}, {VK_ESCAPE, true}});
    return WaitUntil([&] { return !app.DialogOwnedBy(window); }, 5000);
}

const KeysCase kKeysCases[] = {
    {"system menu, Escape twice", &MenuOpenedAndEscaped},
    {"Options from the menu, Escape", [](const Program& app, HWND w) { return DialogOpenedAndEscaped(app, w, 'O'); }},
    {"Cities from the menu, Escape", [](const Program& app, HWND w) { return DialogOpenedAndEscaped(app, w, 'I'); }},
};

// The strip before and after the work, read in one minute of the title; the pixels that differ,
// or nothing when the work failed.
std::optional<size_t> StripChange(const Program& app, HWND window, LONG right, const KeysCase& keys)
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        BringToTop(window, 300);
        const RECT strip = BarAndBelow(window, right);
        const std::wstring title = WindowTextW(window).value_or(L"?");
        const std::vector<Rgb> before = SettledCapture(strip);
        if (!keys.work(app, window)) {
            return std::nullopt;
        }
        BringToTop(window, 300);
        const std::vector<Rgb> after = SettledCapture(strip);
        if (WindowTextW(window).value_or(L"?") == title) {
            return PixelsThatDiffer(before, after);
        }
    }
    ADD_FAILURE() << "the title changed at each of three tries";
    return std::nullopt;
}

class TitleBarTest : public AtDpiOnItsDisplayTest {
protected:
    void SetUp() override
    {
        AtDpiOnItsDisplayTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        ::SetCursorPos(Display().width - 1, Display().height - 1);
    }
};

TEST_P(TitleBarTest, NothingOfTheMenusIconStaysAfterTheMenuOrADialog)
{
    Program app;
    HWND panel = StartPanel(app);
    ASSERT_NE(panel, nullptr);
    const LONG faceLeft = WindowRect(::GetDlgItem(panel, IDC_FACE_AREA)).left;
    for (const KeysCase& keys : kKeysCases) {
        SCOPED_TRACE(keys.name);
        const std::optional<size_t> differ = StripChange(app, panel, faceLeft, keys);
        ASSERT_TRUE(differ.has_value()) << "the keys did not work the menu";
        EXPECT_EQ(*differ, 0u) << "pixels of the title bar and below it unlike before";
    }
    ExpectNormalEnd(app);
}

TEST_P(TitleBarTest, WineLeavesTheIconOnAPlainWindowOfThePanelsFrame)
{
    // The panel's size and title, below where the panel opens.
    Program app;
    HWND panel = StartPanel(app);
    ASSERT_NE(panel, nullptr);
    const RECT place = WindowRect(panel);
    const std::string title = Narrow(WindowTextW(panel).value_or(L" 12:00 Mon Jan 4"));
    ExpectNormalEnd(app);

    Program plain;
    StartOptions options;
    options.commandLine = "\"" + ToWindowsPath(TALLIMER_DESKTOP_PROBE) + "\" --panel-frame " +
                          std::to_string(place.left) + " " + std::to_string(place.bottom + 20) + " " +
                          std::to_string(place.right - place.left) + " " + std::to_string(place.bottom - place.top) +
                          " \"" + ToWindowsPath(TALLIMER_ICON_FILE) + "\" \"" + title + "\"";
    ASSERT_TRUE(plain.Start(options));
    HWND frame = nullptr;
    ASSERT_TRUE(WaitUntil(
        [&] {
            const std::vector<HWND> windows = TopLevelWindows(plain.Pid(), "TallimerDesktopProbe");
            frame = windows.empty() ? nullptr : windows.front();
            return frame && Visible(frame);
        },
        10000));
    const RECT frameRect = WindowRect(frame);
    const std::optional<size_t> differ =
        StripChange(plain, frame, frameRect.left + (frameRect.right - frameRect.left) / 3, kKeysCases[0]);
    ASSERT_TRUE(differ.has_value()) << "the keys did not work the plain window's menu";
    std::cout << "The plain frame: " << *differ << " pixels unlike before after its system menu\n";
    EXPECT_GT(*differ, 0u) << "Wine no longer leaves the icon: the panel's redraw after its menu can go";
    Post(frame, WM_CLOSE);
    EXPECT_TRUE(plain.WaitForExit().has_value());
}

INSTANTIATE_TEST_SUITE_P(Usual, TitleBarTest, testing::Values(96, 144),
                         [](const testing::TestParamInfo<int>& info) { return "At" + std::to_string(info.param); });
INSTANTIATE_TEST_SUITE_P(High, TitleBarTest, testing::Values(192),
                         [](const testing::TestParamInfo<int>& info) { return "At" + std::to_string(info.param); });

}  // namespace
}  // namespace e2e
