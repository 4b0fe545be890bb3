#pragma once

#include "PanelClock.h"

// The system's clock as the C runtime's time() and _strtime read it.
class SystemPanelClock final : public PanelClock {
public:
    std::chrono::sys_time<std::chrono::milliseconds> Now() override;
};
