/*
 * Gathers the system's look through Win32 calls into a fresh SystemLook. The queries do not depend
 * on one another, and the first three fall back when they fail: no high contrast, light apps,
 * build 0.
 */
#include "Win32SystemLook.h"

#include "RegKey.h"
#include "Win32.h"

namespace {

RgbTriple SystemColour(int nIndex)
{
    const COLORREF c = ::GetSysColor(nIndex);
    return {GetRValue(c), GetGValue(c), GetBValue(c)};
}

bool AppsUseDarkTheme()
{
    CRegKey key;
    if (key.Open(HKEY_CURRENT_USER, "Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize",
                 KEY_QUERY_VALUE) != ERROR_SUCCESS) {
        return false;
    }
    // Only a stored 0 means dark: an empty optional never equals one holding 0.
    return key.QueryDword("AppsUseLightTheme") == std::optional<DWORD>(0);
}

unsigned WindowsBuild()
{
    using RtlGetVersionFn = LONG(WINAPI*)(OSVERSIONINFOW*);
    // Every Windows process has ntdll.dll loaded, so the handle is only looked up and must not be
    // freed.
    HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
    const auto getVersion =
        ntdll ? reinterpret_cast<RtlGetVersionFn>(reinterpret_cast<void*>(::GetProcAddress(ntdll, "RtlGetVersion")))
              : nullptr;
    OSVERSIONINFOW info{};
    info.dwOSVersionInfoSize = sizeof(info);
    // Versions before 10 report 0, just as a failed call does.
    if (!getVersion || getVersion(&info) != 0 || info.dwMajorVersion < 10) {
        return 0;
    }
    return info.dwBuildNumber;
}

}  // namespace

SystemLook ReadSystemLook()
{
    SystemLook look;
    HIGHCONTRASTW contrast{};
    // The call needs the structure's size set beforehand.
    contrast.cbSize = sizeof(contrast);
    look.bHighContrast = ::SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof(contrast), &contrast, 0) &&
                         (contrast.dwFlags & HCF_HIGHCONTRASTON) != 0;
    look.bAppsDark = AppsUseDarkTheme();
    look.nWindowsBuild = WindowsBuild();
    look.window = SystemColour(COLOR_WINDOW);
    look.windowText = SystemColour(COLOR_WINDOWTEXT);
    look.highlight = SystemColour(COLOR_HIGHLIGHT);
    return look;
}
