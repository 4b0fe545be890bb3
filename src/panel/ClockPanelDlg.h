#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "AnalogFace.h"
#include "CString.h"
#include "CityChoice.h"
#include "Commands.h"
#include "Dialog.h"
#include "PanelInput.h"
#include "PanelModel.h"
#include "PanelTitle.h"
#include "PanelTray.h"
#include "RowFormats.h"
#include "RowLayout.h"
#include "RowNames.h"
#include "RowTipWindow.h"
#include "Settings.h"
#include "SystemPanelClock.h"
#include "Win32ZoneDatabase.h"

// After the window headers, which it needs.
#include <commctrl.h>

// The panel's tick timer.
inline constexpr UINT_PTR TICK_TIMER_ID = 1;

// Whether the user's log-on starts this program, behind the system menu's "Start with &Windows".
// The application keeps it; the panel shows it and flips it.
class StartWithWindows {
public:
    virtual ~StartWithWindows() = default;
    virtual bool IsOn() = 0;
    // False when the change could not be stored.
    virtual bool Turn(bool bOn) = 0;
};

// The clock panel: the program's main window for the whole run.
class CClockPanelDlg : public CDialog, private PanelInputSink, private CommandTarget, private TrayPanel {
public:
    // settings are those read at start and never change during the run; the options dialog reads
    // and writes through store. Both outlive the panel.
    CClockPanelDlg(const ClockSettings& settings, SettingsStore& store);

    // Its own loop: the keys, the wheel and the clicks meant for the time shift are seen before
    // the dialog manager's, at no cost to the other messages.
    INT_PTR DoModal() override { return DoModalOwnLoop(); }

    // The panel's last place on the screen, as the exit stores it: its restored place even when
    // it was closed minimised.
    PixelPoint LastPlace() const { return m_place; }

    // Before DoModal. Without it the system menu has no "Start with &Windows"; it outlives the panel.
    void SetStartWithWindows(StartWithWindows* pStart) { m_pStartWithWindows = pStart; }
    // Before DoModal: the name of the window property by which a second start finds this panel.
    void SetInstanceMark(std::wstring strMark) { m_strInstanceMark = std::move(strMark); }
    // Before DoModal: the clock the panel reads, once a tick; the system's without it. It
    // outlives the panel.
    void SetClock(PanelClock& clock) { m_pClock = &clock; }

protected:
    bool OnInitDialog() override;
    bool PreTranslateMessage(const MSG& msg) override { return m_input.Filter(msg); }
    MessageResult OnMessage(const WindowMessage& msg) override;
    bool OnCommand(int nID, int nCode) override;
    void OnLookChanged() override;
    // The hidden "exit" button and Escape end the panel as a close does.
    void OnOK() override { EndPanel(IDOK); }
    void OnCancel() override { EndPanel(IDCANCEL); }

    // Shows one tick: the "OS time:" line and the face every call, the rows, the UTC line and the
    // title when the model says they are due.
    void ShowTick(const TickView& tick);
    // The face at the given HH:MM:SS text.
    void ShowTime(const CString& strTime);
    // The rows, the UTC line and the title at now, only what changed since they were last shown.
    void UpdateRows(std::chrono::sys_seconds now);
    // The shift changed: face, rows and title at once for the instant now shown.
    void ShowShift();
    // The clock read once, for an event that is not a tick (a copy, a tip).
    std::chrono::sys_seconds ReadNow() const;
    // The rows at the shown instant on the clipboard, as the cli prints them.
    void CopyTimes() override;
    // The tooltip text of row nRow at the shown instant.
    std::string RowTipText(size_t nRow);
    // TTN_GETDISPINFOW: the text of the row whose field the tip stands over.
    bool OnRowTipText(NMTTDISPINFOW& info);
    // Rows made or destroyed to match the model's, the panel's height and place after them.
    void FitRowsToCount();
    // The rows' cities from now on: names, times and weekdays change at once.
    void ApplyCities(const CityChoices& cities);
    // Each row's name, and its fields' names, for the rows as they now are.
    void ShowCityNames();
    // The system's clock or zone changed: everything again at once, the tick aligned anew.
    void OnTimeChange();
    // The session ends and the process with it: what a normal exit stores, stored now.
    void OnEndSession();
    // The display's size or layout changed.
    void OnDisplayChange();
    // The panel now stands on a monitor of another DPI (WM_DPICHANGED): the suggested rectangle,
    // the face laid out again and drawn for that DPI, the corner again.
    void OnDpiChanged(int nDpi, const RECT& rcSuggested);

    // Each handler returns false for the dialog manager's default processing.
    bool OnSysCommand(UINT nID);
    bool OnPaint();
    HCURSOR OnQueryDragIcon();
    bool OnTimer(UINT_PTR nIDEvent);
    // A menu is about to open; bSystemMenu for the panel's system menu.
    bool OnInitMenuPopup(bool bSystemMenu);
    void OnDestroy();
    void OnToggleTitleBar();
    void RememberPosition();
    // What the command table's states are read from.
    CommandFacts MenuFacts() override;
    const std::vector<RowView>& ShownRows() const override { return m_shown.rows; }
    // The marks and states of the system menu's own entries from the facts.
    void ShowCommandStates();
    // Keeps the panel above other windows, or not, as m_bTopmost says.
    void ApplyTopmost();
    // The rows' format from now on (a FORMAT_ code): stored, the fields laid out for its texts,
    // the rows and the title written in it at once.
    void ChooseFormat(int nFormat) override;
    // The panel's words from now on in the language of the submenu's item: stored, then the
    // menu, the title and the tips in it at once.
    void ChooseLanguageItem(int nItem) override;
    // The rows' weekdays and built-in names in the language the texts come in.
    void TakeTextLanguage();
    // The fields laid out again for the format's texts, the face and the panel's place after them.
    void LayOutRows();
    // The format the fields are laid out for, with room for the band's mark while the hours show.
    const RowFormat& LayoutFormat() { return m_formats.ForLayout(m_hWnd, m_model.ShowsWorkingHours()); }
    // The user's language or region changed: the locale's format writes other texts.
    void OnSettingChange(const wchar_t* pszArea);
    // "Show working hours" flipped: stored, the fields laid out for it and the rows shown with it.
    void ToggleWorkingHours() override;
    // The shown instant to the next hour that suits every row, or the title says there is none.
    void GoToNextCommonHour() override;

    CString m_strTime;  // the face's HH:MM:SS
    int m_bCaption = 0;
    int m_nLanguage = 0;  // the stored `language`: 0 as Windows, else a LANGID the program has

    const ClockSettings& m_settings;
    SettingsStore& m_store;
    PixelPoint m_place;

    // The zone database the rows' chosen zones are read from (each zone's rules once a year,
    // kept), and the rows with the shown instant over it.
    Win32ZoneDatabase m_zones;
    PanelModel m_model{m_zones, m_zones};
    SystemPanelClock m_systemClock;
    PanelClock* m_pClock = &m_systemClock;
    PanelView m_shown;  // what the rows, the UTC line and the title show now
    CRowNames m_names;
    CPanelTitle m_title;

    HICON m_hIcon = nullptr;  // shared resource icon: never destroyed
    CAnalogFace m_face;
    StartWithWindows* m_pStartWithWindows = nullptr;
    std::wstring m_strInstanceMark;
    bool m_bEnding = false;
    bool m_bTopmost = false;  // "Always on top", stored as topmost
    CPanelTray m_tray;

    CPanelInput m_input;
    CRowTips m_tips;        // made at the first mouse move over the panel
    std::wstring m_strTip;  // the text a tip shows, kept while it shows

    // How the rows write times and weekdays; chosen in the system menu, stored at once.
    CRowFormats m_formats;
    RowFieldBoxes m_templateBoxes;  // the rows as the template laid them out
    int m_nRowGrowth = 0;           // what the rows grew beyond the template, in pixels

private:
    bool OnShiftKey(ShiftKey key, bool bCtrl) override;
    void OnShiftWheel(int nDelta, bool bCtrl) override;
    void OnCopyKey() override { CopyTimes(); }
    void OnNextCommonKey() override { GoToNextCommonHour(); }
    void OnPanelClick() override;
    void OnMouseMove(const MSG& msg) override;

    void OpenOptions() override;
    void OpenCities() override;
    void ToggleTopmost() override;
    void ToggleStartWithWindows() override;
    void ToggleTray() override;

    // After a display change: a corner again by the same rule, a custom place kept unless lost.
    void PlaceAgain();
    // Every close: ends whatever loop runs inside the panel's messages, then the panel's own, so
    // that the program stores its place and exits.
    void EndPanel(int nResult);
    // The face area's rectangle in client coordinates: where the face window lies.
    RECT FaceArea() const;
    // At each tick, ms after its second began: the timer set again only when the tick drifted
    // from its place in the second.
    void ArmTick(unsigned ms);
    unsigned m_nTickPeriod = 0;  // the tick timer's period as last set, ms
};
