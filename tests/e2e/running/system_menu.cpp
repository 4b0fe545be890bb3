#include "system_menu.h"

#include <algorithm>

#include "e2e_support.h"
#include "menu_probe.h"

namespace e2e {

namespace {

// A Unix path gets the drive that Wine by default maps to the root: /b/probe.dll becomes
// Z:\b\probe.dll.
std::string ProbePath()
{
    std::string path = TALLIMER_MENU_PROBE;
    if (!path.empty() && path.front() == '/') {
        path.insert(0, "Z:");
    }
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const MenuItem& item)
{
    // std::hex stays in force on a stream, so without std::dec later numbers in the same message
    // would print in hexadecimal.
    return out << "{0x" << std::hex << item.id << std::dec << " \"" << item.text << "\""
               << (item.checked ? " checked" : "") << "}";
}

namespace {

// Every item as the probe read it, with its parent.
std::optional<std::vector<std::pair<LONG, MenuItem>>> ReadFromInside(HWND hwnd)
{
    const DWORD thread = ::GetWindowThreadProcessId(hwnd, nullptr);
    const UINT trigger = ::RegisterWindowMessageW(kMenuProbeTrigger);
    HMODULE probe = ::LoadLibraryA(ProbePath().c_str());
    if (!thread || !trigger || !probe) {
        if (probe) {
            ::FreeLibrary(probe);
        }
        return std::nullopt;
    }
    const auto hookProc = reinterpret_cast<HOOKPROC>(reinterpret_cast<void*>(::GetProcAddress(probe, kMenuProbeHook)));
    HANDLE memory =
        ::CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, sizeof(InsideMenu), kMenuProbeMemory);
    auto* request =
        memory ? static_cast<InsideMenu*>(::MapViewOfFile(memory, FILE_MAP_ALL_ACCESS, 0, 0, sizeof(InsideMenu)))
               : nullptr;
    std::optional<std::vector<std::pair<LONG, MenuItem>>> menu;
    if (hookProc && request) {
        ::ZeroMemory(request, sizeof(InsideMenu));
        request->hwnd = hwnd;
        // The system loads the probe into the program when the hook first runs there.
        if (HHOOK hook = ::SetWindowsHookExW(WH_GETMESSAGE, hookProc, probe, thread)) {
            if (::PostMessageW(hwnd, trigger, 0, 0) &&
                WaitUntil([&] { return ::InterlockedCompareExchange(&request->done, 0, 0) != 0; }, 5000) &&
                request->count >= 0) {
                menu.emplace();
                for (LONG i = 0; i < request->count; ++i) {
                    const InsideMenuItem& item = request->items[i];
                    menu->push_back(
                        {item.parent, MenuItem{item.id, Narrow(item.text), (item.state & MF_CHECKED) != 0}});
                }
            }
            ::UnhookWindowsHookEx(hook);
        }
    }
    if (request) {
        ::UnmapViewOfFile(request);
    }
    if (memory) {
        ::CloseHandle(memory);
    }
    ::FreeLibrary(probe);
    return menu;
}

}  // namespace

std::optional<std::vector<MenuItem>> SystemMenuFromInside(HWND hwnd)
{
    const auto all = ReadFromInside(hwnd);
    if (!all) {
        return std::nullopt;
    }
    std::vector<MenuItem> menu;
    for (const auto& [parent, item] : *all) {
        if (parent < 0) {
            menu.push_back(item);
        }
    }
    return menu;
}

std::optional<std::vector<MenuItem>> PopupMenuFromInside(HWND popup) { return SystemMenuFromInside(popup); }

std::optional<std::vector<MenuItem>> SystemSubmenuFromInside(HWND hwnd, const std::string& text)
{
    const auto all = ReadFromInside(hwnd);
    if (!all) {
        return std::nullopt;
    }
    std::optional<std::vector<MenuItem>> submenu;
    for (size_t i = 0; i < all->size(); ++i) {
        const auto& [parent, item] = (*all)[i];
        if (parent < 0 && item.text == text) {
            submenu.emplace();
        } else if (submenu && parent >= 0 && (*all)[static_cast<size_t>(parent)].second.text == text) {
            submenu->push_back(item);
        }
    }
    return submenu;
}

std::optional<MenuItem> SystemMenuItem(HWND hwnd, UINT id)
{
    const std::optional<std::vector<MenuItem>> menu = SystemMenuFromInside(hwnd);
    if (!menu) {
        return std::nullopt;
    }
    // The first match counts, so an id of 0 gives the first separator.
    const auto item = std::find_if(menu->begin(), menu->end(), [id](const MenuItem& i) { return i.id == id; });
    if (item == menu->end()) {
        return std::nullopt;
    }
    return *item;
}

}  // namespace e2e
