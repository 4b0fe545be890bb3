#pragma once

#include "MessageArgs.h"
#include "Utf16.h"
#include "Win32.h"

// What the notification-area icon tells its window: the mouse message over the icon
// (WM_LBUTTONUP, WM_RBUTTONUP, WM_CONTEXTMENU...) and the icon's id, as the classic notification
// (no NIM_SETVERSION) packs them into the callback message.
struct TrayEventArgs {
    UINT nMouseMessage;
    UINT nIconId;
};
TrayEventArgs DecodeTrayEvent(const WindowMessage& msg);

// The program's icon at the system's small-icon size for a display of nDpi, from its own image of
// that size where it has one (16, 20, 24 and 32 pixels: 96, 120, 144 and 192 DPI), so that the
// notification area need not stretch a blurred one. The caller destroys it.
HICON LoadNotifyIcon(int nDpi);

// The program's one icon in the notification area, owned by a window that takes its clicks as a
// message of its own. Nothing of it exists until Show; Hide, or the end of the object, removes it.
class CTrayIcon {
public:
    CTrayIcon() = default;
    CTrayIcon(const CTrayIcon&) = delete;
    CTrayIcon& operator=(const CTrayIcon&) = delete;
    ~CTrayIcon() { Hide(); }

    // The message Explorer broadcasts when it (and with it the notification area) starts again.
    static UINT TaskbarCreatedMessage();

    // Shows the icon of hWnd, its clicks as nCallbackMessage, drawn for nDpi, with tip as its
    // tooltip. False when the notification area is not there (no Explorer yet): the icon comes
    // with the next TaskbarCreated.
    bool Show(HWND hWnd, UINT nCallbackMessage, int nDpi, Utf16View tip);
    // The icon again after TaskbarCreated, as it was: the new notification area knows nothing of it.
    bool ShowAgain();
    void Hide();
    // Whether Show was asked and Hide not since: the icon is wanted, shown or waiting.
    bool IsOn() const { return m_hWnd != nullptr; }
    // Whether the notification area has it now.
    bool IsShown() const { return m_bShown; }

    // A new tooltip; nothing is asked of the system when it is the same text.
    void SetTip(Utf16View tip);
    // The icon drawn anew for a display of nDpi.
    void SetDpi(int nDpi);

private:
    bool Notify(DWORD dwMessage, UINT uFlags);

    HWND m_hWnd = nullptr;
    UINT m_nCallbackMessage = 0;
    HICON m_hIcon = nullptr;  // our own, destroyed with the icon
    Utf16String m_strTip;
    bool m_bShown = false;  // the notification area has it now
};
