#include "DarkTitleBar.h"

namespace {

// The attribute's number: older SDK headers lack its name.
constexpr DWORD kUseImmersiveDarkMode = 20;

using SetWindowAttributeFn = HRESULT(WINAPI*)(HWND, DWORD, LPCVOID, DWORD);

SetWindowAttributeFn SetWindowAttribute()
{
    static const SetWindowAttributeFn entry = []() -> SetWindowAttributeFn {
        wchar_t path[MAX_PATH] = {};
        const UINT length = ::GetSystemDirectoryW(path, MAX_PATH);
        if (length == 0 || length + 12 >= MAX_PATH) {
            return nullptr;
        }
        lstrcatW(path, L"\\dwmapi.dll");
        // Kept loaded for the rest of the run: every dialog asks again.
        HMODULE dwmapi = ::LoadLibraryW(path);
        return dwmapi ? reinterpret_cast<SetWindowAttributeFn>(
                            reinterpret_cast<void*>(::GetProcAddress(dwmapi, "DwmSetWindowAttribute")))
                      : nullptr;
    }();
    return entry;
}

}  // namespace

bool AskDarkTitleBar(HWND hWnd, bool bDark)
{
    const SetWindowAttributeFn set = SetWindowAttribute();
    if (!set || !hWnd) {
        return false;
    }
    const BOOL value = bDark ? TRUE : FALSE;
    return SUCCEEDED(set(hWnd, kUseImmersiveDarkMode, &value, sizeof(value)));
}
