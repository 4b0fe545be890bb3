#pragma once

#include "Win32.h"

#include <span>
#include <vector>

#include "RowTipTrack.h"

// The tooltip over the panel's row fields. Each field is a tool whose text the panel gives when
// the tip is about to show (TTN_GETDISPINFOW to the panel, idFrom the field), so the text
// follows the shown instant and costs nothing while no one hovers. The tip is a tracking one,
// shown and hidden here (RowTipTrack decides when): it costs nothing while the pointer rests.
class CRowTips {
public:
    CRowTips() = default;
    // The tooltip is the panel's owned window: the system destroys it with the panel.
    CRowTips(const CRowTips&) = delete;
    CRowTips& operator=(const CRowTips&) = delete;

    bool Create(HWND hPanel, std::span<const HWND> fields);
    // Fields made after the tip: rows added at run time.
    void Track(std::span<const HWND> fields);
    bool IsCreated() const { return m_hTip != nullptr; }
    // A mouse move over one of the panel's windows.
    void OnMouseMove(const MSG& msg);
    // A press of a button on the panel.
    void OnClick();
    // The panel's tick: a pointer that left the panel sends it nothing, so the tick looks.
    void OnTick();
    // What the rows show changed (the instant, the minute, the format, the rows): a tip on the
    // screen asks for its text again.
    void Refresh();

private:
    static void CALLBACK OnTimer(HWND hWnd, UINT uMsg, UINT_PTR nIDEvent, DWORD dwTime);
    void Apply(const RowTipTrack::Action& action);
    void Show(int nTool);
    void SendTrack(UINT nMessage, WPARAM wParam, int nTool) const;
    bool PointerOver(int nTool) const;
    UINT_PTR TimerId() const { return reinterpret_cast<UINT_PTR>(this); }

    enum class Pending { None, Delay, Pop };

    HWND m_hTip = nullptr;
    HWND m_hPanel = nullptr;
    std::vector<HWND> m_fields;
    RowTipTrack m_track;
    Pending m_pending = Pending::None;
    int m_nShown = RowTipTrack::kNoTool;
    LPARAM m_tipAt = 0;  // the screen point the shown tip stands at, as TTM_TRACKPOSITION takes it
    DWORD m_lastMove = 0xFFFFFFFF;  // the screen point of the last mouse move (GetMessagePos's form)
    int m_nTicksShown = 0;          // ticks since the tip showed
};
