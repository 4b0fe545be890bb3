#pragma once

#include "Win32.h"

// Asks the system to draw hWnd's title bar dark or light (DWMWA_USE_IMMERSIVE_DARK_MODE, which
// Windows 11 honours). The call is looked up at run time: where it is missing, as under Wine or
// on Windows 7, nothing happens and the answer is false.
bool AskDarkTitleBar(HWND hWnd, bool bDark);
