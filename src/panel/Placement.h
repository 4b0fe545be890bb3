#pragma once

#include <span>

#include "PixelGeometry.h"

// Where the panel opens: its corner or custom place, narrowed when the analog face is off.

struct PlacementInput {
    int nMode;        // analog clock mode code, any value
    int nPosition;    // position code, any value
    int screenWidth;  // full display, not the work area
    int screenHeight;
    int windowWidth;  // outer size as the template made it
    int windowHeight;
    int faceWidth;  // P: width of the face placeholder in pixels
    int customX;
    int customY;
};

struct Placement {
    int x;
    int y;
    int width;
    int height;
    bool keepSize;  // move only: the size stays as the template made it
    friend bool operator==(const Placement&, const Placement&) = default;
};

// Modes 13, 14 and 16 keep the size; every other mode narrows the window by the face area.
bool KeepsFace(int nMode);
// Codes 17 to 20 are corners; 21 and every other value mean the custom place.
bool IsCornerPosition(int nPosition);

Placement PlacePanel(const PlacementInput& in);

// Where a window of the given outer size goes on a screen of the given size: a corner for codes 17
// to 20, the custom place for any other code. Used at start and whenever the screen changes.
PixelPoint CornerOrCustomPlace(int nPosition, int screenWidth, int screenHeight, int width, int height,
                               PixelPoint custom);

// A window of the given size at the given place stays where it is while the work area of a
// monitor shows enough of it to take hold of: a part at least titleHeight high (all of its height
// when it is lower) and a third of its width wide. One that shows less moves by the least distance
// that puts it wholly inside the work area of the monitor that shows most of it, or of the nearest
// monitor when none shows any. Any place is accepted, INT_MAX included.
PixelPoint KeepOnScreen(PixelPoint place, int width, int height, int titleHeight, std::span<const Monitor> monitors);

// A custom place of a panel grown taller than its first look by growth pixels (rows after the
// fifth): where its bottom hangs past the work area of the monitor its top-left stands on, it
// moves up by what hangs over, by growth at most, so that a place that held five rows inside the
// work area holds every count inside it, and a place that was partly off the screen stays as it was.
PixelPoint KeepGrowthOnScreen(PixelPoint place, int height, int growth, std::span<const Monitor> monitors);

// Where the panel goes when the display changes, visible or minimised (then it is the place it is
// restored to): a corner again by the same rule for the new screen size, a custom place kept while
// a monitor shows enough of it and otherwise brought onto one (KeepOnScreen). width and height are
// the window's outer size as it stands.
PixelPoint PlaceAfterDisplayChange(int nPosition, int screenWidth, int screenHeight, int width, int height,
                                   int titleHeight, PixelPoint current, std::span<const Monitor> monitors);
