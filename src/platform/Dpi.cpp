#include "Dpi.h"

#include "Gdi.h"

namespace {

using GetDpiForWindowFn = UINT(WINAPI*)(HWND);

// Looked up once: a direct import would keep the program from starting on Windows 7 and 8.
GetDpiForWindowFn FindGetDpiForWindow()
{
    HMODULE user32 = ::GetModuleHandleW(L"user32.dll");
    return user32 ? reinterpret_cast<GetDpiForWindowFn>(
                        reinterpret_cast<void*>(::GetProcAddress(user32, "GetDpiForWindow")))
                  : nullptr;
}

}  // namespace

int WindowDpi(HWND hWnd)
{
    static const GetDpiForWindowFn getDpiForWindow = FindGetDpiForWindow();
    if (getDpiForWindow && hWnd) {
        if (const UINT dpi = getDpiForWindow(hWnd); dpi != 0) {
            return static_cast<int>(dpi);
        }
    }
    const CClientDC dc(hWnd);
    return dc.GetSafeHdc() ? dc.GetDeviceCaps(LOGPIXELSY) : 0;
}
