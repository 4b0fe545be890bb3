#pragma once

#include "OwnedHandle.h"
#include "Win32.h"

// Keeps a key press that began elsewhere from reaching the panel. A dialog the panel opened
// closes on the first WM_KEYDOWN of Enter or Escape; while the key stays down its repeats come
// to the panel, whose own Enter and Escape end the program. A repeat (lParam bit 30: the key was
// down before) of either key aimed at the panel is dropped; a fresh press still ends it.
// One per panel, on the panel's thread, from OnInitDialog until the panel goes; it owns its hook,
// so it is not copied.
class CHeldKeyGuard {
public:
    ~CHeldKeyGuard() { Detach(); }

    void Attach(HWND hPanel);
    void Detach();

private:
    static LRESULT CALLBACK GetMessageHook(int nCode, WPARAM wParam, LPARAM lParam);

    COwnedHook m_hook;
};
