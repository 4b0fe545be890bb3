#include "Dialog.h"

#include "DarkTitleBar.h"
#include "WinApp.h"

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
        auto* self = reinterpret_cast<CDialog*>(lParam);
        self->m_hWnd = hWnd;
        ::SetWindowLongPtrW(hWnd, DWLP_USER, lParam);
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

INT_PTR CDialog::DialogProc(UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        return OnInitDialog() ? TRUE : FALSE;
    case WM_COMMAND:
        return OnCommand(LOWORD(wParam), HIWORD(wParam)) ? TRUE : FALSE;
    case WM_SYSCOLORCHANGE:
    case WM_SETTINGCHANGE:
        FollowSystemLook();
        return FALSE;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORMSGBOX:
        if (CWinApp* app = AfxGetApp()) {
            // The brush is the answer itself for these messages.
            return reinterpret_cast<INT_PTR>(app->CtlColor(reinterpret_cast<HDC>(wParam)));
        }
        return FALSE;
    default:
        return FALSE;
    }
}
