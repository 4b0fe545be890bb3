#include "WindowPlacement.h"

#include <optional>
#include <vector>

#include "Gdi.h"
#include "Monitors.h"
#include "Placement.h"
#include "RowLayout.h"

namespace {

// The same for a minimised panel: the place it is restored to.
PixelPoint PlaceRestoredAgain(HWND hWnd, int nPosition, PixelPoint last)
{
    const std::optional<PixelRect> restored = RestoredRect(hWnd);
    if (!restored) {
        return last;
    }
    const PixelSize screen = ScreenSize(hWnd);
    const PixelPoint from{restored->left, restored->top};
    const PixelPoint at =
        PlaceAfterDisplayChange(nPosition, screen.width, screen.height, restored->Width(), restored->Height(),
                                ::GetSystemMetrics(SM_CYSMCAPTION), from, DisplayMonitors());
    if (at != from) {
        MoveRestoredPlace(hWnd, at);
    }
    return at;
}

}  // namespace

PixelSize ScreenSize(HWND hWnd)
{
    const CClientDC dc(hWnd);
    return {dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES)};
}

void PlaceAtStart(HWND hWnd, int nMode, int nPosition, PixelPoint custom, int nFaceWidth)
{
    const PixelSize screen = ScreenSize(hWnd);
    RECT rcWindow{};
    ::GetWindowRect(hWnd, &rcWindow);
    const int width = rcWindow.right - rcWindow.left;
    const int height = rcWindow.bottom - rcWindow.top;

    const Placement place = PlacePanel(
        PlacementInput{nMode, nPosition, screen.width, screen.height, width, height, nFaceWidth, custom.x, custom.y});
    PixelPoint at{place.x, place.y};
    if (!IsCornerPosition(nPosition)) {
        // A remembered place on a monitor that is gone would keep the panel lost for good; one
        // that held five rows holds more.
        const std::vector<Monitor> monitors = DisplayMonitors();
        at = KeepOnScreen(at, place.keepSize ? width : place.width, height, ::GetSystemMetrics(SM_CYSMCAPTION),
                          monitors);
        at = KeepGrowthOnScreen(at, height, RowsGrowth(hWnd, KeepsFace(nMode)), monitors);
    }
    ::SetWindowPos(hWnd, nullptr, at.x, at.y, place.width, place.height, place.keepSize ? SWP_NOSIZE : 0);
}

PixelPoint CurrentPlace(HWND hWnd, PixelPoint last)
{
    if (!::IsIconic(hWnd)) {
        RECT rc{};
        ::GetWindowRect(hWnd, &rc);
        return {rc.left, rc.top};
    }
    // A minimised panel sits in the icon row (Windows: -32000, -32000); the place to keep is the
    // one it is restored to.
    return RestoredPlace(hWnd).value_or(last);
}

PixelPoint PlaceAgain(HWND hWnd, int nPosition, PixelPoint last)
{
    if (::IsIconic(hWnd)) {
        // Neither Wine nor, always, Windows keeps the place it is restored to on a screen.
        return PlaceRestoredAgain(hWnd, nPosition, last);
    }
    const PixelPoint place = CurrentPlace(hWnd, last);
    const PixelSize screen = ScreenSize(hWnd);
    RECT rc{};
    ::GetWindowRect(hWnd, &rc);
    const PixelPoint at =
        PlaceAfterDisplayChange(nPosition, screen.width, screen.height, rc.right - rc.left, rc.bottom - rc.top,
                                ::GetSystemMetrics(SM_CYSMCAPTION), place, DisplayMonitors());
    if (at == place) {
        return place;
    }
    ::SetWindowPos(hWnd, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return CurrentPlace(hWnd, last);
}
