#include "ClockApp.h"

#include "ClockPanelDlg.h"

namespace {

// The settings store of the application object: its registry profile and its dialog colours.
class AppSettingsStore final : public SettingsStore {
public:
    explicit AppSettingsStore(CWinApp& app) : m_app(app) {}
    int ReadInt(const char* section, const char* key, int nDefault) override
    {
        return m_app.GetProfileInt(section, key, nDefault);
    }
    bool WriteInt(const char* section, const char* key, int nValue) override
    {
        return m_app.WriteProfileInt(section, key, nValue);
    }
    void SetDialogColours(std::uint32_t background, std::uint32_t text) override
    {
        m_app.SetDialogBkColor(background, text);
    }

private:
    CWinApp& m_app;
};

}  // namespace

CClockApp theApp;

bool CClockApp::InitInstance()
{
    AfxEnableControlContainer();
    Enable3dControls();
    SetRegistryKey(kVendorKey);

    AppSettingsStore store(*this);
    ReadScheme(store, m_settings);
    ReadChoices(store, m_settings);

    CClockPanelDlg dlg;
    ReadPosition(store, m_settings);
    dlg.m_nPosX = m_settings.nPosX;
    dlg.m_nPosY = m_settings.nPosY;
    dlg.m_nFace = m_settings.nFace;
    dlg.m_nHands = m_settings.nHands;
    dlg.m_nMode = m_settings.nMode;
    dlg.m_nPosition = m_settings.nPosition;
    dlg.m_rgbWindow = m_settings.rgbWindow;

    m_pMainWnd = &dlg;
    dlg.DoModal();
    // The code read at start decides, whatever the options dialog stored meanwhile.
    StorePositionAtExit(store, m_settings.nPosition, dlg.m_nPosX, dlg.m_nPosY);
    m_pMainWnd = nullptr;
    return false;
}
