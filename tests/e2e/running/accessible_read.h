#pragma once

// What a screen reader is told about a window of another process: its client object through
// oleacc's AccessibleObjectFromWindow, read as a screen reader reads it.

#include <windows.h>

#include <optional>
#include <string>

namespace e2e {

struct AccessibleText {
    std::string name;       // UTF-8; empty when the object has none
    std::string value;      // UTF-8; empty when the object has none
    long role = 0;          // ROLE_SYSTEM_...
    HWND window = nullptr;  // the window the object says it is of (WindowFromAccessibleObject)
};

// Nothing when oleacc gave no object for the window.
std::optional<AccessibleText> ReadAccessible(HWND hwnd);

// True under Wine, whose oleacc stops short of Windows' in places the tests name.
bool UnderWine();

}  // namespace e2e
