#pragma once

#include "Settings.h"
#include "WinApp.h"

class CClockApp : public CWinApp {
public:
    CClockApp() = default;
    ~CClockApp() override = default;

    bool InitInstance() override;

    // Read once at start; the panel draws from it for the whole run.
    ClockSettings m_settings;
};
