#pragma once

// The panel's system menu read from inside the program (see menu_probe.h).

#include <windows.h>

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace e2e {

struct MenuItem {
    UINT id = 0;       // 0 for a separator
    std::string text;  // UTF-8, with its '&'
    bool checked = false;
    bool operator==(const MenuItem&) const = default;
};
std::ostream& operator<<(std::ostream& out, const MenuItem& item);

// The window's system menu as its thread sees it now; nothing when the probe could not read it.
std::optional<std::vector<MenuItem>> SystemMenuFromInside(HWND hwnd);

// The items of the system menu's submenu whose own item reads text; nothing when there is none.
std::optional<std::vector<MenuItem>> SystemSubmenuFromInside(HWND hwnd, const std::string& text);

// The menu of an open popup menu's window (class "#32768") as its thread sees it now, submenus'
// items left out; nothing when the probe could not read it.
std::optional<std::vector<MenuItem>> PopupMenuFromInside(HWND popup);

// The item with this command id, or nothing when the menu has none or could not be read.
std::optional<MenuItem> SystemMenuItem(HWND hwnd, UINT id);

}  // namespace e2e
