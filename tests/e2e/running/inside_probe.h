#pragma once

// One message that the probe sends from the program's own user-interface thread. Wine cannot
// carry the messages that answer with a handle (WM_GETICON, WM_QUERYDRAGICON, WM_GETFONT) from
// one process to another; sent by the thread that owns the window, they are a plain call.
//
// The driver shares one InsideMessage under kProbeMemory, hooks the window's thread with
// kProbeHook from the probe DLL, and posts it the kProbeTrigger message. The hook, run by that
// thread as it takes the message from its queue, sends the message and fills in the answer.

#include <windows.h>

namespace e2e {

struct InsideMessage {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    LRESULT result;
    BOOL answered;  // the window answered in time
    LONG done;      // set last, once the hook has run
    // Set: no message is sent; the texts of hwnd's system menu come back in menuText instead,
    // one item a line, a separator as an empty line (menus are the process's own under Wine).
    BOOL readSystemMenu;
    wchar_t menuText[1024];
};

inline constexpr wchar_t kProbeMemory[] = L"TallimerE2EInsideProbe";
inline constexpr wchar_t kProbeTrigger[] = L"TallimerE2EInsideProbeTrigger";
// A WH_GETMESSAGE hook procedure.
inline constexpr char kProbeHook[] = "ProbeHook";

}  // namespace e2e
