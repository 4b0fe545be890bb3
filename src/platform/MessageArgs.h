#pragma once

#include "Win32.h"

#include <optional>
#include <type_traits>

// Window messages decoded once: each decoder turns one message's packed words into typed
// arguments, so that a handler never casts an lParam or picks words out of a wParam. A
// procedure's switch calls the decoder of the message it handles and hands the result to a typed
// handler; what the handler answers goes back through MessageResult. A case then reads
//     case WM_MOUSEWHEEL:
//         return MessageResult::HandledIf(OnMouseWheel(DecodeWheel(msg)));

// One message as a window or dialog procedure receives it.
struct WindowMessage {
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
};

// A queued message as a message filter (PreTranslateMessage) sees it, for the same decoders.
inline WindowMessage MessageOf(const MSG& msg) { return WindowMessage{msg.message, msg.wParam, msg.lParam}; }

// What a handler answers, kept apart from whether it handled the message at all. Unhandled
// messages get the default processing (the dialog manager's, or the window class's); a handled
// one answers its value, which CWnd's window procedure returns, and CDialog's returns or stores
// as a dialog procedure must.
class MessageResult {
public:
    constexpr MessageResult() = default;
    static constexpr MessageResult Unhandled() { return MessageResult(); }
    // Handled, with the message's answer (0 where the message's answer means nothing).
    static constexpr MessageResult Handled(LRESULT lResult = 0) { return MessageResult(lResult); }
    // A handle as the answer: a brush for WM_CTLCOLOR*, an icon for WM_QUERYDRAGICON.
    template <class Handle> static MessageResult Handled(Handle* handle)
    {
        return MessageResult(reinterpret_cast<LRESULT>(handle));
    }
    // For a handler that says itself whether it handled the message, answering 0 when it did.
    static constexpr MessageResult HandledIf(bool bHandled) { return bHandled ? Handled() : Unhandled(); }

    constexpr bool IsHandled() const { return m_bHandled; }
    constexpr LRESULT Value() const { return m_lResult; }

private:
    constexpr explicit MessageResult(LRESULT lResult) : m_bHandled(true), m_lResult(lResult) {}
    bool m_bHandled = false;
    LRESULT m_lResult = 0;
};

// WM_INITDIALOG: the control that gets the focus, and the creation's parameter (DialogBoxParam's).
struct InitDialogArgs {
    HWND hFocus;
    void* pInitParam;
};
InitDialogArgs DecodeInitDialog(const WindowMessage& msg);

// WM_COMMAND: the item's id, its notification code (0 from a menu, 1 from an accelerator) and
// the control that sent it (null from a menu or an accelerator).
struct CommandArgs {
    int nID;    // 0..65535
    int nCode;  // 0..65535
    HWND hControl;
};
CommandArgs DecodeCommand(const WindowMessage& msg);

// WM_SYSCOMMAND: the command, whose low four bits the system uses itself (compare nID & 0xFFF0),
// and the cursor in screen coordinates when it was chosen with the mouse.
struct SysCommandArgs {
    UINT nID;
    POINT ptScreen;
};
SysCommandArgs DecodeSysCommand(const WindowMessage& msg);

// WM_MOUSEMOVE and the button messages: the MK_ keys and buttons held, and the cursor in client
// coordinates (negative left of or above the client area while the window has the capture).
struct MouseArgs {
    UINT nKeys;
    POINT pt;
};
MouseArgs DecodeMouse(const WindowMessage& msg);

// WM_MOUSEWHEEL and WM_MOUSEHWHEEL: the MK_ keys and buttons held, the rotation in multiples or
// fractions of WHEEL_DELTA (negative towards the user, or to the left), and the cursor in
// screen coordinates.
struct WheelArgs {
    UINT nKeys;
    int nDelta;
    POINT ptScreen;
};
WheelArgs DecodeWheel(const WindowMessage& msg);

// WM_KEYDOWN, WM_KEYUP, WM_SYSKEYDOWN, WM_SYSKEYUP, and WM_CHAR (whose nKey is a UTF-16 unit):
// the key, how many times it repeated in this one message, and the flags of its keystroke.
struct KeyArgs {
    UINT nKey;
    UINT nRepeat;    // 0..65535
    UINT nScanCode;  // 0..255
    bool bExtended;  // a key of the enhanced keyboard: the right Alt and Ctrl, the arrows apart from the keypad
    bool bAltDown;
    bool bWasDown;  // the key was already down: an auto-repeat
    bool bReleased;
};
KeyArgs DecodeKey(const WindowMessage& msg);

// WM_SIZE: how the window was sized (SIZE_RESTORED, SIZE_MINIMIZED...) and its client area's size.
struct SizeArgs {
    UINT nType;
    SIZE size;  // 0..65535 each way
};
SizeArgs DecodeSize(const WindowMessage& msg);

// WM_DPICHANGED: the window's new DPI (the same on both axes for desktop programs) and the
// rectangle the system suggests for it at that DPI, in screen coordinates.
struct DpiChangedArgs {
    int nDpi;  // the y axis'
    int nDpiX;
    std::optional<RECT> suggested;
};
DpiChangedArgs DecodeDpiChanged(const WindowMessage& msg);

// WM_GETMINMAXINFO: the sizes the system proposes, which the handler may change.
MINMAXINFO* DecodeMinMaxInfo(const WindowMessage& msg);

// WM_CTLCOLORMSGBOX..WM_CTLCOLORSTATIC: the control's display context, the control, and which
// kind of control asks (CTLCOLOR_EDIT, CTLCOLOR_STATIC...).
struct CtlColorArgs {
    HDC hDC;
    HWND hControl;
    UINT nCtlColor;
};
CtlColorArgs DecodeCtlColor(const WindowMessage& msg);

// WM_GETOBJECT: the request's flags and the object asked for (OBJID_CLIENT, OBJID_WINDOW...,
// negative; a 64-bit lParam carries it in its low 32 bits).
struct GetObjectArgs {
    DWORD dwFlags;
    LONG nObjectId;
};
GetObjectArgs DecodeGetObject(const WindowMessage& msg);

// WM_SETTINGCHANGE: the SPI_ action that changed a setting, if any, and the area that changed
// ("intl", "Policy", "ImmersiveColorSet"...), which may be null.
struct SettingChangeArgs {
    UINT nAction;
    const wchar_t* pszArea;
};
SettingChangeArgs DecodeSettingChange(const WindowMessage& msg);

// WM_DISPLAYCHANGE: the display's new colour depth and the primary monitor's size.
struct DisplayChangeArgs {
    int nBitsPerPixel;
    SIZE size;
};
DisplayChangeArgs DecodeDisplayChange(const WindowMessage& msg);

// WM_TIMER: the timer's id.
UINT_PTR DecodeTimer(const WindowMessage& msg);

// WM_INITMENUPOPUP: the menu about to open, its place in the menu above it, and whether it is
// the window's system menu.
struct InitMenuPopupArgs {
    HMENU hMenu;
    int nIndex;
    bool bSystemMenu;
};
InitMenuPopupArgs DecodeInitMenuPopup(const WindowMessage& msg);

// WM_CONTEXTMENU: the window clicked and the cursor in screen coordinates; from the keyboard
// (Shift+F10, the menu key) the system sends (-1, -1) instead of a point.
struct ContextMenuArgs {
    HWND hWnd;
    POINT ptScreen;
    bool bFromKeyboard;
};
ContextMenuArgs DecodeContextMenu(const WindowMessage& msg);

// WM_QUERYENDSESSION: why the session may end (ENDSESSION_LOGOFF, ENDSESSION_CLOSEAPP,
// ENDSESSION_CRITICAL, or 0 for a shutdown or restart).
DWORD DecodeQueryEndSession(const WindowMessage& msg);

// WM_ENDSESSION: whether the session ends after all, and why (as for WM_QUERYENDSESSION).
struct EndSessionArgs {
    bool bEnding;
    DWORD dwReasons;
};
EndSessionArgs DecodeEndSession(const WindowMessage& msg);

// WM_NOTIFY: the notification's header, which the handler may write through when the
// notification asks for an answer (TTN_GETDISPINFOW's text).
NMHDR* DecodeNotify(const WindowMessage& msg);
// The whole notification, for a code whose structure begins with the header (NMTTDISPINFOW for
// TTN_GETDISPINFOW); null with no header.
template <class Notification> Notification* DecodeNotifyAs(const WindowMessage& msg)
{
    static_assert(std::is_standard_layout_v<Notification>, "a notification is a C structure that begins with NMHDR");
    return reinterpret_cast<Notification*>(DecodeNotify(msg));
}

// A static control's picture (STM_GETIMAGE, STM_SETIMAGE): SetStaticBitmap gives back the one it
// replaces, which the caller then owns.
HBITMAP GetStaticBitmap(HWND hStatic);
HBITMAP SetStaticBitmap(HWND hStatic, HBITMAP hBitmap);
