#pragma once

#include "Win32.h"

#include "TimeShift.h"

// What the panel does with the user's keys, wheel and mouse, wherever in it they land.
class PanelInputSink {
public:
    virtual ~PanelInputSink() = default;
    // False leaves the key to the dialog manager (Escape at now ends the program, as ever).
    virtual bool OnShiftKey(ShiftKey key, bool bCtrl) = 0;
    virtual void OnShiftWheel(int nDelta, bool bCtrl) = 0;
    virtual void OnCopyKey() = 0;
    // F3, the key of "Next common working hour" (Windows' "find next").
    virtual void OnNextCommonKey() = 0;
    // A press of the left button on the panel or one of its fields; it goes on to the window.
    virtual void OnPanelClick() = 0;
    // A mouse move over the panel or one of its fields; the first is the time to make what only a
    // mouse needs (the tooltips).
    virtual void OnMouseMove(const MSG& msg) = 0;
};

// Sees the panel's input before the dialog manager turns arrows into focus moves and Escape into
// IDCANCEL, whichever of the panel's windows has the focus: the panel's own message loop hands it
// each message first.
class CPanelInput {
public:
    void Start(HWND hPanel, PanelInputSink& sink)
    {
        m_hPanel = hPanel;
        m_pSink = &sink;
    }
    void Stop() { m_pSink = nullptr; }

    // True when the message was the panel's and is done with.
    bool Filter(const MSG& msg);

private:
    HWND m_hPanel = nullptr;
    PanelInputSink* m_pSink = nullptr;
};
