#pragma once

#include "Settings.h"
#include "WinApp.h"

class CClockApp : public CWinApp {
public:
    CClockApp() = default;
    ~CClockApp() override = default;

    bool InitInstance() override;

    ClockSettings m_settings;
};
