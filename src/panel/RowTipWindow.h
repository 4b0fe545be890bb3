#pragma once

#include "Win32.h"

#include <span>

// The tooltip over the panel's row fields. Each field is a tool whose text the panel gives when
// the tip is about to show (TTN_GETDISPINFOW to the panel, idFrom the field), so the text
// follows the shown instant and costs nothing while no one hovers.
class CRowTips {
public:
    CRowTips() = default;
    // The tooltip is the panel's owned window: the system destroys it with the panel.
    CRowTips(const CRowTips&) = delete;
    CRowTips& operator=(const CRowTips&) = delete;

    bool Create(HWND hPanel);
    // Each field a tool of the tip, its text asked of the panel.
    void Track(std::span<const HWND> fields) const;
    bool IsCreated() const { return m_hTip != nullptr; }
    // Hands it a mouse message it has not seen: the one that led to its creation.
    void Relay(const MSG& msg) const;
    // The shown instant moved: a tip on the screen asks for its text again.
    void Refresh() const;

private:
    HWND m_hTip = nullptr;
    HWND m_hPanel = nullptr;
};
