#include "ClockApp.h"

#include "ClockPanelDlg.h"
#include "ProfileStore.h"
#include "RunKeyEntry.h"
#include "RuntimeZone.h"
#include "SingleInstance.h"

CClockApp theApp;

namespace {

// How long a second start looks for the first one's panel: the first takes the lock before it
// reads its settings and opens the panel.
constexpr int kFindPanelMs = 5000;

}  // namespace

bool CClockApp::InitInstance()
{
    // One panel per user and program name: a second start hands over to the running panel, before
    // it reads anything that the running one could store meanwhile.
    const InstanceNames names = InstanceNamesOfThisRun();
    const CInstanceLock lock(names.strLock);
    if (lock.HeldElsewhere()) {
        BringMarkedPanelToFront(names.strMark, kFindPanelMs);
        return false;
    }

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
    dlg.SetInstanceMark(names.strMark);
    m_pMainWnd = &dlg;
    dlg.DoModal();
    const PixelPoint place = dlg.LastPlace();
    StorePositionAtExit(store, m_settings, place.x, place.y);
    m_pMainWnd = nullptr;
    return false;
}
