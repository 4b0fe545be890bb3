#include "PanelTray.h"

#include "Dpi.h"
#include "PanelMenu.h"
#include "TrayTip.h"

void CPanelTray::Attach(HWND hPanel, TrayPanel& panel, SettingsStore& store)
{
    m_hPanel = hPanel;
    m_pPanel = &panel;
    m_pStore = &store;
    m_bWanted = ReadTray(store);
}

void CPanelTray::Start()
{
    if (m_bWanted) {
        ::SetTimer(m_hPanel, TRAY_TIMER_ID, USER_TIMER_MINIMUM, nullptr);
    }
}

void CPanelTray::Toggle()
{
    m_bWanted = !m_bWanted;
    StoreTray(*m_pStore, m_bWanted);
    Apply();
}

void CPanelTray::ShowRows(const std::vector<RowView>& rows)
{
    if (m_icon.IsOn()) {
        m_icon.SetTip(TrayTipText(rows));
    }
}

bool CPanelTray::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != TRAY_TIMER_ID) {
        return false;
    }
    ::KillTimer(m_hPanel, TRAY_TIMER_ID);
    Apply();
    return true;
}

bool CPanelTray::OnMessage(const WindowMessage& msg)
{
    if (msg.message == WM_TRAY_EVENT) {
        OnEvent(DecodeTrayEvent(msg));
        return true;
    }
    // Explorer started again: its notification area knows nothing of the icon.
    if (m_icon.IsOn() && msg.message == CTrayIcon::TaskbarCreatedMessage()) {
        m_icon.ShowAgain();
        return true;
    }
    return false;
}

void CPanelTray::Apply()
{
    if (m_bWanted && !m_icon.IsOn()) {
        m_icon.Show(m_hPanel, WM_TRAY_EVENT, WindowDpi(m_hPanel), TrayTipText(m_pPanel->ShownRows()));
        return;
    }
    if (!m_bWanted && m_icon.IsOn()) {
        m_icon.Hide();
        // Turned off from the icon's menu while the panel was at the icon: it would be lost.
        if (!::IsWindowVisible(m_hPanel)) {
            ::ShowWindow(m_hPanel, ::IsIconic(m_hPanel) ? SW_RESTORE : SW_SHOW);
        }
    }
}

void CPanelTray::OnEvent(const TrayEventArgs& event)
{
    if (event.nMouseMessage != WM_LBUTTONUP && event.nMouseMessage != WM_RBUTTONUP &&
        event.nMouseMessage != WM_CONTEXTMENU) {
        return;
    }
    // A dialog of the panel's is open (options, Cities, a message box): it is what takes the input,
    // as with the system menu out of reach; a second one, or the panel hidden under it, would not do.
    if (!::IsWindowEnabled(m_hPanel)) {
        ::SetForegroundWindow(::GetLastActivePopup(m_hPanel));
        return;
    }
    switch (event.nMouseMessage) {
    case WM_LBUTTONUP:
        ShowOrHidePanel();
        break;
    case WM_RBUTTONUP:
    case WM_CONTEXTMENU:
        OpenMenu();
        break;
    default:
        break;
    }
}

void CPanelTray::ShowOrHidePanel()
{
    const bool bIconic = ::IsIconic(m_hPanel) != FALSE;
    if (::IsWindowVisible(m_hPanel) && !bIconic) {
        ::ShowWindow(m_hPanel, SW_HIDE);
        return;
    }
    ::ShowWindow(m_hPanel, bIconic ? SW_RESTORE : SW_SHOW);
    ::SetForegroundWindow(m_hPanel);
}

void CPanelTray::OpenMenu()
{
    const CommandFacts facts = m_pPanel->MenuFacts();
    HMENU hMenu = MakeTrayMenu(facts);
    if (!hMenu) {
        return;
    }
    // The system menu's marks as this one's: a handler may read what the user saw there.
    ShowCommandStates(::GetSystemMenu(m_hPanel, FALSE), facts);
    POINT pt{};
    ::GetCursorPos(&pt);
    // Without the foreground the menu would stay open after a click elsewhere.
    ::SetForegroundWindow(m_hPanel);
    const UINT nCommand = static_cast<UINT>(
        ::TrackPopupMenu(hMenu, TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON, pt.x, pt.y, 0, m_hPanel, nullptr));
    ::DestroyMenu(hMenu);
    ::PostMessageW(m_hPanel, WM_NULL, 0, 0);
    if (nCommand != 0) {
        ::SendMessageW(m_hPanel, WM_SYSCOMMAND, nCommand, 0);
    }
}
