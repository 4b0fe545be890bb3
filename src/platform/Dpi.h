#pragma once

#include "Win32.h"

// The DPI a window is drawn at: GetDpiForWindow where the system has it (Windows 10 1607 and
// later, its monitor's DPI for a per-monitor aware program), otherwise the LOGPIXELSY of the
// window's device context, the system's DPI. 0 when neither answers.
int WindowDpi(HWND hWnd);
