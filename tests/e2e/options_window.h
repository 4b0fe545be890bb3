#pragma once

// The options dialog as the driver works it from outside: opening it from the panel's system
// menu, reading which buttons are checked, and closing it.

#include "e2e_support.h"

namespace e2e {

// System command of the panel's "&Options..." entry.
inline constexpr UINT kOptionsCommand = 0x0010;

// The radio buttons that BM_GETCHECK reports checked, in id order.
std::vector<int> CheckedButtons(HWND dialog);

// Opens the options dialog with a system command and waits for it; nullptr when none came.
HWND OpenOptions(const Program& app, HWND panel, UINT command = kOptionsCommand);
// Waits until the panel has no options dialog and takes input again.
bool WaitForOptionsClosed(const Program& app, HWND panel, int timeoutMs = 5000);
// Cancels the dialog (IDCANCEL, as Escape sends it) and waits until the panel has it back.
bool CloseOptions(const Program& app, HWND panel, HWND dialog);

}  // namespace e2e
