#pragma once

#include "Wnd.h"

// A modal dialog on a resource template. A derived dialog overrides DialogProc with a plain switch
// over the messages it handles and hands the rest to the base.
class CDialog : public CWnd {
public:
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);

    // With no parent window the application's main window owns the dialog.
    virtual INT_PTR DoModal();
    virtual bool OnInitDialog() { return true; }
    virtual void OnOK() { EndDialog(IDOK); }
    virtual void OnCancel() { EndDialog(IDCANCEL); }
    void EndDialog(int nResult) { ::EndDialog(m_hWnd, nResult); }

protected:
    // Returns TRUE for a message handled here, FALSE for the dialog manager's default processing.
    virtual INT_PTR DialogProc(UINT message, WPARAM wParam, LPARAM lParam);

private:
    static INT_PTR CALLBACK DlgThunk(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

    UINT m_nIDTemplate;
    CWnd* m_pParentWnd;
};
