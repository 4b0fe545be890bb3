#pragma once

// A window's system menu as the program's own thread reads it. Under Wine a menu handle means
// nothing in another process (GetSystemMenu from the driver gives none), so the driver hooks the
// window's thread with kMenuProbeHook from the menu probe DLL, shares one InsideMenu under
// kMenuProbeMemory and posts the window the kMenuProbeTrigger message; the hook reads the menu
// and sets `done` last. The same plumbing as inside_probe.h, for a read that is no message.

#include <windows.h>

namespace e2e {

struct InsideMenuItem {
    UINT id;     // 0 for a separator
    UINT state;  // GetMenuState by position: MF_CHECKED, MF_SEPARATOR, MF_GRAYED...
    wchar_t text[64];
    LONG parent;  // the index of the submenu's own item it stands in; -1 in the system menu itself
};

struct InsideMenu {
    HWND hwnd;
    LONG count;  // items read, at most kMaxItems; -1 when the window has no system menu
    static constexpr LONG kMaxItems = 64;
    InsideMenuItem items[kMaxItems];
    LONG done;  // set last, once the hook has run
};

inline constexpr wchar_t kMenuProbeMemory[] = L"TallimerE2EMenuProbe";
inline constexpr wchar_t kMenuProbeTrigger[] = L"TallimerE2EMenuProbeTrigger";
// A WH_GETMESSAGE hook procedure.
inline constexpr char kMenuProbeHook[] = "MenuProbeHook";

}  // namespace e2e
