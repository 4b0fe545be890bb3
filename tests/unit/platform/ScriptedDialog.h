#pragma once

#include <windows.h>

// A dialog test's probe: the real dialog, with a script run inside its modal loop once it shows,
// then closed the way a user would. A watchdog ends a dialog that never closes, so that a fault
// fails the test instead of hanging it.

// How the probe ends the dialog after its script, or leaves it open (None).
enum class CloseBy { Ok, Cancel, Escape, CloseBox, None };

constexpr UINT kRunScript = WM_APP + 1;
constexpr UINT_PTR kWatchdogTimer = 77;
constexpr INT_PTR kTimedOut = 4242;  // the dialog's result when the watchdog ended it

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

// The probe's own messages, for its DialogProc: kRunScript runs the probe's script and then
// closes the dialog as its closeBy says; the watchdog's timer ends it with kTimedOut. False for
// any other message.
template <class Probe> bool HandleScriptMessage(Probe& probe, UINT message, WPARAM wParam)
{
    if (message == kRunScript) {
        if (probe.script) {
            probe.script(probe);
        }
        PostClose(probe.GetSafeHwnd(), probe.closeBy);
        return true;
    }
    if (message == WM_TIMER && wParam == kWatchdogTimer) {
        probe.EndDialog(static_cast<int>(kTimedOut));
        return true;
    }
    return false;
}
