/*
 * Loads an icon resource in its big and small sizes and can give both to a window.
 */
#include "WindowIcons.h"

namespace {

HICON LoadSizedIcon(UINT nIDResource, int widthMetric, int heightMetric)
{
    // LoadImageW takes the wanted size, where LoadIconW would give only the standard one.
    // LR_SHARED leaves the handle to the system.
    return static_cast<HICON>(::LoadImageW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(nIDResource), IMAGE_ICON,
                                           ::GetSystemMetrics(widthMetric), ::GetSystemMetrics(heightMetric),
                                           LR_SHARED));
}

}  // namespace

WindowIcons LoadWindowIcons(UINT nIDResource)
{
    return {LoadSizedIcon(nIDResource, SM_CXICON, SM_CYICON), LoadSizedIcon(nIDResource, SM_CXSMICON, SM_CYSMICON)};
}

WindowIcons SetWindowIcons(HWND hWnd, UINT nIDResource)
{
    // An icon that failed to load is null, and WM_SETICON with null removes the window's icon.
    const WindowIcons icons = LoadWindowIcons(nIDResource);
    ::SendMessageW(hWnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icons.hBig));
    ::SendMessageW(hWnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icons.hSmall));
    return icons;
}
