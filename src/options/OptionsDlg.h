#pragma once

#include "Dialog.h"

struct OptionButton;

// The options dialog: shows the stored choices and stores each pick the moment it is made.
// Nothing is applied to the running clock, and closing keeps every pick already stored.
class COptionsDlg : public CDialog {
public:
    COptionsDlg();

protected:
    bool OnInitDialog() override;
    INT_PTR DialogProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    void OnOptionClicked(const OptionButton& button);
    void OnClose();
    void ReleaseBanner();
    void MakeRoomForBanner();
    HWND FindBanner() const;

    HICON m_hIcon = nullptr;  // shared resource icon: never destroyed
};
