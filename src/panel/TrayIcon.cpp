/*
 * Keeps one notification-area icon and passes its changes to the shell through Notify, which
 * builds the whole request from the members each time. Show stores the window, message, icon and
 * tip, then adds the icon by ShowAgain, which can be called again later from the same members.
 * SetTip and SetDpi update what is stored and tell the shell only while the icon is shown.
 */
#include "TrayIcon.h"

#include <shellapi.h>

#include <algorithm>

#include "SystemLibrary.h"
#include "resource.h"

namespace {

// The panel has one icon.
constexpr UINT kIconId = 1;

using GetSystemMetricsForDpiFn = int(WINAPI*)(int, UINT);
using ShellNotifyIconFn = BOOL(WINAPI*)(DWORD, NOTIFYICONDATAW*);

// Loaded at the first icon: a start without one loads no shell32, which costs Wine milliseconds.
BOOL ShellNotifyIcon(DWORD dwMessage, NOTIFYICONDATAW* pData)
{
    // Looked up once per process; a failed lookup is kept too, and every later call then returns
    // FALSE.
    static const auto notify = SystemEntry<ShellNotifyIconFn>(LoadSystemLibrary(L"shell32.dll"), "Shell_NotifyIconW");
    return notify ? notify(dwMessage, pData) : FALSE;
}

// The small icon's size at nDpi: the system's own answer where it has one (Windows 10 1607 and
// later), otherwise the system DPI's size scaled.
int SmallIconSize(int nMetric, int nDpi)
{
    static const auto getForDpi =
        SystemEntry<GetSystemMetricsForDpiFn>(::GetModuleHandleW(L"user32.dll"), "GetSystemMetricsForDpi");
    if (getForDpi && nDpi > 0) {
        if (const int nSize = getForDpi(nMetric, static_cast<UINT>(nDpi)); nSize > 0) {
            return nSize;
        }
    }
    const int nSystemSize = ::GetSystemMetrics(nMetric);
    HDC hScreen = ::GetDC(nullptr);
    const int nSystemDpi = hScreen ? ::GetDeviceCaps(hScreen, LOGPIXELSY) : 96;
    if (hScreen) {
        ::ReleaseDC(nullptr, hScreen);
    }
    // A 16 pixel icon at a system DPI of 96 gives 16 * 144 / 96 = 24 pixels for an nDpi of 144.
    return nDpi > 0 && nSystemDpi > 0 ? ::MulDiv(nSystemSize, nDpi, nSystemDpi) : nSystemSize;
}

}  // namespace

TrayEventArgs DecodeTrayEvent(const WindowMessage& msg)
{
    return TrayEventArgs{static_cast<UINT>(msg.lParam & 0xFFFF), static_cast<UINT>(msg.wParam)};
}

UINT CTrayIcon::TaskbarCreatedMessage()
{
    static const UINT nMessage = ::RegisterWindowMessageW(L"TaskbarCreated");
    return nMessage;
}

HICON LoadNotifyIcon(int nDpi)
{
    return static_cast<HICON>(::LoadImageW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_MAINFRAME), IMAGE_ICON,
                                           SmallIconSize(SM_CXSMICON, nDpi), SmallIconSize(SM_CYSMICON, nDpi),
                                           LR_DEFAULTCOLOR));
}

bool CTrayIcon::Notify(DWORD dwMessage, UINT uFlags)
{
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof(data);
    data.hWnd = m_hWnd;
    data.uID = kIconId;
    data.uFlags = uFlags;
    data.uCallbackMessage = m_nCallbackMessage;
    data.hIcon = m_hIcon;
    // A longer tip is cut to leave the last unit of szTip free, which stays zero from data{} and
    // ends the text.
    const size_t nUnits = std::min(m_strTip.size(), std::size(data.szTip) - 1);
    std::copy_n(m_strTip.begin(), nUnits, data.szTip);
    return ShellNotifyIcon(dwMessage, &data) != FALSE;
}

bool CTrayIcon::Show(HWND hWnd, UINT nCallbackMessage, int nDpi, Utf16View tip)
{
    // An earlier icon goes first, while m_hWnd still names the window it was added under and
    // m_hIcon its handle.
    Hide();
    m_hWnd = hWnd;
    m_nCallbackMessage = nCallbackMessage;
    m_hIcon = LoadNotifyIcon(nDpi);
    m_strTip.assign(tip.begin(), tip.end());
    return ShowAgain();
}

bool CTrayIcon::ShowAgain()
{
    if (!m_hWnd) {
        return false;
    }
    // When the add fails, the window, icon and tip stay stored, so a later call can try again.
    m_bShown = Notify(NIM_ADD, NIF_MESSAGE | NIF_ICON | NIF_TIP);
    return m_bShown;
}

void CTrayIcon::Hide()
{
    if (m_bShown) {
        // Must come before m_hWnd is cleared: the shell finds the icon by its window and id.
        Notify(NIM_DELETE, 0);
    }
    m_bShown = false;
    m_hWnd = nullptr;
    if (m_hIcon) {
        ::DestroyIcon(m_hIcon);
        m_hIcon = nullptr;
    }
}

void CTrayIcon::SetTip(Utf16View tip)
{
    if (!m_hWnd || tip == m_strTip) {
        return;
    }
    // Stored even while the icon is not shown, so that the next ShowAgain adds it with the new
    // text.
    m_strTip.assign(tip.begin(), tip.end());
    if (m_bShown) {
        Notify(NIM_MODIFY, NIF_TIP);
    }
}

void CTrayIcon::SetDpi(int nDpi)
{
    if (!m_hWnd) {
        return;
    }
    HICON hOld = m_hIcon;
    m_hIcon = LoadNotifyIcon(nDpi);
    if (m_bShown) {
        Notify(NIM_MODIFY, NIF_ICON);
    }
    // Only now: the notification area drew the old one until it had the new.
    if (hOld) {
        ::DestroyIcon(hOld);
    }
}
