#pragma once

#include <windows.h>

// How a dialog test ends a dialog the way a user would, or leaves it open (None).
enum class CloseBy { Ok, Cancel, Escape, CloseBox, None };

// Posted, so that the dialog manager's own loop handles it as it handles the user's input.
inline void PostClose(HWND dialog, CloseBy closeBy)
{
    switch (closeBy) {
    case CloseBy::Ok:
        ::PostMessageW(::GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
        break;
    case CloseBy::Cancel:
        ::PostMessageW(::GetDlgItem(dialog, IDCANCEL), BM_CLICK, 0, 0);
        break;
    case CloseBy::Escape:
        ::PostMessageW(::GetDlgItem(dialog, IDOK), WM_KEYDOWN, VK_ESCAPE, 0);
        break;
    case CloseBy::CloseBox:
        ::PostMessageW(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
        break;
    case CloseBy::None:
        break;
    }
}
