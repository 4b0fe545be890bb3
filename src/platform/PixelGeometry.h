#pragma once

// Points and rectangles in pixels, on the screen or in a window's client area, and where a window
// goes inside another rectangle. Portable: the rules that place windows are tested natively.

struct PixelPoint {
    int x;
    int y;
    friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

// A width and a height in pixels, such as the screen's.
struct PixelSize {
    int width;
    int height;
    friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

// Right and bottom excluded, as Win32's RECT and the ellipse calls take them.
struct PixelRect {
    int left;
    int top;
    int right;
    int bottom;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// A monitor's full bounds and the work area that taskbars leave free.
struct Monitor {
    PixelRect bounds;
    PixelRect work;
};

// The top-left corner of a width x height box centred on over, with integer division truncating
// toward zero.
PixelPoint CentredOn(int width, int height, const PixelRect& over);

// The top-left corner of a width x height box at at, moved by the least distance that puts it
// wholly inside area. A box wider or taller than the area keeps its left or top edge on the area's,
// where a window's caption and first fields are. Any place is accepted, INT_MAX included.
PixelPoint PlaceInside(PixelPoint at, int width, int height, const PixelRect& area);
