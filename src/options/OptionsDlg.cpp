#include "OptionsDlg.h"

#include <algorithm>

#include "AccessibleName.h"
#include "Dpi.h"
#include "Gdi.h"
#include "OptionsTable.h"
#include "Settings.h"
#include "Utf16.h"
#include "Win32SystemLook.h"
#include "WindowIcons.h"
#include "resource.h"

COptionsDlg::COptionsDlg(SettingsStore& store) : CDialog(IDD_OPTIONS), m_store(store) {}

bool COptionsDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowIcons(m_hWnd, IDR_MAINFRAME);

    // Checking a button here sends no click, so opening the dialog stores nothing.
    for (const OptionGroup& group : kOptionGroups) {
        const int nStored = m_store.ReadInt(kSection, group.key, group.nDefault);
        if (const std::optional<int> nID = InitialSelection(group, nStored)) {
            CheckRadioButton(group.nFirstID, group.nLastID, *nID);
        }
    }

    NameButtons();
    ScaleBanner();
    MakeRoomForBanner();
    ShowBannerForLook();
    // Over the screen rather than over the panel, which may sit in a corner.
    CenterWindow(::GetDesktopWindow());
    // The dialog manager then gives the focus to the first tab stop, OK.
    return true;
}

INT_PTR COptionsDlg::DialogProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // WM_CLOSE keeps the dialog manager's handling: the close box becomes IDCANCEL, which ends
    // the dialog through OnCancel.
    switch (message) {
    case WM_DESTROY:
        ReleaseBanner();
        break;
    default:
        break;
    }
    return CDialog::DialogProc(message, wParam, lParam);
}

bool COptionsDlg::OnCommand(int nID, int nCode)
{
    if (nCode == BN_CLICKED) {
        if (const OptionButton* button = FindOptionButton(nID)) {
            OnOptionClicked(*button);
            return true;
        }
    }
    return CDialog::OnCommand(nID, nCode);
}

void COptionsDlg::OnOptionClicked(const OptionButton& button) { m_store.WriteInt(kSection, button.key, button.nCode); }

void COptionsDlg::OnLookChanged() { ShowBannerForLook(); }

void COptionsDlg::NameButtons()
{
    for (const OptionButton& button : kOptionButtons) {
        HWND control = GetDlgItem(button.nID);
        wchar_t text[64] = {};
        const int length = ::GetWindowTextW(control, text, 64);
        SetAccessibleName(control, OptionAccessibleName(Utf16ToUtf8(Utf16View(text, length)), GroupOf(button)));
    }
}

void COptionsDlg::ShowBannerForLook()
{
    if (HWND banner = FindBanner()) {
        ::ShowWindow(banner, ReadSystemLook().bHighContrast ? SW_HIDE : SW_SHOW);
    }
}

HWND COptionsDlg::FindBanner() const
{
    for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        char className[16] = {};
        ::GetClassNameA(child, className, sizeof(className));
        const LONG style = ::GetWindowLongA(child, GWL_STYLE);
        if (lstrcmpiA(className, "Static") == 0 && (style & SS_TYPEMASK) == SS_BITMAP) {
            return child;
        }
    }
    return nullptr;
}

void COptionsDlg::ScaleBanner()
{
    // The picture is drawn for 96 DPI, where it is shown as it is. At another DPI it is shown at
    // its size times DPI / 96, smoothly resampled, as the dialog around it grew with its font.
    HWND banner = FindBanner();
    const int dpi = WindowDpi(m_hWnd);
    if (!banner || dpi <= 0 || dpi == USER_DEFAULT_SCREEN_DPI) {
        return;
    }
    const auto original = reinterpret_cast<HBITMAP>(::SendMessageW(banner, STM_GETIMAGE, IMAGE_BITMAP, 0));
    BITMAP size{};
    if (!original || !::GetObjectW(original, sizeof(size), &size)) {
        return;
    }
    CBitmap scaled;
    if (!scaled.CreateScaled(original, ::MulDiv(size.bmWidth, dpi, USER_DEFAULT_SCREEN_DPI),
                             ::MulDiv(size.bmHeight, dpi, USER_DEFAULT_SCREEN_DPI))) {
        return;
    }
    // The control takes the new picture's size and gives back the template's, which is ours to
    // delete (see ReleaseBanner).
    CBitmap replaced;
    replaced.Attach(reinterpret_cast<HBITMAP>(
        ::SendMessageW(banner, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(scaled.Detach()))));
}

void COptionsDlg::MakeRoomForBanner()
{
    // The picture keeps its own pixels, while the controls under it are placed in dialog units:
    // with a dialog font shorter than the one the layout was made for, the labels would cover the
    // picture's bottom rows. They move down by what the picture overhangs its box; the dialog
    // grows by as much, and wider by what the picture overhangs the box on the right.
    HWND banner = FindBanner();
    if (!banner) {
        return;
    }
    RECT box{0, 0, BANNER_WIDTH_DLU, BANNER_HEIGHT_DLU};
    ::MapDialogRect(m_hWnd, &box);
    RECT picture{};
    ::GetWindowRect(banner, &picture);
    ScreenToClient(&picture);
    const int down = std::max(0, static_cast<int>(picture.bottom - box.bottom));
    const int right = std::max(0, static_cast<int>(picture.right - box.right));
    if (down == 0 && right == 0) {
        return;
    }
    for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        if (child == banner) {
            continue;
        }
        RECT rc{};
        ::GetWindowRect(child, &rc);
        ScreenToClient(&rc);
        ::SetWindowPos(child, nullptr, rc.left, rc.top + down, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    RECT window{};
    GetWindowRect(&window);
    SetWindowPos(nullptr, 0, 0, window.right - window.left + right, window.bottom - window.top + down,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void COptionsDlg::ReleaseBanner()
{
    // Wine's static control never frees the picture it loads from the template: every opening
    // would keep 500 x 250 pixels for good. Taken back from the control, it is ours to delete.
    if (HWND banner = FindBanner()) {
        CBitmap picture;
        picture.Attach(reinterpret_cast<HBITMAP>(::SendMessageA(banner, STM_SETIMAGE, IMAGE_BITMAP, 0)));
    }
}
