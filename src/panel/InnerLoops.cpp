#include "InnerLoops.h"

namespace {

BOOL CALLBACK EndOwnedDialog(HWND hWnd, LPARAM lParam)
{
    wchar_t className[8] = {};
    if (hWnd != reinterpret_cast<HWND>(lParam) && ::GetWindow(hWnd, GW_OWNER) && ::GetClassNameW(hWnd, className, 8) &&
        lstrcmpW(className, L"#32770") == 0) {
        ::EndDialog(hWnd, IDCANCEL);
    }
    return TRUE;
}

}  // namespace

void EndInnerLoops(HWND hPanel)
{
    // Whether a move or size loop runs, asked before WM_CANCELMODE takes the capture that says so.
    GUITHREADINFO gui{};
    gui.cbSize = sizeof(gui);
    const bool bMoving = ::GetGUIThreadInfo(::GetCurrentThreadId(), &gui) && (gui.flags & GUI_INMOVESIZE) != 0;
    ::EndMenu();
    ::SendMessageW(hPanel, WM_CANCELMODE, 0, 0);
    if (bMoving) {
        // Wine's move loop ignores WM_CANCELMODE; Escape ends it on every system, the panel back
        // where the move began.
        ::PostMessageW(hPanel, WM_KEYDOWN, VK_ESCAPE, 0);
    }
    ::EnumThreadWindows(::GetCurrentThreadId(), &EndOwnedDialog, reinterpret_cast<LPARAM>(hPanel));
}
