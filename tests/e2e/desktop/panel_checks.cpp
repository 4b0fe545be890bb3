/*
 * Works out where a window of a given size should stand, and checks real windows against such
 * rectangles. The expected ones are plain arithmetic in screen coordinates, while the checks read
 * the live windows and return gtest results that say what was found.
 */
#include "panel_checks.h"

#include <algorithm>

#include "e2e_support.h"
#include "panel_frame.h"
#include "resource.h"

namespace e2e {

RECT CornerRect(int code, SIZE screen, SIZE window)
{
    const bool right = code == 18 || code == 20;
    const bool bottom = code == 19 || code == 20;
    const LONG left = right ? screen.cx - window.cx : 0;
    const LONG top = bottom ? screen.cy - window.cy : 0;
    return {left, top, left + window.cx, top + window.cy};
}

RECT IntoWorkArea(POINT place, SIZE window, const RECT& work)
{
    // The inner max keeps clamp's upper bound from falling below its lower one, so a window wider
    // than the work area lands on its left edge. With a work area from 1024 to 2048 and a window
    // 300 wide, x 3000 becomes 1748.
    const LONG left = std::clamp(place.x, work.left, std::max(work.left, work.right - window.cx));
    const LONG top = std::clamp(place.y, work.top, std::max(work.top, work.bottom - window.cy));
    return {left, top, left + window.cx, top + window.cy};
}

RECT WorkAreaAt(POINT point)
{
    MONITORINFO info{};
    // GetMonitorInfoW fails unless the size is set first.
    info.cbSize = sizeof(info);
    ::GetMonitorInfoW(::MonitorFromPoint(point, MONITOR_DEFAULTTONEAREST), &info);
    return info.rcWork;
}

testing::AssertionResult FaceOnItsArea(HWND panel)
{
    HWND area = ::GetDlgItem(panel, IDC_FACE_AREA);
    HWND face = FaceWindow(panel);
    if (!area || !face) {
        return testing::AssertionFailure() << "no face area or no face";
    }
    if (WindowRect(face) == WindowRect(area)) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "the face at " << WindowRect(face) << ", its area at " << WindowRect(area);
}

testing::AssertionResult PanelAt(HWND panel, const RECT& expected, int timeoutMs)
{
    if (WaitUntil([&] { return WindowRect(panel) == expected; }, timeoutMs)) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "the panel at " << WindowRect(panel) << ", expected at " << expected;
}

}  // namespace e2e
