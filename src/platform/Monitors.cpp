/*
 * Reads monitors and window placements from the system as PixelRects. MonitorFrom is the shared
 * step behind the monitor list, the monitor of a window and the conversion in RestoredRect.
 * RestoredRect gives the restored place in screen coordinates, RestoredPlace takes its corner, and
 * MoveRestoredPlace measures from that corner how far to shift the raw placement.
 */
#include "Monitors.h"

namespace {

std::optional<Monitor> MonitorFrom(HMONITOR hMonitor)
{
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    if (!hMonitor || !::GetMonitorInfoW(hMonitor, &info)) {
        return std::nullopt;
    }
    return Monitor{PixelRectOf(info.rcMonitor), PixelRectOf(info.rcWork)};
}

BOOL CALLBACK CollectMonitor(HMONITOR hMonitor, HDC, LPRECT, LPARAM lParam)
{
    if (const std::optional<Monitor> monitor = MonitorFrom(hMonitor)) {
        reinterpret_cast<std::vector<Monitor>*>(lParam)->push_back(*monitor);
    }
    // TRUE keeps the enumeration going, so a monitor that cannot be read is left out without
    // losing those after it.
    return TRUE;
}

}  // namespace

std::vector<Monitor> DisplayMonitors()
{
    std::vector<Monitor> monitors;
    ::EnumDisplayMonitors(nullptr, nullptr, &CollectMonitor, reinterpret_cast<LPARAM>(&monitors));
    return monitors;
}

std::optional<Monitor> MonitorOf(HWND hWnd) { return MonitorFrom(::MonitorFromWindow(hWnd, MONITOR_DEFAULTTONEAREST)); }

std::optional<PixelRect> RestoredRect(HWND hWnd)
{
    WINDOWPLACEMENT placement{};
    placement.length = sizeof(placement);
    if (!::GetWindowPlacement(hWnd, &placement)) {
        return std::nullopt;
    }
    PixelRect at = PixelRectOf(placement.rcNormalPosition);
    // The system gives the place in work-area coordinates, except for tool windows: both kinds are
    // handled, so a style change cannot move the window.
    if ((::GetWindowLongW(hWnd, GWL_EXSTYLE) & WS_EX_TOOLWINDOW) == 0) {
        if (const std::optional<Monitor> monitor =
                MonitorFrom(::MonitorFromRect(&placement.rcNormalPosition, MONITOR_DEFAULTTONEAREST))) {
            // With a 40-pixel taskbar at the top of a monitor starting at 0, dy is 40 and a stored
            // top of 100 becomes 140 on the screen; with the taskbar at the bottom both shifts are
            // 0.
            const int dx = monitor->work.left - monitor->bounds.left;
            const int dy = monitor->work.top - monitor->bounds.top;
            at = PixelRect{at.left + dx, at.top + dy, at.right + dx, at.bottom + dy};
        }
    }
    return at;
}

std::optional<PixelPoint> RestoredPlace(HWND hWnd)
{
    const std::optional<PixelRect> rect = RestoredRect(hWnd);
    if (!rect) {
        return std::nullopt;
    }
    return PixelPoint{rect->left, rect->top};
}

bool MoveRestoredPlace(HWND hWnd, PixelPoint to)
{
    WINDOWPLACEMENT placement{};
    placement.length = sizeof(placement);
    const std::optional<PixelPoint> from = RestoredPlace(hWnd);
    if (!from || !::GetWindowPlacement(hWnd, &placement)) {
        return false;
    }
    // By the same distance, whichever coordinates the system gave the place in.
    ::OffsetRect(&placement.rcNormalPosition, to.x - from->x, to.y - from->y);
    // The showCmd read back for a minimised window is SW_SHOWMINIMIZED, which would activate the
    // window when set again.
    if (::IsIconic(hWnd)) {
        placement.showCmd = SW_SHOWMINNOACTIVE;
    }
    return ::SetWindowPlacement(hWnd, &placement) != FALSE;
}
