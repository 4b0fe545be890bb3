#pragma once

#include "Settings.h"
#include "WinApp.h"

class CClockApp : public CWinApp {
public:
    CClockApp() = default;
    ~CClockApp() override = default;

    bool InitInstance() override;
    // 0 after a panel was shown and closed or a start handed over; 1 when no panel could be made.
    int ExitInstance() override { return m_nExitCode; }

    // Read once at start; the panel draws from it for the whole run.
    ClockSettings m_settings;

private:
    int m_nExitCode = 0;
};
