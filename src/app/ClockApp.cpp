#include "ClockApp.h"

#include "ClockPanelDlg.h"
#include "ProfileStore.h"
#include "RunKeyEntry.h"
#include "RuntimeZone.h"

CClockApp theApp;

bool CClockApp::InitInstance()
{
    // Before anything reads local time: the title and the face must read the same zone.
    ResetRuntimeZone();

    AfxEnableControlContainer();
    Enable3dControls();
    SetRegistryKey(kVendorKey);

    ProfileStore store(*this);
    m_settings = ReadClockSettings(store);
    if (const auto colours = SchemeColoursFor(m_settings.nScheme)) {
        SetDialogBkColor(colours->background, colours->text);
    }

    RunKeyEntry startWithWindows;
    CClockPanelDlg dlg(m_settings, store);
    dlg.SetStartWithWindows(&startWithWindows);
    m_pMainWnd = &dlg;
    dlg.DoModal();
    const ScreenPoint place = dlg.LastPlace();
    StorePositionAtExit(store, m_settings, place.x, place.y);
    m_pMainWnd = nullptr;
    return false;
}
