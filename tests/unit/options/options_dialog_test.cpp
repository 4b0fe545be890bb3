#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <map>
#include <set>
#include <string>

#include "MemorySettingsStore.h"
#include "OptionColumns.h"
#include "OptionsDlg.h"
#include "ScriptedDialog.h"
#include "Settings.h"
#include "WinApp.h"
#include "expected_options.h"
#include "resource.h"

namespace {

// The dialog's icon comes from the application object.
CWinApp theApp("TallimerOptionsTest");

using Values = std::map<std::string, int>;

// The store the dialog reads and writes: what a click stores is exactly what the map holds.
MemorySettingsStore g_store;

Values ReadStore() { return g_store.values; }
void ResetStore(const Values& values) { g_store.values = values; }
void DeleteValue(const char* name) { g_store.values.erase(name); }

// The real dialog, with a script that runs inside its modal loop once it shows, then closes it
// the way a user would.
class ProbeDlg final : public COptionsDlg {
public:
    ProbeDlg() : COptionsDlg(g_store) {}

    std::function<void(ProbeDlg&)> script;
    CloseBy closeBy = CloseBy::Ok;
    bool initResult = false;

    std::set<int> CheckedButtons() const
    {
        std::set<int> checked;
        for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
            if (::SendMessageA(child, BM_GETCHECK, 0, 0) == BST_CHECKED) {
                checked.insert(::GetDlgCtrlID(child));
            }
        }
        return checked;
    }

    void Click(int nID) const
    {
        HWND button = GetDlgItem(nID);
        ASSERT_NE(button, nullptr) << nID;
        ::SendMessageA(button, BM_CLICK, 0, 0);
    }

protected:
    bool OnInitDialog() override
    {
        initResult = COptionsDlg::OnInitDialog();
        ::PostMessageA(m_hWnd, kRunScript, 0, 0);
        SetTimer(kWatchdogTimer, 10000);
        return initResult;
    }

    INT_PTR DialogProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (HandleScriptMessage(*this, message, wParam)) {
            return TRUE;
        }
        return COptionsDlg::DialogProc(message, wParam, lParam);
    }
};

INT_PTR RunDialog(std::function<void(ProbeDlg&)> script, CloseBy closeBy = CloseBy::Ok)
{
    ProbeDlg dlg;
    dlg.script = std::move(script);
    dlg.closeBy = closeBy;
    return dlg.DoModal();
}

class OptionsDialog : public ::testing::Test {
protected:
    void SetUp() override { ResetStore({}); }
};

TEST_F(OptionsDialog, EmptyStoreShowsDefaultsCentredWithIconAndWritesNothing)
{
    std::set<int> checked;
    Values whileOpen{{"unread", -1}};
    RECT window{};
    RECT desktop{};
    HICON bigIcon = nullptr;
    HWND focus = nullptr;
    HWND ok = nullptr;
    bool initResult = false;
    const INT_PTR result = RunDialog([&](ProbeDlg& dlg) {
        checked = dlg.CheckedButtons();
        whileOpen = ReadStore();
        dlg.GetWindowRect(&window);
        ::GetWindowRect(::GetDesktopWindow(), &desktop);
        bigIcon = reinterpret_cast<HICON>(dlg.SendMessage(WM_GETICON, ICON_BIG, 0));
        focus = ::GetFocus();
        ok = dlg.GetDlgItem(IDOK);
        initResult = dlg.initResult;
    });

    EXPECT_EQ(result, IDOK);
    EXPECT_TRUE(initResult);
    // "Black on &creme", "&Dark blue" face, "&Creme" hands, "N&o seconds", "&Custom".
    EXPECT_EQ(checked, std::set<int>(std::begin(expected::kDefaultChecked), std::end(expected::kDefaultChecked)));
    EXPECT_EQ(whileOpen, Values{});
    EXPECT_EQ(ReadStore(), Values{});

    const int width = window.right - window.left;
    const int height = window.bottom - window.top;
    EXPECT_GT(width, 0);
    EXPECT_NEAR(window.left - desktop.left, (desktop.right - desktop.left - width) / 2, 1);
    EXPECT_NEAR(window.top - desktop.top, (desktop.bottom - desktop.top - height) / 2, 1);

    EXPECT_NE(bigIcon, nullptr);
    EXPECT_EQ(bigIcon, theApp.LoadIcon(IDR_MAINFRAME));
    EXPECT_EQ(focus, ok);
}

struct StoredCase {
    Values stored;
    std::set<int> checked;
};

TEST_F(OptionsDialog, EachGroupShowsItsOwnKeyAndOutOfRangeValues)
{
    const StoredCase cases[] = {
        {{{"radio", 1}, {"face", 5}, {"hands", 12}, {"show", 14}, {"aboutpos", 20}}, {1027, 1031, 1042, 1044, 1054}},
        // Out of range: no button in four groups, "&Custom" for the position.
        {{{"radio", 9}, {"face", 4}, {"hands", 13}, {"show", 0}, {"aboutpos", 99}}, {1055}},
        {{{"radio", 0}, {"face", 8}, {"hands", 9}, {"show", 16}, {"aboutpos", 0}}, {1034, 1039, 1046, 1055}},
    };
    for (const StoredCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.stored));
        ResetStore(c.stored);
        std::set<int> checked;
        EXPECT_EQ(RunDialog([&](ProbeDlg& dlg) { checked = dlg.CheckedButtons(); }), IDOK);
        EXPECT_EQ(checked, c.checked);
        EXPECT_EQ(ReadStore(), c.stored);
    }
}

TEST_F(OptionsDialog, EachClickStoresItsCodeUnderItsKeyOnly)
{
    const INT_PTR result = RunDialog([&](ProbeDlg& dlg) {
        Values expected;
        std::map<std::string, int> checkedByKey{
            {"radio", 1029}, {"face", 1033}, {"hands", 1041}, {"show", 1043}, {"aboutpos", 1055}};
        for (const expected::OptionButton& c : expected::kOptionButtons) {
            SCOPED_TRACE(c.id);
            dlg.Click(c.id);
            expected[c.key] = c.code;
            checkedByKey[c.key] = c.id;
            EXPECT_EQ(ReadStore(), expected);
            // A click clears only its own group.
            std::set<int> checked;
            for (const auto& [key, id] : checkedByKey) {
                checked.insert(id);
            }
            EXPECT_EQ(dlg.CheckedButtons(), checked);
        }
        // The button already selected stores its code again.
        DeleteValue("hands");
        dlg.Click(1042);
        EXPECT_EQ(ReadStore(), expected);
    });
    EXPECT_EQ(result, IDOK);
    // The last button of each group in id order.
    EXPECT_EQ(ReadStore(), (Values{{"radio", 4}, {"face", 8}, {"hands", 12}, {"show", 16}, {"aboutpos", 21}}));
}

struct CloseCase {
    CloseBy closeBy;
    const char* name;
    INT_PTR result;
    int schemeId;
    int positionId;
    Values stored;
};

TEST_F(OptionsDialog, PicksStayStoredHoweverClosedAndShowOnTheNextOpening)
{
    // Each way of closing gets picks of its own, so a store left from the case before cannot pass.
    const CloseCase cases[] = {
        {CloseBy::Ok, "OK", IDOK, 1028, 1052, {{"radio", 2}, {"aboutpos", 18}}},
        {CloseBy::Escape, "Escape", IDCANCEL, 1030, 1051, {{"radio", 4}, {"aboutpos", 17}}},
        {CloseBy::CloseBox, "close box", IDCANCEL, 1027, 1054, {{"radio", 1}, {"aboutpos", 20}}},
    };
    for (const CloseCase& c : cases) {
        SCOPED_TRACE(c.name);
        const INT_PTR result = RunDialog(
            [&](ProbeDlg& dlg) {
                dlg.Click(c.schemeId);
                dlg.Click(c.positionId);
            },
            c.closeBy);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(ReadStore(), c.stored);
    }

    std::set<int> checked;
    EXPECT_EQ(RunDialog([&](ProbeDlg& dlg) { checked = dlg.CheckedButtons(); }), IDOK);
    // "Grey on &black" and "Botto&m right" from the last opening; the rest as before.
    EXPECT_EQ(checked, (std::set<int>{1027, 1033, 1041, 1043, 1054}));
    EXPECT_EQ(ReadStore(), (Values{{"radio", 1}, {"aboutpos", 20}}));
}

TEST_F(OptionsDialog, ClosingFreesTheBannerPicture)
{
    // Every opening loads the 500 x 250 banner; one that outlived its dialog would pile up.
    HGDIOBJ banner = nullptr;
    EXPECT_EQ(RunDialog([&](ProbeDlg& dlg) {
                  for (HWND child = ::GetWindow(dlg.m_hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
                      if (HGDIOBJ image =
                              reinterpret_cast<HGDIOBJ>(::SendMessageA(child, STM_GETIMAGE, IMAGE_BITMAP, 0))) {
                          banner = image;
                      }
                  }
              }),
              IDOK);
    ASSERT_NE(banner, nullptr) << "no picture found in the dialog";
    EXPECT_EQ(::GetObjectType(banner), 0u) << "the banner bitmap is still alive";
}

// The two lines under the columns: a text longer than the template's line (as a language's may be)
// widens its line up to the control on its right and no further; a text that fits, as each
// English one does, keeps the template's width.
TEST_F(OptionsDialog, LinesUnderTheColumnsWidenToTheirTextsUpToTheirNeighbours)
{
    struct Line {
        int nID;
        int nNeighbourID;  // the nearest control on the right whose rows meet the line's
    };
    constexpr Line kLines[] = {{IDC_OPTIONS_NEXT_START, IDC_POS_CUSTOM}, {IDC_OPTIONS_WEB_SITE, IDOK}};
    const auto boxOf = [](HWND dialog, int nID) {
        RECT rc{};
        ::GetWindowRect(::GetDlgItem(dialog, nID), &rc);
        ::MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rc), 2);
        return rc;
    };
    const auto textWidth = [](HWND control) {
        wchar_t text[256] = {};
        ::GetWindowTextW(control, text, 256);
        HDC dc = ::GetDC(control);
        const HGDIOBJ old = ::SelectObject(dc, reinterpret_cast<HFONT>(::SendMessageW(control, WM_GETFONT, 0, 0)));
        RECT measured{};
        ::DrawTextW(dc, text, -1, &measured, DT_CALCRECT | DT_SINGLELINE);
        ::SelectObject(dc, old);
        ::ReleaseDC(control, dc);
        return static_cast<int>(measured.right);
    };
    for (const Line& line : kLines) {
        SCOPED_TRACE(line.nID);
        RECT opened{};
        RECT again{};
        RECT longer{};
        RECT longest{};
        RECT neighbour{};
        int longerNeeded = 0;
        RunDialog([&](ProbeDlg& dlg) {
            HWND control = dlg.GetDlgItem(line.nID);
            opened = boxOf(dlg.m_hWnd, line.nID);
            FitOptionLinesToTexts(dlg.m_hWnd);
            again = boxOf(dlg.m_hWnd, line.nID);
            neighbour = boxOf(dlg.m_hWnd, line.nNeighbourID);
            // Just more than the line holds: room enough beside it.
            std::wstring text(256, L'\0');
            text.resize(static_cast<size_t>(::GetWindowTextW(control, text.data(), 256)));
            std::wstring padded = text;
            while (textWidth(control) <= opened.right - opened.left) {
                padded += L" m";
                ::SetWindowTextW(control, padded.c_str());
            }
            longerNeeded = textWidth(control);
            FitOptionLinesToTexts(dlg.m_hWnd);
            longer = boxOf(dlg.m_hWnd, line.nID);
            // Far more than there is room for: up to the neighbour and no further.
            ::SetWindowTextW(control, (text + text + text).c_str());
            FitOptionLinesToTexts(dlg.m_hWnd);
            longest = boxOf(dlg.m_hWnd, line.nID);
        });
        EXPECT_EQ(again.right, opened.right) << "a text that fits keeps the template's line";
        EXPECT_GT(longerNeeded, opened.right - opened.left);
        EXPECT_EQ(longer.right - longer.left, longerNeeded) << "widened to the text";
        EXPECT_GT(longest.right, longer.right);
        EXPECT_LT(longest.right, neighbour.left) << "stops short of the control on its right";
        EXPECT_EQ(longest.left, opened.left);
        EXPECT_EQ(longest.top, opened.top);
        EXPECT_EQ(longest.bottom, opened.bottom);
    }
}

}  // namespace
