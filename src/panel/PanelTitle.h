#pragma once

#include <string>

#include "Win32.h"

// The one that ends a message in the title.
inline constexpr UINT_PTR TITLE_MESSAGE_TIMER_ID = 3;
inline constexpr UINT TITLE_MESSAGE_MS = 3000;

// The panel's title: the time as the rows show it, or for a moment a message in its place.
class CPanelTitle {
public:
    void Attach(HWND hPanel) { m_hPanel = hPanel; }
    // The title for the shown instant; while a message shows, it comes when the message ends.
    void Show(const std::string& title);
    // A message instead of the time, for TITLE_MESSAGE_MS.
    void ShowMessage(const std::string& text);
    // True when it was the message's timer: the time is back.
    bool OnTimer(UINT_PTR nIDEvent);

private:
    HWND m_hPanel = nullptr;
    std::string m_strTitle;
    bool m_bMessage = false;  // the title says something else for a moment
};
