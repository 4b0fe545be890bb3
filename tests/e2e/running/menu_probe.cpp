// A DLL whose hook the driver sets on tallimer.exe's user-interface thread, to read a window's
// system menu, or an open popup menu, from inside the program.
#include "menu_probe.h"

namespace {

// The menu's items, each submenu's right after its own item (one level: the system menu's).
void ReadItems(e2e::InsideMenu& request, HMENU menu, LONG parent)
{
    const int count = menu ? ::GetMenuItemCount(menu) : 0;
    for (int i = 0; i < count && request.count < e2e::InsideMenu::kMaxItems; ++i) {
        const LONG at = request.count++;
        e2e::InsideMenuItem& item = request.items[at];
        const UINT id = ::GetMenuItemID(menu, i);
        item.id = id == static_cast<UINT>(-1) ? 0 : id;
        item.state = ::GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION);
        item.parent = parent;
        item.text[0] = L'\0';
        ::GetMenuStringW(menu, static_cast<UINT>(i), item.text, static_cast<int>(sizeof(item.text) / sizeof(wchar_t)),
                         MF_BYPOSITION);
        if (parent < 0) {
            if (HMENU submenu = ::GetSubMenu(menu, i)) {
                ReadItems(request, submenu, at);
            }
        }
    }
}

void ReadMenu()
{
    HANDLE memory = ::OpenFileMappingW(FILE_MAP_ALL_ACCESS, FALSE, e2e::kMenuProbeMemory);
    if (!memory) {
        return;
    }
    if (auto* request = static_cast<e2e::InsideMenu*>(
            ::MapViewOfFile(memory, FILE_MAP_ALL_ACCESS, 0, 0, sizeof(e2e::InsideMenu)))) {
        // A menu's own window (a popup menu open now) gives its menu; any other window its system menu.
        wchar_t className[16] = L"";
        ::GetClassNameW(request->hwnd, className, 16);
        HMENU menu = lstrcmpW(className, L"#32768") == 0
                         ? reinterpret_cast<HMENU>(::SendMessageW(request->hwnd, MN_GETHMENU, 0, 0))
                         : ::GetSystemMenu(request->hwnd, FALSE);
        request->count = menu ? 0 : -1;
        ReadItems(*request, menu, -1);
        ::InterlockedExchange(&request->done, 1);
        ::UnmapViewOfFile(request);
    }
    ::CloseHandle(memory);
}

}  // namespace

extern "C" __declspec(dllexport) LRESULT CALLBACK MenuProbeHook(int code, WPARAM wParam, LPARAM lParam)
{
    // The same string registers as the same number in every process, so this matches what the
    // driver posts. Zero means that registering failed.
    static const UINT trigger = ::RegisterWindowMessageW(e2e::kMenuProbeTrigger);
    auto* message = reinterpret_cast<MSG*>(lParam);
    // A peek that leaves the message in the queue also runs the hook; waiting for PM_REMOVE
    // answers each trigger once.
    if (code == HC_ACTION && wParam == PM_REMOVE && message && trigger && message->message == trigger) {
        // The program itself never sees the trigger.
        message->message = WM_NULL;
        ReadMenu();
    }
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}
