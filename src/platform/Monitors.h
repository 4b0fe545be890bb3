#pragma once

#include "Win32.h"

#include <optional>
#include <vector>

#include "PixelGeometry.h"

inline PixelRect PixelRectOf(const RECT& rect) { return PixelRect{rect.left, rect.top, rect.right, rect.bottom}; }

// Every monitor of the desktop, as the system lists them.
std::vector<Monitor> DisplayMonitors();
// The monitor that the window is on, or the nearest one to it; nullopt only if the system cannot say.
std::optional<Monitor> MonitorOf(HWND hWnd);

// Where the window goes when it is restored, in screen coordinates, or nullopt when the system cannot
// say. Meant for a minimised window, which sits in the icon row far from it.
std::optional<PixelRect> RestoredRect(HWND hWnd);
std::optional<PixelPoint> RestoredPlace(HWND hWnd);
// Moves that place to `to` (screen coordinates), the size kept, a minimised window left minimised
// and inactive; false when the system refuses.
bool MoveRestoredPlace(HWND hWnd, PixelPoint to);
