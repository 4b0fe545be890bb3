#pragma once

#include "PixelGeometry.h"
#include "Win32.h"

// The panel window's place on the screen, by Placement's rules over what the system says of the
// screen, its monitors and the window.

// The display's full size, not the work area.
PixelSize ScreenSize(HWND hWnd);

// Moves the panel where it opens: its corner, or the custom place kept on a monitor, narrowed by
// nFaceWidth when the face is off (nMode).
void PlaceAtStart(HWND hWnd, int nMode, int nPosition, PixelPoint custom, int nFaceWidth);

// Where the panel stands now, or, minimised, the place it is restored to; last when it has none.
PixelPoint CurrentPlace(HWND hWnd, PixelPoint last);

// After a display, DPI or height change: a corner again by the same rule, a custom place kept
// unless lost; for a minimised panel the place it is restored to. last: its place as remembered.
// Returns its place after.
PixelPoint PlaceAgain(HWND hWnd, int nPosition, PixelPoint last);
