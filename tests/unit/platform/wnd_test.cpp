// SetTextIfChanged on a real edit control: a text it shows already is not set again, whatever its
// script; any other is. And a window of the layer's default class: OnMessage's answer for what it
// handles, the default processing for the rest.
#include <gtest/gtest.h>

#include <string>

#include "Wnd.h"

namespace {

WNDPROC g_editProc = nullptr;
int g_textSets = 0;

// The edit control's own procedure, counting each text set that reaches it.
LRESULT CALLBACK CountTextSets(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_SETTEXT) {
        ++g_textSets;
    }
    return ::CallWindowProcW(g_editProc, hWnd, message, wParam, lParam);
}

std::wstring TextOf(HWND hWnd)
{
    wchar_t text[64] = {};
    const int length = ::GetWindowTextW(hWnd, text, 64);
    return std::wstring(text, static_cast<size_t>(length > 0 ? length : 0));
}

class SetTextIfChangedTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_edit = ::CreateWindowExW(0, L"Edit", L"Fri", WS_POPUP, 0, 0, 200, 20, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(m_edit, nullptr);
        g_editProc = reinterpret_cast<WNDPROC>(
            ::SetWindowLongPtrW(m_edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CountTextSets)));
        g_textSets = 0;
    }
    void TearDown() override
    {
        if (m_edit) {
            ::DestroyWindow(m_edit);
        }
    }
    HWND m_edit = nullptr;
};

TEST_F(SetTextIfChangedTest, LeavesTheSameTextAndSetsAnother)
{
    SetTextIfChanged(m_edit, "Fri");
    EXPECT_EQ(g_textSets, 0);
    SetTextIfChanged(m_edit, "Sat");
    EXPECT_EQ(g_textSets, 1);
    EXPECT_EQ(TextOf(m_edit), L"Sat");
    SetTextIfChanged(m_edit, "");
    EXPECT_EQ(g_textSets, 2);
    EXPECT_EQ(TextOf(m_edit), L"");
    SetTextIfChanged(m_edit, "");
    EXPECT_EQ(g_textSets, 2);
}

TEST_F(SetTextIfChangedTest, ComparesTheTextsAsTheSystemHoldsThem)
{
    // German's and Japanese's weekdays as Windows writes them, in UTF-8.
    SetTextIfChanged(m_edit, "Fr.");
    SetTextIfChanged(m_edit, "Fr.");
    EXPECT_EQ(g_textSets, 1);
    SetTextIfChanged(m_edit, "\xE9\x87\x91");  // 金
    SetTextIfChanged(m_edit, "\xE9\x87\x91");
    EXPECT_EQ(g_textSets, 2);
    EXPECT_EQ(TextOf(m_edit), L"\u91D1");
    SetTextIfChanged(m_edit, "Fr.");
    SetTextIfChanged(m_edit, "Fr");  // a part of what it shows is a change
    EXPECT_EQ(g_textSets, 4);
    EXPECT_EQ(TextOf(m_edit), L"Fr");
}

TEST_F(SetTextIfChangedTest, ALongTextIsAlwaysSetAndShownWhole)
{
    const std::string longText(40, 'x');
    SetTextIfChanged(m_edit, longText.c_str());
    SetTextIfChanged(m_edit, longText.c_str());
    EXPECT_EQ(g_textSets, 2);
    EXPECT_EQ(TextOf(m_edit), std::wstring(40, L'x'));
}

constexpr UINT kAnswer = WM_APP + 1;

class AnsweringWnd final : public CWnd {
public:
    bool m_bHideText = false;

protected:
    MessageResult OnMessage(const WindowMessage& msg) override
    {
        switch (msg.message) {
        case kAnswer:
            return MessageResult::Handled(0x1234);
        case WM_GETTEXTLENGTH:
            return m_bHideText ? MessageResult::Handled(0) : CWnd::OnMessage(msg);
        default:
            return CWnd::OnMessage(msg);
        }
    }
};

TEST(DefaultClassWindow, AnswersWhatItHandlesAndLeavesTheRestToTheDefault)
{
    AnsweringWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, "Answers", WS_POPUP, 0, 0, 100, 20, nullptr, nullptr));
    EXPECT_EQ(wnd.SendMessage(kAnswer), 0x1234);
    EXPECT_EQ(wnd.SendMessage(WM_GETTEXTLENGTH), 7);  // the default's answer
    // Handled with the answer 0 is not left to the default.
    wnd.m_bHideText = true;
    EXPECT_EQ(wnd.SendMessage(WM_GETTEXTLENGTH), 0);
    ::DestroyWindow(wnd.m_hWnd);
}

}  // namespace
