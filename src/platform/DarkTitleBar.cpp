#include "DarkTitleBar.h"

#include "SystemLibrary.h"

namespace {

// The attribute's number: older SDK headers lack its name.
constexpr DWORD kUseImmersiveDarkMode = 20;

using SetWindowAttributeFn = HRESULT(WINAPI*)(HWND, DWORD, LPCVOID, DWORD);

SetWindowAttributeFn SetWindowAttribute()
{
    // Kept loaded for the rest of the run: every dialog asks again.
    static const SetWindowAttributeFn entry =
        SystemEntry<SetWindowAttributeFn>(LoadSystemLibrary(L"dwmapi.dll"), "DwmSetWindowAttribute");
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
