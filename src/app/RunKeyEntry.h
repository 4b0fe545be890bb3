#pragma once

#include <string>

#include "ClockPanelDlg.h"

// "Start with Windows" over the user's Run key, for the executable that runs now: on writes its
// quoted path, off deletes the value.
class RunKeyEntry final : public StartWithWindows {
public:
    RunKeyEntry();

    bool IsOn() override;
    bool Turn(bool bOn) override;

private:
    std::wstring m_strExePath;
};
