#pragma once

#include "Dialog.h"

class SettingsStore;
struct OptionButton;

// The options dialog: shows the stored choices and stores each pick the moment it is made.
// Nothing is applied to the running clock, and closing keeps every pick already stored.
class COptionsDlg : public CDialog {
public:
    // Reads and writes the choices through store, which outlives the dialog.
    explicit COptionsDlg(SettingsStore& store);

protected:
    bool OnInitDialog() override;
    INT_PTR DialogProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool OnCommand(int nID, int nCode) override;

    void OnOptionClicked(const OptionButton& button);
    void ReleaseBanner();
    void ScaleBanner();
    void MakeRoomForBanner();
    HWND FindBanner() const;

    SettingsStore& m_store;
};
