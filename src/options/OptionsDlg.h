#pragma once

#include <optional>

#include "Dialog.h"
#include "Monitors.h"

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
    MessageResult OnMessage(const WindowMessage& msg) override;
    bool OnCommand(int nID, int nCode) override;
    void OnLookChanged() override;

    void OnOptionClicked(const OptionButton& button);
    // The columns as wide as their texts, the dialog as wide as they need within the work area.
    void FitColumnsInto();
    // The monitor of the panel, which owns the dialog; else the dialog's own.
    std::optional<Monitor> PanelMonitor() const;
    void ReleaseBanner();
    // The banner at its size for this DPI and work area (see BannerFit.h), the controls under it
    // moved to match, and the dialog centred on the panel's monitor inside its work area.
    void FitBannerAndPlace();
    void FitBanner(HWND banner, int workWidth, int workHeight);
    // A dialog still wider than the work area: its controls brought closer to fit its width.
    void SqueezeInto(HWND banner, int workWidth);
    HWND FindBanner() const;
    // Names for screen readers: each button its text and its group's label, the banner what it shows.
    void NameControls();
    // In high contrast the picture, whose colours no theme can change, is hidden.
    void ShowBannerForLook();

    SettingsStore& m_store;
};
