#pragma once

// Where the panel must stand on the desktop as it is, and whether its face lies on its area:
// the relations the desktop cases check after each change, worked out from the panel's real
// outer size.

#include <windows.h>

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "e2e_fixture.h"
#include "e2e_support.h"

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

// A case at the DPI its parameter names, on the display it is looked at on: 1024 x 768 up to 144
// DPI ("dpi-usual"), 2560 x 1600 above, which holds the program's windows at 192 ("dpi"). It skips
// on any other display; the programs it starts get the DPI.
class AtDpiOnItsDisplayTest : public AtDpiOnDisplayTest<int> {
protected:
    int Dpi() const override { return GetParam(); }
    ScreenSize Display() const override { return GetParam() > 144 ? ScreenSize{2560, 1600} : ScreenSize{1024, 768}; }
};

// The screen under `area` once two readings a moment apart agree: Wine brings a paint to the
// screen a little after the window procedure drew it.
std::vector<Rgb> SettledCapture(const RECT& area);

// The screen under `area` written to a 24-bit BMP file at `path` (a Linux path is taken on drive
// Z:), for the pictures of the documentation; false when it could not be written.
bool SaveScreenPicture(const std::string& path, const RECT& area);

// Keys pressed and let go through the system's input, as the keyboard sends them, to whatever
// window has the focus: each virtual key with whether it goes up.
struct KeyStroke {
    WORD key;
    bool up;
};
void SendKeys(std::initializer_list<KeyStroke> strokes);
// Alt+Space, which opens the system menu of the foreground window (one of the program's), then,
// once it shows, the entry's access key; false when no menu came.
bool ChooseFromSystemMenu(const Program& app, WORD accessKey);

}  // namespace e2e
