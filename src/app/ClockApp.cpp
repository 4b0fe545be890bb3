#include "ClockApp.h"

#include <cstdio>

#include "ClockPanelDlg.h"
#include "ExePath.h"
#include "RunKeyEntry.h"
#include "RuntimeZone.h"
#include "SettingsFile.h"
#include "SingleInstance.h"
#include "TextLanguage.h"
#include "Utf16.h"
#include "Win32SystemLook.h"
#include "resource.h"

CClockApp theApp;

namespace {

// How long a second start waits for the running panel to answer or for its run to end: the first
// takes the lock before it reads its settings and opens the panel, and a closing one keeps it until
// it has stored its place. A run that does neither for this long is taken for hung.
constexpr int kHandOverMs = 10000;

// The system's own words for an error, on one line ("Invalid window handle."), in UTF-8.
std::string ErrorText(DWORD error)
{
    wchar_t* text = nullptr;
    const DWORD length =
        ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                         nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::string words = length ? Utf16ToUtf8(Utf16View(text, length)) : std::string();
    ::LocalFree(text);
    for (char& c : words) {
        if (c == '\r' || c == '\n') {
            c = ' ';
        }
    }
    while (!words.empty() && words.back() == ' ') {
        words.pop_back();
    }
    return words.empty() ? "error " + std::to_string(error) : words + " (error " + std::to_string(error) + ")";
}

// Said once, at the first store the settings file does not take, over whatever window is active;
// never while Windows ends the session, which a message box would hold up.
void SayFileNotWritten(const std::wstring& settingsFile)
{
    if (::GetSystemMetrics(SM_SHUTTINGDOWN)) {
        return;
    }
    Utf16String text = Utf8ToUtf16(AfxLoadString(IDS_SETTINGS_NOT_STORED).str());
    if (const size_t at = text.find(L"%1"); at != Utf16String::npos) {
        text.replace(at, 2, settingsFile);
    }
    const Utf16String caption = Utf8ToUtf16(AfxLoadString(IDS_APP_TITLE).str());
    ::MessageBoxW(::GetActiveWindow(), text.c_str(), caption.c_str(), MB_OK | MB_ICONWARNING);
}

}  // namespace

void CClockApp::TakeLook(const SystemLook& look)
{
    m_look = look;
    if (const auto colours = DialogColoursFor(m_settings.nScheme, look)) {
        SetDialogBkColor(colours->background, colours->text);
    } else {
        ClearDialogBkColor();
    }
    SetDarkTitleBars(WantsDarkTitleBar(m_settings.nScheme, look));
}

void CClockApp::OnSystemLookChange()
{
    const SystemLook look = ReadSystemLook();
    if (look != m_look) {
        TakeLook(look);
        NoteLookChanged();
    }
}

bool CClockApp::InitInstance()
{
    // One panel per user and program name: a second start hands over to the running panel, before
    // it reads anything that the running one could store meanwhile.
    const InstanceNames names = InstanceNamesOfThisRun();
    CInstanceLock lock(names.strLock);
    if (!lock.Take(0)) {
        const StartTurn turn = HandOverOrTakeLock(lock, names.strMark, kHandOverMs);
        if (turn == StartTurn::HandedOver) {
            return false;
        }
        if (turn == StartTurn::TimedOut) {
            // A clock on the screen matters more than one per user: the hung one cannot show it.
            std::fputs("Tallimer: the running clock does not answer; this one opens its own panel.\n", stderr);
            std::fflush(stderr);
        }
    }

    // Before anything reads local time: the title and the face must read the same zone.
    ResetRuntimeZone();

    AfxEnableControlContainer();
    Enable3dControls();
    SetRegistryKey(kVendorKey);

    // Portable when the file beside the exe is there: named after the exe, as the registry key is.
    const std::wstring exePath = RunningExePath();
    const std::wstring settingsFile = SettingsFileBeside(exePath, ExeBaseName(exePath));
    CRunSettings runSettings(*this, settingsFile, [settingsFile] { SayFileNotWritten(settingsFile); });
    SettingsStore& store = runSettings.Store();
    // Before any text is loaded: the panel's menu and every dialog take their words in it.
    ChooseTextLanguage(store);
    m_settings = ReadClockSettings(store);
    TakeLook(ReadSystemLook());

    RunKeyEntry startWithWindows;
    CClockPanelDlg dlg(m_settings, store);
    dlg.SetStartWithWindows(&startWithWindows);
    dlg.SetInstanceMark(names.strMark);
    m_pMainWnd = &dlg;
    if (dlg.DoModal() == -1) {
        // The panel is the whole program: without it (no display, no desktop) a script must see
        // the failure, and a user started from a console the reason.
        const DWORD error = ::GetLastError();
        std::fprintf(stderr, "Tallimer: the clock panel could not be created: %s\n", ErrorText(error).c_str());
        std::fflush(stderr);
        m_pMainWnd = nullptr;
        m_nExitCode = 1;
        return false;
    }
    const PixelPoint place = dlg.LastPlace();
    StorePositionAtExit(store, m_settings, place.x, place.y);
    m_pMainWnd = nullptr;
    return false;
}
