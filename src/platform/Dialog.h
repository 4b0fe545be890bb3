#pragma once

#include "MessageArgs.h"
#include "Wnd.h"

// A modal dialog on a resource template, a Unicode window (DialogBoxParamW). A derived dialog overrides OnMessage with
// a plain switch over the messages it handles, each decoded (MessageArgs.h) for a typed handler, and hands the rest to
// the base.
class CDialog : public CWnd {
public:
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);

    // With no parent window the application's main window owns the dialog.
    virtual INT_PTR DoModal();
    virtual bool OnInitDialog() { return true; }
    virtual void OnOK() { EndDialog(IDOK); }
    virtual void OnCancel() { EndDialog(IDCANCEL); }
    void EndDialog(int nResult);

protected:
    // DoModal with the dialog's own message loop, as the class library's RunModalLoop has it, in
    // place of the system's: PreTranslateMessage sees each message first. The system's loop offers
    // that only through a message filter hook, which costs Wine two server requests on every message
    // of the thread, the ticks' too. The dialog ends at EndDialog, or at WM_QUIT (posted again for
    // the next loop, returning 0, as the system's loop does).
    INT_PTR DoModalOwnLoop();
    // True when the message is done with; false hands it on to the dialog manager.
    virtual bool PreTranslateMessage(const MSG&) { return false; }

    // The dialog procedure's answer to the dialog manager, from OnMessage's result: FALSE for an
    // unhandled message (the default processing follows), the result itself for the messages
    // whose result a dialog procedure returns (WM_INITDIALOG, WM_CTLCOLOR*, WM_QUERYDRAGICON,
    // WM_COMPAREITEM, WM_VKEYTOITEM, WM_CHARTOITEM), and for any other TRUE with the result in
    // DWLP_MSGRESULT. A dialog that still decodes its messages itself overrides this and hands
    // the rest to the base.
    virtual INT_PTR DialogProc(UINT message, WPARAM wParam, LPARAM lParam);
    // Each message, decoded by the case that handles it. The base handles WM_INITDIALOG
    // (OnInitDialog), WM_COMMAND (OnCommand), the colour messages (OnCtlColor) and follows the
    // system's look; everything else is left to the dialog manager.
    MessageResult OnMessage(const WindowMessage& msg) override;
    // A command from control nID with notification nCode (buttons, Enter and Escape send
    // BN_CLICKED, 0). True when handled; false leaves it to the dialog manager. The base ends the
    // dialog on IDOK and IDCANCEL.
    virtual bool OnCommand(int nID, int nCode);
    // The brush a control (or the dialog) is drawn on; null for the dialog manager's own. The base
    // gives the application's dialog colours to all but scroll bars, which draw their own track.
    virtual HBRUSH OnCtlColor(const CtlColorArgs& args);
    // The application's look changed (high contrast on or off, another apps' theme) after the
    // dialog opened: the dialog colours and the title bar already follow; a dialog that draws
    // from the look itself takes it again here. The whole dialog is repainted afterwards.
    virtual void OnLookChanged() {}

private:
    HWND Owner() const;
    static INT_PTR CALLBACK DlgThunk(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    // At WM_INITDIALOG: the title bar as the application's look asks, before the dialog shows.
    void TakeLook();
    // At WM_SYSCOLORCHANGE and WM_SETTINGCHANGE.
    void FollowSystemLook();

    unsigned m_nLookShown = 0;
    bool m_bDarkTitleBar = false;  // what was last asked of the system

    UINT m_nIDTemplate;
    CWnd* m_pParentWnd;
    // The own loop's state: it runs until EndDialog sets the result.
    bool m_bOwnLoop = false;
    bool m_bEnded = false;
    INT_PTR m_nResult = 0;
};
