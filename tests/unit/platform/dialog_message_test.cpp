// What a dialog procedure answers the dialog manager for the typed handlers' results, on a real
// dialog (hidden, on its own loop): an unhandled message FALSE, so that the default processing
// follows; a handled one TRUE with its answer in DWLP_MSGRESULT; and the answer itself for the
// messages whose answer a dialog procedure returns (the colour messages' brush, the drag icon,
// the list boxes' item messages). Each case is asked twice: of the dialog procedure the system
// holds, and by SendMessage, which gives what the dialog manager makes of it.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "Dialog.h"

namespace {

constexpr UINT kTemplate = 101;  // dialog_loop_test.rc's
constexpr int kEditId = 1001;
constexpr UINT kRun = WM_APP + 1;     // runs the test's script inside the loop, then ends the dialog
constexpr UINT kAnswer = WM_APP + 2;  // handled: answers 0x1234
constexpr UINT kNested = WM_APP + 3;  // handled: sends kAnswer to itself, then answers 77
constexpr UINT kThrow = WM_APP + 4;   // its handler throws
constexpr UINT kIgnored = WM_APP + 5;
constexpr LONG_PTR kUntouched = 0x5A5A;  // DWLP_MSGRESULT before each case

class AnswerDialog final : public CDialog {
public:
    AnswerDialog() : CDialog(kTemplate) {}
    ~AnswerDialog() override
    {
        ::DeleteObject(m_brush);
        ::DestroyIcon(m_icon);
    }
    INT_PTR DoModal() override { return DoModalOwnLoop(); }

    std::function<void(AnswerDialog&)> script;
    const HBRUSH m_brush = ::CreateSolidBrush(RGB(0x20, 0x40, 0x60));
    const HICON m_icon = ::CreateIcon(nullptr, 16, 16, 1, 1, kMask, kMask);
    CtlColorArgs m_lastColour{};

    // The dialog procedure as the system calls it, with DWLP_MSGRESULT set beforehand.
    INT_PTR CallDialogProc(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const
    {
        ::SetWindowLongPtrW(m_hWnd, DWLP_MSGRESULT, kUntouched);
        const auto proc = reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(m_hWnd, DWLP_DLGPROC));
        return ::CallWindowProcW(proc, m_hWnd, message, wParam, lParam);
    }
    LONG_PTR MsgResult() const { return ::GetWindowLongPtrW(m_hWnd, DWLP_MSGRESULT); }

protected:
    bool OnInitDialog() override
    {
        ::PostMessageW(m_hWnd, kRun, 0, 0);
        return true;
    }
    MessageResult OnMessage(const WindowMessage& msg) override
    {
        switch (msg.message) {
        case kRun:
            script(*this);
            EndDialog(IDOK);
            return MessageResult::Handled();
        case kAnswer:
            return MessageResult::Handled(0x1234);
        case kNested:
            SendMessage(kAnswer);
            return MessageResult::Handled(77);
        case kThrow:
            throw std::runtime_error("a handler's fault");
        case WM_QUERYDRAGICON:
            return MessageResult::Handled(m_icon);
        case WM_COMPAREITEM:
            return MessageResult::Handled(-1);  // the first item sorts before the second
        case WM_VKEYTOITEM:
            return MessageResult::Handled(-2);  // the key needs nothing more
        case WM_CHARTOITEM:
            return MessageResult::Handled(3);  // select item 3
        default:
            return CDialog::OnMessage(msg);
        }
    }
    HBRUSH OnCtlColor(const CtlColorArgs& args) override
    {
        m_lastColour = args;
        return args.nCtlColor == CTLCOLOR_STATIC ? m_brush : CDialog::OnCtlColor(args);
    }

private:
    static constexpr BYTE kMask[32] = {};
};

void RunDialog(std::function<void(AnswerDialog&)> script)
{
    AnswerDialog dialog;
    dialog.script = std::move(script);
    ASSERT_EQ(dialog.DoModal(), IDOK);
}

TEST(DialogAnswer, HandledMessageAnswersTrueWithItsResultInMsgResult)
{
    RunDialog([](AnswerDialog& dialog) {
        EXPECT_EQ(dialog.CallDialogProc(kAnswer), TRUE);
        EXPECT_EQ(dialog.MsgResult(), 0x1234);
        EXPECT_EQ(dialog.SendMessage(kAnswer), 0x1234);
        // Handled with the answer 0 (OK ends the dialog): TRUE, and the 0 stored, not the value
        // left there before.
        EXPECT_EQ(dialog.CallDialogProc(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0), TRUE);
        EXPECT_EQ(dialog.MsgResult(), 0);
    });
}

TEST(DialogAnswer, NestedMessageCannotOverwriteTheAnswer)
{
    // The handler's own SendMessage stores 0x1234 on the way; the answer is stored after it.
    RunDialog([](AnswerDialog& dialog) {
        EXPECT_EQ(dialog.CallDialogProc(kNested), TRUE);
        EXPECT_EQ(dialog.MsgResult(), 77);
        EXPECT_EQ(dialog.SendMessage(kNested), 77);
    });
}

TEST(DialogAnswer, DirectAnswersAreReturnedAndMsgResultLeftAlone)
{
    RunDialog([](AnswerDialog& dialog) {
        const HWND edit = dialog.GetDlgItem(kEditId);
        const HDC dc = ::GetDC(edit);
        struct Case {
            UINT message;
            WPARAM wParam;
            LPARAM lParam;
            INT_PTR expected;
        };
        const Case kCases[] = {
            {WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(edit),
             reinterpret_cast<INT_PTR>(dialog.m_brush)},
            {WM_QUERYDRAGICON, 0, 0, reinterpret_cast<INT_PTR>(dialog.m_icon)},
            {WM_COMPAREITEM, kEditId, 0, -1},
            {WM_VKEYTOITEM, MAKEWPARAM(VK_DOWN, 0), reinterpret_cast<LPARAM>(edit), -2},
            {WM_CHARTOITEM, MAKEWPARAM('d', 0), reinterpret_cast<LPARAM>(edit), 3},
        };
        for (const Case& c : kCases) {
            SCOPED_TRACE(testing::Message() << std::hex << "message 0x" << c.message);
            EXPECT_EQ(dialog.CallDialogProc(c.message, c.wParam, c.lParam), c.expected);
            EXPECT_EQ(dialog.MsgResult(), kUntouched);
            EXPECT_EQ(dialog.SendMessage(c.message, c.wParam, c.lParam), c.expected);
        }
        // The handler was given the message's own arguments.
        EXPECT_EQ(dialog.m_lastColour.hDC, dc);
        EXPECT_EQ(dialog.m_lastColour.hControl, edit);
        EXPECT_EQ(dialog.m_lastColour.nCtlColor, static_cast<UINT>(CTLCOLOR_STATIC));
        ::ReleaseDC(edit, dc);
    });
}

TEST(DialogAnswer, UnhandledMessageAnswersFalseAndGetsTheDefault)
{
    RunDialog([](AnswerDialog& dialog) {
        EXPECT_EQ(dialog.CallDialogProc(kIgnored), FALSE);
        EXPECT_EQ(dialog.MsgResult(), kUntouched);
        // A command OnCommand leaves alone.
        EXPECT_EQ(dialog.CallDialogProc(WM_COMMAND, MAKEWPARAM(IDOK, EN_CHANGE), 0), FALSE);
        EXPECT_EQ(dialog.MsgResult(), kUntouched);

        // The default processing answers what the dialog left alone: its title's length.
        dialog.SetWindowText("Answers");
        EXPECT_EQ(dialog.CallDialogProc(WM_GETTEXTLENGTH), FALSE);
        EXPECT_EQ(dialog.SendMessage(WM_GETTEXTLENGTH), 7);

        // A colour the dialog does not choose (no application's colours here): the system's brush.
        const HWND edit = dialog.GetDlgItem(kEditId);
        const HDC dc = ::GetDC(edit);
        const auto wParam = reinterpret_cast<WPARAM>(dc);
        const auto lParam = reinterpret_cast<LPARAM>(edit);
        EXPECT_EQ(dialog.CallDialogProc(WM_CTLCOLOREDIT, wParam, lParam), FALSE);
        const LRESULT brush = dialog.SendMessage(WM_CTLCOLOREDIT, wParam, lParam);
        EXPECT_NE(brush, 0);
        EXPECT_NE(brush, reinterpret_cast<LRESULT>(dialog.m_brush));
        ::ReleaseDC(edit, dc);
    });
}

TEST(DialogAnswer, HandlersExceptionStopsAtTheThunk)
{
    RunDialog([](AnswerDialog& dialog) {
        EXPECT_EQ(dialog.CallDialogProc(kThrow), FALSE);
        EXPECT_EQ(dialog.SendMessage(kThrow), 0);
        // The dialog goes on answering.
        EXPECT_EQ(dialog.SendMessage(kAnswer), 0x1234);
    });
}

}  // namespace
