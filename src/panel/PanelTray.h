#pragma once

#include <vector>

#include "Commands.h"
#include "PanelView.h"
#include "Settings.h"
#include "TrayIcon.h"

// What the notification-area icon sends the panel.
inline constexpr UINT WM_TRAY_EVENT = WM_APP + 1;
// Once at start with the icon on: the icon is added after the panel's first paint (a timer comes
// after every paint due), so the shell's work does not hold the panel up.
inline constexpr UINT_PTR TRAY_TIMER_ID = 2;

// What the icon asks of its panel: the menu's marks and the rows its tip tells of.
class TrayPanel {
public:
    virtual ~TrayPanel() = default;
    virtual CommandFacts MenuFacts() = 0;
    virtual const std::vector<RowView>& ShownRows() const = 0;
};

// The panel's icon in the notification area, stored as tray: shown or not, its clicks, its menu,
// and the panel hidden at it in place of minimising.
class CPanelTray {
public:
    // At the panel's start, before its menu is made: the stored choice read.
    void Attach(HWND hPanel, TrayPanel& panel, SettingsStore& store);
    // Once the panel shows its first tick: the icon due after the first paint.
    void Start();
    bool IsWanted() const { return m_bWanted; }
    // Flipped from a menu: stored, the icon shown or removed at once.
    void Toggle();
    // The panel goes to the icon in place of minimising, while the notification area shows it.
    bool HidesPanel() const { return m_icon.IsShown(); }
    // The rows changed: the tip tells of them.
    void ShowRows(const std::vector<RowView>& rows);
    void SetDpi(int nDpi) { m_icon.SetDpi(nDpi); }
    void Hide() { m_icon.Hide(); }

    // The messages meant for the icon; each true when it was one.
    bool OnTimer(UINT_PTR nIDEvent);
    bool OnMessage(const WindowMessage& msg);

private:
    // Shows the icon, or removes it, as m_bWanted says; without it the panel is shown.
    void Apply();
    // A click on the icon: the left button shows or hides the panel, the right one opens the menu.
    void OnEvent(const TrayEventArgs& event);
    void ShowOrHidePanel();
    // The icon's menu at the cursor; its pick goes to the panel as a WM_SYSCOMMAND.
    void OpenMenu();

    HWND m_hPanel = nullptr;
    TrayPanel* m_pPanel = nullptr;
    SettingsStore* m_pStore = nullptr;
    bool m_bWanted = false;
    CTrayIcon m_icon;
};
