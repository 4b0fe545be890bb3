#pragma once

#include "Win32.h"

// A window's two icons: the big one of the task switcher and a minimised window, and the small
// one of the title bar and the taskbar.
struct WindowIcons {
    HICON hBig = nullptr;
    HICON hSmall = nullptr;
};

// The program's icon resource nIDResource at the sizes the system metrics ask for (SM_CXICON and
// SM_CXSMICON), each from the icon's own image of that size rather than another one stretched.
// Both are shared resource icons that the system frees: never destroy them.
WindowIcons LoadWindowIcons(UINT nIDResource);

// Gives the window both icons of nIDResource (WM_SETICON, ICON_BIG and ICON_SMALL) and returns
// them.
WindowIcons SetWindowIcons(HWND hWnd, UINT nIDResource);
