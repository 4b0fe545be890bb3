#pragma once

// The sizes the panel's placement starts from, measured in the driver on the panel's own
// template as tallimer.exe holds it, and the display they are placed on.

#include <windows.h>

#include <optional>

namespace e2e {

struct TemplateSize {
    int width;      // W: outer width, frame and small title bar included
    int height;     // H
    int faceWidth;  // P: width of the face area, control 1006
};

// A hidden dialog made in the driver from the panel's template, read from tallimer.exe, and
// destroyed again. Nothing when it cannot be read or made.
std::optional<TemplateSize> MeasureTemplate();

// The panel's outer width after placement: W, or W' = W - P - W / 35 when a mode without the
// analog clock narrows it by the face area.
int PlacedWidth(const TemplateSize& size, bool narrowed);

// The display as GetSystemMetrics reports it: the whole screen, taskbars included.
SIZE ScreenMetrics();
// The work area of the primary monitor.
RECT WorkArea();

// The panel's face: its child of class "TallimerWnd", or nullptr.
HWND FaceWindow(HWND panel);

}  // namespace e2e
