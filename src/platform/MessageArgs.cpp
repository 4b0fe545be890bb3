/*
 * Unpacks the parameter words of window messages into typed structures, and reads or swaps a
 * static control's bitmap. The decoders hold no state and do not check which message they were
 * given, so the caller must pick the one that fits. Points go through PointOf and sizes through
 * SizeOf, which differ in how they treat the sign. Pointers and handles are passed on as they
 * came, except that DecodeDpiChanged copies its rectangle.
 */
#include "MessageArgs.h"

// The system's own word pickers, with the sign extension that coordinates need; kept out of the
// header, whose users would otherwise all get windowsx.h's many macros.
#include <windowsx.h>

namespace {

// Each word is sign-extended, since a monitor left of or above the primary one has negative
// coordinates: 0xFFF60014 gives (20, -10).
POINT PointOf(LPARAM lParam) { return POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}; }

// Unsigned, unlike PointOf: a width of 40000 read with a sign would come out as -25536.
SIZE SizeOf(LPARAM lParam) { return SIZE{LOWORD(lParam), HIWORD(lParam)}; }

}  // namespace

InitDialogArgs DecodeInitDialog(const WindowMessage& msg)
{
    return InitDialogArgs{reinterpret_cast<HWND>(msg.wParam), reinterpret_cast<void*>(msg.lParam)};
}

CommandArgs DecodeCommand(const WindowMessage& msg)
{
    return CommandArgs{LOWORD(msg.wParam), HIWORD(msg.wParam), reinterpret_cast<HWND>(msg.lParam)};
}

SysCommandArgs DecodeSysCommand(const WindowMessage& msg)
{
    return SysCommandArgs{static_cast<UINT>(msg.wParam), PointOf(msg.lParam)};
}

MouseArgs DecodeMouse(const WindowMessage& msg)
{
    return MouseArgs{static_cast<UINT>(msg.wParam), PointOf(msg.lParam)};
}

WheelArgs DecodeWheel(const WindowMessage& msg)
{
    // The rotation is signed: a wParam of 0xFF880000 gives -120, one notch towards the user.
    return WheelArgs{GET_KEYSTATE_WPARAM(msg.wParam), GET_WHEEL_DELTA_WPARAM(msg.wParam), PointOf(msg.lParam)};
}

KeyArgs DecodeKey(const WindowMessage& msg)
{
    // The keystroke's flags are the high word's (KF_), its scan code the high word's low byte.
    const WORD flags = HIWORD(msg.lParam);
    // An lParam of 0xC14D0001 gives a repeat count of 1, scan code 0x4D, extended, already down
    // and released.
    return KeyArgs{.nKey = static_cast<UINT>(msg.wParam),
                   .nRepeat = LOWORD(msg.lParam),
                   .nScanCode = LOBYTE(flags),
                   .bExtended = (flags & KF_EXTENDED) != 0,
                   .bAltDown = (flags & KF_ALTDOWN) != 0,
                   .bWasDown = (flags & KF_REPEAT) != 0,
                   .bReleased = (flags & KF_UP) != 0};
}

SizeArgs DecodeSize(const WindowMessage& msg) { return SizeArgs{static_cast<UINT>(msg.wParam), SizeOf(msg.lParam)}; }

DpiChangedArgs DecodeDpiChanged(const WindowMessage& msg)
{
    DpiChangedArgs args{HIWORD(msg.wParam), LOWORD(msg.wParam), std::nullopt};
    // Copied, so that the result does not depend on the message's own rectangle; a null pointer
    // leaves it empty.
    if (const auto* suggested = reinterpret_cast<const RECT*>(msg.lParam)) {
        args.suggested = *suggested;
    }
    return args;
}

MINMAXINFO* DecodeMinMaxInfo(const WindowMessage& msg) { return reinterpret_cast<MINMAXINFO*>(msg.lParam); }

// For WM_CTLCOLORSTATIC, 0x138 less 0x132 gives 6, which is CTLCOLOR_STATIC.
CtlColorArgs DecodeCtlColor(const WindowMessage& msg)
{
    // The seven messages stand in the order of the CTLCOLOR_ codes.
    return CtlColorArgs{reinterpret_cast<HDC>(msg.wParam), reinterpret_cast<HWND>(msg.lParam),
                        msg.message - WM_CTLCOLORMSGBOX};
}

GetObjectArgs DecodeGetObject(const WindowMessage& msg)
{
    // The id is a 32-bit value: compared as a DWORD, as the system's documentation asks, then
    // read with its sign.
    return GetObjectArgs{static_cast<DWORD>(msg.wParam), static_cast<LONG>(static_cast<DWORD>(msg.lParam))};
}

SettingChangeArgs DecodeSettingChange(const WindowMessage& msg)
{
    return SettingChangeArgs{static_cast<UINT>(msg.wParam), reinterpret_cast<const wchar_t*>(msg.lParam)};
}

DisplayChangeArgs DecodeDisplayChange(const WindowMessage& msg)
{
    return DisplayChangeArgs{static_cast<int>(msg.wParam), SizeOf(msg.lParam)};
}

UINT_PTR DecodeTimer(const WindowMessage& msg) { return static_cast<UINT_PTR>(msg.wParam); }

InitMenuPopupArgs DecodeInitMenuPopup(const WindowMessage& msg)
{
    return InitMenuPopupArgs{reinterpret_cast<HMENU>(msg.wParam), LOWORD(msg.lParam), HIWORD(msg.lParam) != 0};
}

ContextMenuArgs DecodeContextMenu(const WindowMessage& msg)
{
    const POINT pt = PointOf(msg.lParam);
    // The test needs PointOf's sign: read unsigned, the keyboard's words would be 65535. A single
    // -1 is still a real point.
    return ContextMenuArgs{reinterpret_cast<HWND>(msg.wParam), pt, pt.x == -1 && pt.y == -1};
}

DWORD DecodeQueryEndSession(const WindowMessage& msg) { return static_cast<DWORD>(msg.lParam); }

EndSessionArgs DecodeEndSession(const WindowMessage& msg)
{
    return EndSessionArgs{msg.wParam != 0, static_cast<DWORD>(msg.lParam)};
}

NMHDR* DecodeNotify(const WindowMessage& msg) { return reinterpret_cast<NMHDR*>(msg.lParam); }

// The control goes on using this bitmap; asking for it hands over no ownership.
HBITMAP GetStaticBitmap(HWND hStatic)
{
    return reinterpret_cast<HBITMAP>(::SendMessageW(hStatic, STM_GETIMAGE, IMAGE_BITMAP, 0));
}

HBITMAP SetStaticBitmap(HWND hStatic, HBITMAP hBitmap)
{
    return reinterpret_cast<HBITMAP>(
        ::SendMessageW(hStatic, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(hBitmap)));
}
