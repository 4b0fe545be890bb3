#include "OptionsDlg.h"

#include "OptionsTable.h"
#include "WinApp.h"

COptionsDlg::COptionsDlg() : CDialog(IDD_OPTIONS)
{
    if (CWinApp* app = AfxGetApp()) {
        m_hIcon = app->LoadIcon(IDR_MAINFRAME);
    }
}

bool COptionsDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_hIcon));

    // Checking a button here sends no click, so opening the dialog stores nothing.
    if (CWinApp* app = AfxGetApp()) {
        for (const OptionGroup& group : kOptionGroups) {
            const int nStored = app->GetProfileInt(kSection, group.key, group.nDefault);
            if (const std::optional<int> nID = InitialSelection(group, nStored)) {
                CheckRadioButton(group.nFirstID, group.nLastID, *nID);
            }
        }
    }

    // Over the screen rather than over the panel, which may sit in a corner.
    CenterWindow(::GetDesktopWindow());
    // The dialog manager then gives the focus to the first tab stop, OK.
    return true;
}

INT_PTR COptionsDlg::DialogProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        if (HIWORD(wParam) == BN_CLICKED) {
            if (const OptionButton* button = FindOptionButton(LOWORD(wParam))) {
                OnOptionClicked(*button);
                return TRUE;
            }
        }
        break;
    case WM_CLOSE:
        OnClose();
        return TRUE;
    default:
        break;
    }
    return CDialog::DialogProc(message, wParam, lParam);
}

void COptionsDlg::OnOptionClicked(const OptionButton& button)
{
    if (CWinApp* app = AfxGetApp()) {
        app->WriteProfileInt(kSection, button.key, button.nCode);
    }
}

void COptionsDlg::OnClose()
{
    // The dialog manager turns the close box into IDCANCEL, which ends the dialog through OnCancel.
    Default();
}
