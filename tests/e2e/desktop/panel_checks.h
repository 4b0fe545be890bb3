#pragma once

// Where the panel must stand on the desktop as it is, and whether its face lies on its area:
// the relations the desktop cases check after each change, worked out from the panel's real
// outer size.

#include <windows.h>

#include <gtest/gtest.h>

namespace e2e {

inline SIZE SizeOf(const RECT& rect) { return {rect.right - rect.left, rect.bottom - rect.top}; }

// The panel's rectangle at the corner of a position code (17 top left .. 20 bottom right) of a
// screen of the given size, for a window of the given size.
RECT CornerRect(int code, SIZE screen, SIZE window);

// A window of the given size at `place` moved by the least distance that puts it wholly inside
// `work`, as the panel brings back a place that lies on no monitor.
RECT IntoWorkArea(POINT place, SIZE window, const RECT& work);

// The work area of the monitor that holds the point, or the nearest one.
RECT WorkAreaAt(POINT point);

// The face window lies exactly on the face area, control 1006.
testing::AssertionResult FaceOnItsArea(HWND panel);

// Polls until the panel's rectangle is `expected`; says where it stood when not.
testing::AssertionResult PanelAt(HWND panel, const RECT& expected, int timeoutMs = 3000);

}  // namespace e2e
