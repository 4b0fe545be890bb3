#pragma once

#include "Settings.h"
#include "SystemLook.h"
#include "WinApp.h"

class CClockApp : public CWinApp {
public:
    CClockApp() = default;
    ~CClockApp() override = default;

    bool InitInstance() override;
    // 0 after a panel was shown and closed or a start handed over; 1 when no panel could be made.
    int ExitInstance() override { return m_nExitCode; }
    // High contrast turned on or off, the apps' theme or the system's colours changed: the dialog
    // colours and title bars follow. The stored choices are never touched.
    void OnSystemLookChange() override;

    // Read once at start; the panel draws from it for the whole run.
    ClockSettings m_settings;

private:
    int m_nExitCode = 0;
    // The dialog colours and title bars for the scheme read at start under this look.
    void TakeLook(const SystemLook& look);

    SystemLook m_look;
};
