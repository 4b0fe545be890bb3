#include "Dialog.h"

#include "DarkTitleBar.h"
#include "WinApp.h"

namespace {

// The messages whose result a dialog procedure returns itself, in place of TRUE with the result
// in DWLP_MSGRESULT, as DialogProc's documentation lists them. WM_CTLCOLORMSGBOX is no longer
// sent, but the dialog manager reads it the same way.
bool AnswersDirectly(UINT message)
{
    switch (message) {
    case WM_CHARTOITEM:
    case WM_COMPAREITEM:
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
    case WM_INITDIALOG:
    case WM_QUERYDRAGICON:
    case WM_VKEYTOITEM:
        return true;
    default:
        return false;
    }
}

}  // namespace

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd) : m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd)
{
    m_bIsDialog = true;
}

HWND CDialog::Owner() const
{
    if (m_pParentWnd) {
        return m_pParentWnd->m_hWnd;
    }
    if (CWinApp* app = AfxGetApp(); app && app->m_pMainWnd && app->m_pMainWnd != this) {
        return app->m_pMainWnd->m_hWnd;
    }
    return nullptr;
}

INT_PTR CDialog::DoModal()
{
    const HWND owner = Owner();
    // A Unicode dialog: its controls keep any text a user types or a W call sets, where an ANSI
    // one would pass it through the code page.
    const INT_PTR result = ::DialogBoxParamW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(m_nIDTemplate), owner,
                                             &CDialog::DlgThunk, reinterpret_cast<LPARAM>(this));
    m_hWnd = nullptr;
    return result;
}

INT_PTR CDialog::DoModalOwnLoop()
{
    const HWND owner = Owner();
    m_bOwnLoop = true;
    m_bEnded = false;
    m_nResult = 0;
    // Modeless as far as the system knows; modal by this loop and by its disabled owner.
    const HWND hWnd = ::CreateDialogParamW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(m_nIDTemplate), owner,
                                           &CDialog::DlgThunk, reinterpret_cast<LPARAM>(this));
    if (!hWnd) {
        m_bOwnLoop = false;
        return -1;
    }
    const bool bOwnerDisabled = owner && ::EnableWindow(owner, FALSE) == FALSE;
    MSG msg{};
    while (!m_bEnded && ::IsWindow(hWnd)) {
        const BOOL got = ::GetMessageW(&msg, nullptr, 0, 0);
        if (got == 0) {
            ::PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        if (got == -1) {
            break;
        }
        if (PreTranslateMessage(msg) || ::IsDialogMessageW(hWnd, &msg)) {
            continue;
        }
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
    if (bOwnerDisabled) {
        ::EnableWindow(owner, TRUE);
    }
    if (::IsWindow(hWnd)) {
        ::DestroyWindow(hWnd);
    }
    m_hWnd = nullptr;
    m_bOwnLoop = false;
    return m_nResult;
}

void CDialog::EndDialog(int nResult)
{
    if (m_bOwnLoop) {
        m_bEnded = true;
        m_nResult = nResult;
    }
    // Hides the dialog and wakes the loop with a WM_NULL, whichever loop runs it.
    ::EndDialog(m_hWnd, nResult);
}

INT_PTR CALLBACK CDialog::DlgThunk(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        auto* self = static_cast<CDialog*>(DecodeInitDialog(WindowMessage{message, wParam, lParam}).pInitParam);
        self->m_hWnd = hWnd;
        ::SetWindowLongPtrW(hWnd, DWLP_USER, reinterpret_cast<LONG_PTR>(self));
        self->TakeLook();
    }
    auto* self = reinterpret_cast<CDialog*>(::GetWindowLongPtrW(hWnd, DWLP_USER));
    if (!self) {
        return FALSE;
    }
    INT_PTR result = FALSE;
    try {
        result = self->DialogProc(message, wParam, lParam);
    } catch (...) {
        // No exception crosses into the dialog manager; the message gets its default processing.
        result = FALSE;
    }
    if (message == WM_NCDESTROY) {
        ::SetWindowLongPtrW(hWnd, DWLP_USER, 0);
    }
    return result;
}

void CDialog::TakeLook()
{
    CWinApp* app = AfxGetApp();
    if (!app) {
        return;
    }
    m_nLookShown = app->LookGeneration();
    // A light title bar is the system's own: it is asked for only to undo a dark one.
    m_bDarkTitleBar = app->DarkTitleBars() && AskDarkTitleBar(m_hWnd, true);
}

void CDialog::FollowSystemLook()
{
    CWinApp* app = AfxGetApp();
    if (!app) {
        return;
    }
    app->OnSystemLookChange();
    if (app->LookGeneration() == m_nLookShown) {
        return;
    }
    m_nLookShown = app->LookGeneration();
    if (app->DarkTitleBars() != m_bDarkTitleBar && AskDarkTitleBar(m_hWnd, app->DarkTitleBars())) {
        m_bDarkTitleBar = app->DarkTitleBars();
    }
    OnLookChanged();
    ::RedrawWindow(m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

bool CDialog::OnCommand(int nID, int nCode)
{
    if (nCode != BN_CLICKED) {
        return false;
    }
    if (nID == IDOK) {
        OnOK();
        return true;
    }
    if (nID == IDCANCEL) {
        OnCancel();
        return true;
    }
    return false;
}

HBRUSH CDialog::OnCtlColor(const CtlColorArgs& args)
{
    CWinApp* app = AfxGetApp();
    if (!app || args.nCtlColor == CTLCOLOR_SCROLLBAR) {
        return nullptr;
    }
    return app->CtlColor(args.hDC);
}

MessageResult CDialog::OnMessage(const WindowMessage& msg)
{
    switch (msg.message) {
    case WM_INITDIALOG:
        // FALSE when OnInitDialog set the focus itself.
        return MessageResult::Handled(OnInitDialog() ? TRUE : FALSE);
    case WM_COMMAND: {
        const CommandArgs command = DecodeCommand(msg);
        return MessageResult::HandledIf(OnCommand(command.nID, command.nCode));
    }
    case WM_SYSCOLORCHANGE:
    case WM_SETTINGCHANGE:
        FollowSystemLook();
        return MessageResult::Unhandled();
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        if (HBRUSH brush = OnCtlColor(DecodeCtlColor(msg))) {
            return MessageResult::Handled(brush);
        }
        return MessageResult::Unhandled();
    default:
        return MessageResult::Unhandled();
    }
}

INT_PTR CDialog::DialogProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const MessageResult result = OnMessage(WindowMessage{message, wParam, lParam});
    if (!result.IsHandled()) {
        return FALSE;
    }
    if (AnswersDirectly(message)) {
        return static_cast<INT_PTR>(result.Value());
    }
    // Set only now, after the handler: a message it sent on the way may have set one of its own.
    ::SetWindowLongPtrW(m_hWnd, DWLP_MSGRESULT, result.Value());
    return TRUE;
}
