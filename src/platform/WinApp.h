#pragma once

#include "Win32.h"

#include <string>

#include "CString.h"
#include "Gdi.h"
#include "RegKey.h"

class CWnd;

// The one application object. Its constructor registers it; the entry point calls InitInstance.
class CWinApp {
public:
    explicit CWinApp(const char* lpszAppName = nullptr);
    virtual ~CWinApp();
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    // A false result ends the program without a message loop of its own, with ExitInstance's
    // result as its exit status.
    virtual bool InitInstance() { return false; }
    virtual int ExitInstance() { return 0; }

    // From here on the profile lives under HKEY_CURRENT_USER\Software\<vendor>\<application name>.
    void SetRegistryKey(const char* lpszRegistryKey);
    // The stored REG_DWORD, or nDefault when the key or value is missing, unreadable or of another type.
    int GetProfileInt(const char* lpszSection, const char* lpszEntry, int nDefault) const;
    bool WriteProfileInt(const char* lpszSection, const char* lpszEntry, int nValue) const;

    // Background and text colour of every dialog of the application and its controls.
    void SetDialogBkColor(COLORREF clrCtlBk = RGB(192, 192, 192), COLORREF clrCtlText = RGB(0, 0, 0));
    // Back to the platform's standard dialog colours.
    void ClearDialogBkColor();
    // Answers a WM_CTLCOLOR... message with the dialog colours, or nullptr when none are set.
    HBRUSH CtlColor(HDC hdc) const;

    // Whether every dialog asks the system for a dark title bar (DarkTitleBar.h).
    void SetDarkTitleBars(bool bDark) { m_bDarkTitleBars = bDark; }
    bool DarkTitleBars() const { return m_bDarkTitleBars; }

    // A dialog heard that the system's colours or settings changed (WM_SYSCOLORCHANGE,
    // WM_SETTINGCHANGE). The application reads what its look depends on again and, if that
    // changed, sets the dialog colours anew and calls NoteLookChanged. Every open dialog hears the
    // same broadcast: the first to ask does the work.
    virtual void OnSystemLookChange() {}
    // Counts the changes of look, so that each dialog can tell whether it has shown the latest.
    unsigned LookGeneration() const { return m_nLookGeneration; }
    void NoteLookChanged() { ++m_nLookGeneration; }

    // Controls look three-dimensional on every Win32 system already.
    bool Enable3dControls() { return true; }
    HICON LoadIcon(UINT nIDResource) const;
    void OnHelp() {}

    const std::string& AppName() const { return m_strAppName; }
    std::string ProfileKeyPath(const char* lpszSection) const;

    CWnd* m_pMainWnd = nullptr;
    HINSTANCE m_hInstance = nullptr;

private:
    // The section's key, opened to read or created to write; false when it cannot be had or no
    // registry key was set.
    bool OpenProfileSection(CRegKey& key, const char* lpszSection, bool bForWriting) const;

    std::string m_strAppName;
    std::string m_strRegistryKey;
    CBrush m_dlgBkBrush;
    COLORREF m_clrDlgBk = 0;
    COLORREF m_clrDlgText = 0;
    bool m_bDarkTitleBars = false;
    unsigned m_nLookGeneration = 0;
};

CWinApp* AfxGetApp();
// Hosting of control containers needs nothing on Win32; kept so start-up reads as it always has.
inline void AfxEnableControlContainer(void* pManager = nullptr) { (void)pManager; }
// The string resource nID in the chosen language (UiText.h), or an empty text when it does not load.
CString AfxLoadString(UINT nID);
