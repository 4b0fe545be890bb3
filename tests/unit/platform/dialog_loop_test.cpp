// A dialog on its own modal loop: each message reaches PreTranslateMessage before the dialog
// manager, whichever of its windows it is for; EndDialog ends the loop with its result, and a
// WM_QUIT ends it too and stays queued for the loop outside.
#include <gtest/gtest.h>

#include <vector>

#include "Dialog.h"

namespace {

constexpr UINT kTemplate = 101;
constexpr int kEditId = 1001;
constexpr UINT kSeen = WM_APP + 1;  // taken by PreTranslateMessage, never reaches the dialog
constexpr UINT kEnd = WM_APP + 2;   // ends the dialog from inside its own DialogProc

class LoopDialog final : public CDialog {
public:
    enum class Start { SeeAndEnd, Quit, Escape };
    explicit LoopDialog(Start start) : CDialog(kTemplate), m_start(start) {}
    INT_PTR DoModal() override { return DoModalOwnLoop(); }

    std::vector<UINT> seen;     // what PreTranslateMessage took
    std::vector<UINT> reached;  // what DialogProc got of the test's own messages
    HWND hWnd = nullptr;

protected:
    bool OnInitDialog() override
    {
        hWnd = m_hWnd;
        switch (m_start) {
        case Start::SeeAndEnd:
            // One for the dialog, one for its edit field: both pass the filter first.
            ::PostMessageW(m_hWnd, kSeen, 0, 0);
            ::PostMessageW(::GetDlgItem(m_hWnd, kEditId), kSeen, 0, 0);
            ::PostMessageW(m_hWnd, kEnd, 0, 0);
            break;
        case Start::Quit:
            ::PostQuitMessage(3);
            break;
        case Start::Escape:
            // Not taken by the filter: the dialog manager makes it IDCANCEL, as in any dialog.
            ::PostMessageW(::GetDlgItem(m_hWnd, kEditId), WM_KEYDOWN, VK_ESCAPE, 0);
            break;
        }
        return true;
    }
    bool PreTranslateMessage(const MSG& msg) override
    {
        if (msg.message == kSeen) {
            seen.push_back(msg.message);
            return true;
        }
        return false;
    }
    INT_PTR DialogProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == kSeen || message == kEnd) {
            reached.push_back(message);
            if (message == kEnd) {
                EndDialog(42);
            }
            return TRUE;
        }
        return CDialog::DialogProc(message, wParam, lParam);
    }

private:
    Start m_start;
};

TEST(DialogOwnLoop, FilterSeesEveryWindowsMessagesFirstAndEndDialogEndsTheLoop)
{
    LoopDialog dialog(LoopDialog::Start::SeeAndEnd);
    EXPECT_EQ(dialog.DoModal(), 42);
    EXPECT_EQ(dialog.seen, (std::vector<UINT>{kSeen, kSeen}));
    EXPECT_EQ(dialog.reached, (std::vector<UINT>{kEnd}));
    EXPECT_FALSE(::IsWindow(dialog.hWnd));
}

TEST(DialogOwnLoop, UnfilteredEscapeStillCancels)
{
    LoopDialog dialog(LoopDialog::Start::Escape);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_FALSE(::IsWindow(dialog.hWnd));
}

TEST(DialogOwnLoop, QuitEndsTheLoopAndStaysQueued)
{
    LoopDialog dialog(LoopDialog::Start::Quit);
    EXPECT_EQ(dialog.DoModal(), 0);
    EXPECT_FALSE(::IsWindow(dialog.hWnd));
    MSG msg{};
    ASSERT_TRUE(::PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 3u);
}

}  // namespace
