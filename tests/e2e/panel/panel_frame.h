#pragma once

// The sizes the panel's placement starts from, measured in the driver on its own copy of the
// panel's template, and the display they are placed on.

#include <windows.h>

#include <optional>
#include <ostream>

namespace e2e {

struct TemplateSize {
    int width;      // W: outer width, frame and small title bar included
    int height;     // H
    int faceWidth;  // P: width of the face area, control 1006
};

// A hidden dialog of the panel's template geometry (165 x 67 units, 8-point "MS Sans Serif",
// the panel's styles), made and destroyed in the driver. Nothing when it cannot be made.
std::optional<TemplateSize> MeasureTemplate();

// The display as GetSystemMetrics reports it: the whole screen, taskbars included.
SIZE ScreenSize();
// The work area of the primary monitor.
RECT WorkArea();

// The panel's face: its child of class "TallimerWnd", or nullptr.
HWND FaceWindow(HWND panel);

}  // namespace e2e

// How gtest shows a rectangle.
std::ostream& operator<<(std::ostream& out, const RECT& rect);
bool operator==(const RECT& a, const RECT& b);
