#pragma once

// What the analog face shows on the screen, read from one capture of its client area.

#include <windows.h>

#include <ostream>
#include <utility>
#include <vector>

#include "e2e_support.h"

namespace e2e {

struct DialColours {
    Rgb face;
    Rgb hands;
    Rgb edge;  // drawn under the hands
    Rgb rim;   // the outline and the hour dots
};

// Dark blue face, cream hands, on the default scheme's cream window.
inline constexpr DialColours kDefaultDial{{0, 0, 128}, {255, 255, 238}, {127, 127, 183}, {127, 127, 183}};

struct DialReading {
    bool captured = false;
    // Every colour inside a disc round the centre that reaches to 0.85 of the half height: the
    // hands lie inside it, the hour dots (from 0.9 out) and the outline outside.
    std::vector<std::pair<Rgb, int>> discColours;
    int discPixels = 0;
    // The middle of the 12 o'clock dot: straight above the centre, at a tenth of the half height
    // from the top, one pixel up (the dot's box spans two rows above that row and the row itself).
    Rgb twelveDot;
    POINT twelveDotAt{};
};
std::ostream& operator<<(std::ostream& out, const DialReading& reading);

DialReading ReadDial(HWND face);

// Inside the disc only face, edge and hands colours, the face the most of them and each of
// the others somewhere; the 12 o'clock dot in the rim colour.
bool ShowsDial(const DialReading& reading, const DialColours& colours);

// Polls until the face shows the dial (a capture may fall inside a paint) or the time runs out;
// returns the last reading.
DialReading WaitForDial(HWND face, const DialColours& colours, int timeoutMs = 3000);

}  // namespace e2e
