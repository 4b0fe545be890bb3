/*
 * Each override appends one string to a shared list instead of acting, so a test can compare the
 * list with the exact calls it expects, including their order and any repeats.
 */
#pragma once

// A command target that records what each handler asked of the panel, for the command table's tests.

#include <string>
#include <vector>

#include "Commands.h"

class RecordingTarget final : public CommandTarget {
public:
    // Oldest call first. Nothing here empties it, so calls add up for as long as one target is
    // reused.
    std::vector<std::string> calls;
    void ChooseFormat(int nFormat) override { calls.push_back("format " + std::to_string(nFormat)); }
    void OpenOptions() override { calls.push_back("options"); }
    void OpenCities() override { calls.push_back("cities"); }
    void CopyTimes() override { calls.push_back("copy"); }
    void ToggleTopmost() override { calls.push_back("topmost"); }
    void ToggleStartWithWindows() override { calls.push_back("start"); }
    void ToggleTray() override { calls.push_back("tray"); }
    // The argument follows one space in decimal: item 2 is recorded as "language 2".
    void ChooseLanguageItem(int nItem) override { calls.push_back("language " + std::to_string(nItem)); }
    void ToggleWorkingHours() override { calls.push_back("hours"); }
    void GoToNextCommonHour() override { calls.push_back("next common"); }
};
