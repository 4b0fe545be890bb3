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

std::optional<PixelPoint> RestoredPlace(HWND hWnd)
{
    WINDOWPLACEMENT placement{};
    placement.length = sizeof(placement);
    if (!::GetWindowPlacement(hWnd, &placement)) {
        return std::nullopt;
    }
    PixelPoint at{placement.rcNormalPosition.left, placement.rcNormalPosition.top};
    // The system gives the place in work-area coordinates, except for tool windows: both kinds are
    // handled, so a style change cannot move the window.
    if ((::GetWindowLongW(hWnd, GWL_EXSTYLE) & WS_EX_TOOLWINDOW) == 0) {
        if (const std::optional<Monitor> monitor =
                MonitorFrom(::MonitorFromRect(&placement.rcNormalPosition, MONITOR_DEFAULTTONEAREST))) {
            at.x += monitor->work.left - monitor->bounds.left;
            at.y += monitor->work.top - monitor->bounds.top;
        }
    }
    return at;
}
