#pragma once

#include "Win32.h"

#include <string_view>

// What a screen reader is told about one window. The window answers WM_GETOBJECT for its client
// object with the system's own accessible object for it (role, state, place, keyboard shortcut),
// but with this name and, if asked, its own text as the value: an edit control without a label
// before it, or a window of our own class, would otherwise be read without a name.
enum class AccessibleValue {
    kStandard,    // whatever the system's object says (a button's none)
    kWindowText,  // the window's text: an edit's, a drop-down list's chosen entry
};

// Gives hWnd its name (UTF-8) from now on; a changed name is announced to screen readers unless
// bAnnounce is false (a clock's name, which changes every second, is read when asked for). The
// window keeps it until it is destroyed. False when the window cannot take one.
bool SetAccessibleName(HWND hWnd, std::string_view name, AccessibleValue value = AccessibleValue::kStandard,
                       bool bAnnounce = true);
