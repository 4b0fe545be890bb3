#include "OptionsDlg.h"

#include <algorithm>

#include "AccessibleName.h"
#include "BannerFit.h"
#include "DialogFont.h"
#include "Dpi.h"
#include "Gdi.h"
#include "Monitors.h"
#include "OptionColumns.h"
#include "OptionsTable.h"
#include "Settings.h"
#include "UiText.h"
#include "Utf16.h"
#include "Win32SystemLook.h"
#include "WindowIcons.h"
#include "resource.h"

COptionsDlg::COptionsDlg(SettingsStore& store) : CDialog(IDD_OPTIONS), m_store(store) {}

bool COptionsDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowIcons(m_hWnd, IDR_MAINFRAME);
    // Before the screen readers' names, which are read from the buttons' texts.
    ApplyDialogTexts(m_hWnd, IDD_OPTIONS);
    UseFontForLanguage(m_hWnd, TextLanguage());
    FitColumnsInto();

    // Checking a button here sends no click, so opening the dialog stores nothing.
    for (const OptionGroup& group : kOptionGroups) {
        const int nStored = m_store.ReadInt(kSection, group.key, group.nDefault);
        if (const std::optional<int> nID = InitialSelection(group, nStored)) {
            CheckRadioButton(group.nFirstID, group.nLastID, *nID);
        }
    }

    NameControls();
    ShowBannerForLook();
    // Over the screen rather than over the panel, which may sit in a corner.
    FitBannerAndPlace();
    // The dialog manager then gives the focus to the first tab stop, OK.
    return true;
}

MessageResult COptionsDlg::OnMessage(const WindowMessage& msg)
{
    // WM_CLOSE keeps the dialog manager's handling: the close box becomes IDCANCEL, which ends
    // the dialog through OnCancel.
    switch (msg.message) {
    case WM_DESTROY:
        ReleaseBanner();
        break;
    default:
        break;
    }
    return CDialog::OnMessage(msg);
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

void COptionsDlg::NameControls()
{
    // The picture has no text of its own to be read by.
    if (HWND banner = FindBanner()) {
        SetAccessibleName(banner, "Tallimer banner: a globe in a 24-hour ring and five city clocks");
    }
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
        wchar_t className[16] = {};
        ::GetClassNameW(child, className, 16);
        const LONG style = ::GetWindowLongW(child, GWL_STYLE);
        if (lstrcmpiW(className, L"Static") == 0 && (style & SS_TYPEMASK) == SS_BITMAP) {
            return child;
        }
    }
    return nullptr;
}

std::optional<Monitor> COptionsDlg::PanelMonitor() const
{
    HWND owner = ::GetWindow(m_hWnd, GW_OWNER);
    return MonitorOf(owner ? owner : m_hWnd);
}

void COptionsDlg::FitColumnsInto()
{
    RECT window{};
    GetWindowRect(&window);
    RECT client{};
    GetClientRect(&client);
    const std::optional<Monitor> monitor = PanelMonitor();
    const int frame = (window.right - window.left) - client.right;
    FitOptionColumnsToTexts(m_hWnd, monitor ? monitor->work.Width() - frame : client.right);
    FitOptionLinesToTexts(m_hWnd);
}

void COptionsDlg::FitBannerAndPlace()
{
    // The work area of the monitor the panel is on: the dialog opens there, centred on that
    // monitor as on the screen, and wholly inside the area.
    const std::optional<Monitor> monitor = PanelMonitor();
    if (!monitor) {
        CenterWindow(::GetDesktopWindow());
        return;
    }
    const PixelRect& work = monitor->work;
    HWND banner = FindBanner();
    if (banner) {
        FitBanner(banner, work.Width(), work.Height());
    }
    SqueezeInto(banner, work.Width());
    RECT window{};
    GetWindowRect(&window);
    const int width = window.right - window.left;
    const int height = window.bottom - window.top;
    const PixelPoint at = PlaceInside(CentredOn(width, height, monitor->bounds), width, height, work);
    SetWindowPos(nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void COptionsDlg::FitBanner(HWND banner, int workWidth, int workHeight)
{
    const HBITMAP original = GetStaticBitmap(banner);
    BITMAP picture{};
    if (!original || !::GetObjectW(original, sizeof(picture), &picture)) {
        return;
    }
    // The picture keeps its own pixels, while the controls under it are placed in dialog units,
    // which grow with the font rather than with the DPI.
    RECT box{0, 0, BANNER_WIDTH_DLU, BANNER_HEIGHT_DLU};
    ::MapDialogRect(m_hWnd, &box);
    // A dialog its texts made wider than the box: the picture fills the top all the same.
    RECT client{};
    GetClientRect(&client);
    box.right = std::max(box.right, client.right);
    RECT window{};
    GetWindowRect(&window);
    const BannerFit fit = ::FitBanner(
        BannerFitInput{picture.bmWidth, picture.bmHeight, WindowDpi(m_hWnd), box.right - box.left, box.bottom - box.top,
                       window.right - window.left, window.bottom - window.top, workWidth, workHeight});
    if (fit.width <= 0 || fit.height <= 0) {
        return;
    }
    if (fit.width != picture.bmWidth || fit.height != picture.bmHeight) {
        // Smoothly resampled. The control takes the new picture's size and gives back the
        // template's, which is ours to delete (see ReleaseBanner).
        CBitmap scaled;
        if (!scaled.CreateScaled(original, fit.width, fit.height)) {
            return;
        }
        CBitmap replaced;
        replaced.Attach(SetStaticBitmap(banner, scaled.Detach()));
    }
    ::SetWindowPos(banner, nullptr, box.left + fit.left, box.top, fit.width, fit.height, SWP_NOZORDER | SWP_NOACTIVATE);
    if (fit.down == 0 && fit.right == 0) {
        return;
    }
    // The controls under the box move with its bottom edge; the dialog grows (or shrinks) as much.
    for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        if (child == banner) {
            continue;
        }
        RECT rc{};
        ::GetWindowRect(child, &rc);
        ScreenToClient(&rc);
        ::SetWindowPos(child, nullptr, rc.left, rc.top + fit.down, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    SetWindowPos(nullptr, 0, 0, window.right - window.left + fit.right, window.bottom - window.top + fit.down,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void COptionsDlg::SqueezeInto(HWND banner, int workWidth)
{
    RECT window{};
    GetWindowRect(&window);
    RECT client{};
    GetClientRect(&client);
    const int frame = (window.right - window.left) - client.right;
    const int room = workWidth - frame;
    if (window.right - window.left <= workWidth || room <= 0) {
        return;
    }
    // The controls come closer together; the banner, already as small as it can be, stays centred.
    for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        RECT rc{};
        ::GetWindowRect(child, &rc);
        ScreenToClient(&rc);
        int left = SqueezedEdge(rc.left, client.right, room);
        int right = SqueezedEdge(rc.right, client.right, room);
        if (child == banner) {
            const int width = rc.right - rc.left;
            left = std::max(0, (room - width) / 2);
            right = left + width;
        }
        ::SetWindowPos(child, nullptr, left, rc.top, right - left, rc.bottom - rc.top, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    SetWindowPos(nullptr, 0, 0, workWidth, window.bottom - window.top, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void COptionsDlg::ReleaseBanner()
{
    // Wine's static control never frees the picture it loads from the template: every opening
    // would keep 500 x 250 pixels for good. Taken back from the control, it is ours to delete.
    if (HWND banner = FindBanner()) {
        CBitmap picture;
        picture.Attach(SetStaticBitmap(banner, nullptr));
    }
}
