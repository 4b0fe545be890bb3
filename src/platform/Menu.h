#pragma once

#include "Win32.h"

// Borrows a menu handle; the menu belongs to its window.
class CMenu {
public:
    explicit CMenu(HMENU hMenu = nullptr) : m_hMenu(hMenu) {}

    explicit operator bool() const { return m_hMenu != nullptr; }
    bool AppendMenu(UINT nFlags, UINT_PTR nIDNewItem = 0, const char* lpszNewItem = nullptr)
    {
        return ::AppendMenuA(m_hMenu, nFlags, nIDNewItem, lpszNewItem) != FALSE;
    }

    HMENU m_hMenu;
};
