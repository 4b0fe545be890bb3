/*
 * Keeps the application object reachable through one global pointer and gives it a registry
 * profile, dialog colours and the process entry point. The constructor registers the object;
 * WinMain then fetches it, stores the instance handle and runs InitInstance and ExitInstance. Each
 * profile read or write opens the section's key for that call alone, and until SetRegistryKey has
 * set a non-empty key, reads give the default and writes return false.
 */
#include "WinApp.h"

#include "ExePath.h"
#include "ProfileKey.h"
#include "UiText.h"
#include "Utf16.h"

namespace {

CWinApp* g_pApp = nullptr;

}  // namespace

CWinApp::CWinApp(const char* lpszAppName)
{
    if (lpszAppName) {
        m_strAppName = lpszAppName;
    }
    g_pApp = this;
}

CWinApp::~CWinApp()
{
    // An object that a later one has replaced must not clear the later one's registration.
    if (g_pApp == this) {
        g_pApp = nullptr;
    }
}

CWinApp* AfxGetApp() { return g_pApp; }

void CWinApp::SetRegistryKey(const char* lpszRegistryKey)
{
    m_strRegistryKey = lpszRegistryKey ? lpszRegistryKey : "";
    if (m_strAppName.empty()) {
        // The whole file name, however long the path: the lock and the Run value take it so too.
        m_strAppName = Utf16ToUtf8(ExeBaseName(RunningExePath()));
    }
}

std::string CWinApp::ProfileKeyPath(const char* lpszSection) const
{
    return ::ProfileKeyPath(m_strRegistryKey, m_strAppName, lpszSection);
}

bool CWinApp::OpenProfileSection(CRegKey& key, const char* lpszSection, bool bForWriting) const
{
    if (m_strRegistryKey.empty()) {
        return false;
    }
    const std::string path = ProfileKeyPath(lpszSection);
    // Only a write creates a missing key; a read leaves the registry as it was.
    const LONG status = bForWriting ? key.Create(HKEY_CURRENT_USER, path, KEY_SET_VALUE)
                                    : key.Open(HKEY_CURRENT_USER, path, KEY_QUERY_VALUE);
    return status == ERROR_SUCCESS;
}

int CWinApp::GetProfileInt(const char* lpszSection, const char* lpszEntry, int nDefault) const
{
    CRegKey key;
    if (!OpenProfileSection(key, lpszSection, false)) {
        return nDefault;
    }
    const std::optional<DWORD> value = key.QueryDword(lpszEntry);
    // The casts keep negative numbers: -1 is stored as 0xFFFFFFFF and read back as -1.
    return value ? static_cast<int>(*value) : nDefault;
}

bool CWinApp::WriteProfileInt(const char* lpszSection, const char* lpszEntry, int nValue) const
{
    CRegKey key;
    return OpenProfileSection(key, lpszSection, true) && key.SetDword(lpszEntry, static_cast<DWORD>(nValue));
}

void CWinApp::SetDialogBkColor(COLORREF clrCtlBk, COLORREF clrCtlText)
{
    m_dlgBkBrush.CreateSolidBrush(clrCtlBk);
    m_clrDlgBk = clrCtlBk;
    m_clrDlgText = clrCtlText;
}

void CWinApp::ClearDialogBkColor()
{
    m_dlgBkBrush.DeleteObject();
    m_clrDlgBk = 0;
    m_clrDlgText = 0;
}

HBRUSH CWinApp::CtlColor(HDC hdc) const
{
    // The brush tells whether colours are set, since a colour value of 0 is also plain black.
    if (!m_dlgBkBrush.GetSafeHandle()) {
        return nullptr;
    }
    ::SetBkColor(hdc, m_clrDlgBk);
    ::SetTextColor(hdc, m_clrDlgText);
    return static_cast<HBRUSH>(m_dlgBkBrush.GetSafeHandle());
}

HICON CWinApp::LoadIcon(UINT nIDResource) const
{
    return ::LoadIconW(m_hInstance ? m_hInstance : ::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(nIDResource));
}

CString AfxLoadString(UINT nID) { return CString(LoadText(nID)); }

// The program's entry: the application object already exists, constructed in static storage.
int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE, LPSTR, int)
{
    CWinApp* app = AfxGetApp();
    if (!app) {
        return 1;
    }
    app->m_hInstance = hInstance;
    // InitInstance's result is not used: ExitInstance runs either way, and an exception from
    // either gives exit status 1.
    try {
        // The program's only loop is its main dialog's modal loop, run inside InitInstance.
        app->InitInstance();
        return app->ExitInstance();
    } catch (...) {
        return 1;
    }
}
