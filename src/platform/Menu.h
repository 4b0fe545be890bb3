#pragma once

#include "Win32.h"

#include "Utf16.h"

// Borrows a menu handle; the menu belongs to its window.
class CMenu {
public:
    explicit CMenu(HMENU hMenu = nullptr) : m_hMenu(hMenu) {}

    explicit operator bool() const { return m_hMenu != nullptr; }
    // The entry's text is UTF-8; a separator has none.
    bool AppendMenu(UINT nFlags, UINT_PTR nIDNewItem = 0, const char* lpszNewItem = nullptr)
    {
        if (!lpszNewItem) {
            return ::AppendMenuW(m_hMenu, nFlags, nIDNewItem, nullptr) != FALSE;
        }
        return ::AppendMenuW(m_hMenu, nFlags, nIDNewItem, Utf8ToUtf16(lpszNewItem).c_str()) != FALSE;
    }

    // nCheck is MF_CHECKED or MF_UNCHECKED, with MF_BYCOMMAND or MF_BYPOSITION.
    void CheckMenuItem(UINT nIDCheckItem, UINT nCheck) { ::CheckMenuItem(m_hMenu, nIDCheckItem, nCheck); }
    // The item's MF_ flags, or 0xFFFFFFFF when there is no such item.
    UINT GetMenuState(UINT nID, UINT nFlags) const { return ::GetMenuState(m_hMenu, nID, nFlags); }

    HMENU m_hMenu;
};
