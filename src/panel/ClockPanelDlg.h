#pragma once

#include "AnalogFace.h"
#include "CString.h"
#include "Dialog.h"
#include "RgbTriple.h"

// The panel's one timer.
inline constexpr UINT_PTR TICK_TIMER_ID = 1;

// The clock panel: the program's main window for the whole run.
class CClockPanelDlg : public CDialog {
public:
    explicit CClockPanelDlg(CWnd* pParent = nullptr);

protected:
    bool OnInitDialog() override;
    INT_PTR DialogProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // Brings the whole panel up to date: the face every call, the rows, the UTC line and the title
    // once the minute digits change.
    void UpdateClocks();

    void OnSysCommand(UINT nID, LPARAM lParam);
    void OnPaint();
    HCURSOR OnQueryDragIcon();
    void OnTimer(UINT_PTR nIDEvent);
    void OnToggleTitleBar();
    void RememberPosition();

    CString m_strTime;
    int m_bCaption = 0;

public:
    // A copy of the settings read at start; the application writes them before the modal run and
    // reads the position back after it.
    int m_nPosX = 0;
    int m_nPosY = 0;
    int m_nFace = 0;
    int m_nHands = 0;
    int m_nMode = 0;
    int m_nPosition = 0;
    RgbTriple m_rgbWindow{0, 0, 0};

protected:
    CString m_strMinuteKey;
    CString m_strScratch;
    HICON m_hIcon = nullptr;  // shared resource icon: never destroyed
    CAnalogFace m_face;

private:
    void PlaceWindow(int nFaceWidth);
    void ArmTick();
};
