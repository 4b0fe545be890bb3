#pragma once

#include <array>

#include "CString.h"
#include "FaceColours.h"
#include "PixelGeometry.h"
#include "RgbTriple.h"
#include "Settings.h"
#include "SystemLook.h"

// Angles are degrees, clockwise on the screen from 12 o'clock. Offsets are pixels, y downward.

// The DPI at which the face's fixed sizes (hand widths, dot boxes, pen widths) are the pixels
// written here; at another DPI they grow or shrink with it.
inline constexpr int kFaceBaseDpi = 96;

// A length of the face at kFaceBaseDpi, in pixels at nDpi, rounded half away from zero. A DPI of
// 0 or less (what a failed query returns) counts as kFaceBaseDpi.
int ScaleFacePixels(int pixels, int nDpi);

// Hours above 12 fold onto the dial: 13 gives 30, and 12 gives 360 (0 gives 0).
double HourAngle(double x);
double MinuteAngle(double x);
double SecondAngle(double x);

// The offset (dx, dy) turned by angle, with pi taken as 3.141592654 so that every pixel lands
// where the clock has always drawn it.
double RotateX(double dx, double dy, double angle);
double RotateY(double dx, double dy, double angle);

struct FaceSettings {
    int nFace;   // any value; 5..8 are the table's
    int nHands;  // any value; 9..12 are the table's
    int nMode;   // any value; 13, 14, 16 draw a face, any other none
    RgbTriple rgbWindow;
    // High contrast: the system's colours (rgbWindow, rgbText, rgbHighlight) instead of the codes'.
    bool bSystemColours = false;
    RgbTriple rgbText{0, 0, 0};
    RgbTriple rgbHighlight{0, 0, 0};
};

// What the face draws from, of everything start-up read and the system's look now.
constexpr FaceSettings FaceSettingsOf(const ClockSettings& settings, const SystemLook& look = {})
{
    if (look.bHighContrast) {
        return FaceSettings{settings.nFace, settings.nHands, settings.nMode, look.window,
                            true,           look.windowText, look.highlight};
    }
    return FaceSettings{settings.nFace, settings.nHands, settings.nMode, settings.rgbWindow};
}

// Everything one paint draws, in client pixels. The face ellipse, or the MODE_SPECIAL fill, takes
// the window's current client rectangle, which the paint asks for itself.
struct FacePicture {
    bool draws = false;         // false but for 13, 14, 16: nothing drawn, no pen or brush made
    bool fillsClient = false;   // MODE_SPECIAL: the face fills the client rectangle; no outline, no dots
    bool showsSeconds = false;  // MODE_SHOW_SECONDS: the second hand is drawn
    FaceColours colours{};
    PixelPoint centre{};
    std::array<PixelRect, 12> dots{};  // from 12 o'clock, clockwise; boxes as the ellipse takes them
    std::array<PixelPoint, 4> hour{};  // outline corners in drawing order
    std::array<PixelPoint, 4> minute{};
    PixelPoint secondTip{};  // the second hand runs from the centre to here
    int handPenWidth = 1;    // the hands' line
    int edgePenWidth = 2;    // the border drawn under it
    int rimPenWidth = 1;     // the face's outline and the dots'
};

// The picture for a client area of width x height (as taken at the face's first paint), an
// HH:MM:SS text, the face's settings and the DPI of the window it is drawn in. The height alone
// sets the hands' reach and the dots' circle; the width only places the centre; the DPI sets the
// hands' widths, the dots' size and the pens'.
FacePicture ComposeFace(int width, int height, const CString& strTime, const FaceSettings& settings,
                        int nDpi = kFaceBaseDpi);

// True when two pictures of the same face put the hands on different pixels. In the default mode
// the hands move a pixel only every few seconds, so most ticks need no repaint.
bool HandsDiffer(const FacePicture& a, const FacePicture& b);

// True when two pictures of a client area of the same size draw different dials (the face's fill,
// its outline and the dots), so that a dial drawn for one cannot stand in for the other. The hands
// and the time play no part.
bool DialDiffers(const FacePicture& a, const FacePicture& b);
