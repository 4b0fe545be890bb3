/*
 * Works out where the panel stands, and how wide it opens, from plain numbers; no window is
 * touched here. The opening place and the place after a display change share CornerOrCustomPlace,
 * so a corner code means the same both times. PlacePanel hands a custom place back without looking
 * at the monitors, while PlaceAfterDisplayChange passes it through KeepOnScreen.
 */
#include "Placement.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "SettingCodes.h"

bool KeepsFace(int nMode) { return nMode == MODE_NO_SECONDS || nMode == MODE_SHOW_SECONDS || nMode == MODE_SPECIAL; }

// Relies on the corner codes forming one run. A code inside it without a case in
// CornerOrCustomPlace would give back the custom place and skip KeepOnScreen after a display
// change.
bool IsCornerPosition(int nPosition) { return nPosition >= POS_TOP_LEFT && nPosition <= POS_BOTTOM_RIGHT; }

PixelPoint CornerOrCustomPlace(int nPosition, int screenWidth, int screenHeight, int width, int height,
                               PixelPoint custom)
{
    // Negative when the window is wider than the screen: the right edges still meet and the left
    // part hangs off.
    const int right = screenWidth - width;
    const int bottom = screenHeight - height;
    switch (nPosition) {
    case POS_TOP_LEFT:
        return {0, 0};
    case POS_TOP_RIGHT:
        return {right, 0};
    case POS_BOTTOM_LEFT:
        return {0, bottom};
    case POS_BOTTOM_RIGHT:
        return {right, bottom};
    default:
        return custom;
    }
}

Placement PlacePanel(const PlacementInput& in)
{
    // A window 350 wide with a face of 100 narrows to 350 - 100 - 10 = 240, and the right corners
    // are reckoned from that width.
    const bool keep = KeepsFace(in.nMode);
    // Integer division truncating toward zero, as the window has always been narrowed.
    const int width = keep ? in.windowWidth : in.windowWidth - in.faceWidth - in.windowWidth / 35;
    const int height = in.windowHeight;
    const PixelPoint at =
        CornerOrCustomPlace(in.nPosition, in.screenWidth, in.screenHeight, width, height, {in.customX, in.customY});
    return keep ? Placement{at.x, at.y, 0, 0, true} : Placement{at.x, at.y, width, height, false};
}

namespace {

// Edges in 64 bits: a stored place near INT_MAX plus the window's size must not overflow.
struct WideRect {
    std::int64_t left;
    std::int64_t top;
    std::int64_t right;
    std::int64_t bottom;
};

WideRect Widen(const PixelRect& r) { return {r.left, r.top, r.right, r.bottom}; }

WideRect Intersection(const WideRect& a, const WideRect& b)
{
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

// Rectangles apart intersect with right below left. Clamping each axis to 0 keeps two negative
// extents from multiplying into a positive area.
std::int64_t Width(const WideRect& r) { return std::max<std::int64_t>(0, r.right - r.left); }

std::int64_t Height(const WideRect& r) { return std::max<std::int64_t>(0, r.bottom - r.top); }

// Gap between two ranges on one axis, 0 when they touch or overlap.
std::int64_t Gap(std::int64_t aLow, std::int64_t aHigh, std::int64_t bLow, std::int64_t bHigh)
{
    if (aHigh <= bLow) {
        return bLow - aHigh;
    }
    if (bHigh <= aLow) {
        return aLow - bHigh;
    }
    return 0;
}

}  // namespace

PixelPoint KeepOnScreen(PixelPoint place, int width, int height, int titleHeight, std::span<const Monitor> monitors)
{
    const WideRect rect{place.x, place.y, std::int64_t{place.x} + width, std::int64_t{place.y} + height};
    // What must show to take hold of it: the title bar's height, over a third of its width.
    const std::int64_t enoughHeight = std::max(1, std::min(titleHeight, height));
    // Rounded up: a width of 100 needs 34 pixels showing.
    const std::int64_t enoughWidth = std::max(1, (width + 2) / 3);
    const Monitor* most = nullptr;
    std::int64_t mostShown = 0;
    const Monitor* nearest = nullptr;
    double best = std::numeric_limits<double>::infinity();
    for (const Monitor& m : monitors) {
        const WideRect shown = Intersection(rect, Widen(m.work));
        // One monitor must show enough by itself; parts on two are not added up.
        if (Width(shown) >= enoughWidth && Height(shown) >= enoughHeight) {
            return place;
        }
        if (const std::int64_t area = Width(shown) * Height(shown); area > mostShown) {
            mostShown = area;
            most = &m;
        }
        // Distance goes by the full bounds, not the work area: a window wholly behind a taskbar is
        // at distance 0 from that monitor and stays with it.
        const WideRect bounds = Widen(m.bounds);
        // In floating point: gaps between stored extremes reach 2^32, their squares overflow 64 bits.
        const auto dx = static_cast<double>(Gap(rect.left, rect.right, bounds.left, bounds.right));
        const auto dy = static_cast<double>(Gap(rect.top, rect.bottom, bounds.top, bounds.bottom));
        const double distance = dx * dx + dy * dy;
        if (distance < best) {
            best = distance;
            nearest = &m;
        }
    }
    const Monitor* into = most ? most : nearest;
    // Null only when the list of monitors is empty.
    if (!into) {
        return place;
    }
    return PlaceInside(place, width, height, into->work);
}

PixelPoint KeepGrowthOnScreen(PixelPoint place, int height, int growth, std::span<const Monitor> monitors)
{
    // Also keeps the clamp below valid, whose upper limit must not be under 0.
    if (growth <= 0) {
        return place;
    }
    for (const Monitor& m : monitors) {
        if (place.x >= m.bounds.left && place.x < m.bounds.right && place.y >= m.bounds.top &&
            place.y < m.bounds.bottom) {
            // With y 800, height 300 and a work area ending at 1040 the overhang is 60; a growth
            // of 40 limits the move, giving y 760.
            const std::int64_t overhang = std::int64_t{place.y} + height - m.work.bottom;
            const std::int64_t up = std::clamp<std::int64_t>(overhang, 0, growth);
            // Never above the work area's top, nor lower than it stood.
            return {place.x,
                    static_cast<int>(std::max<std::int64_t>(place.y - up, std::min<std::int64_t>(place.y, m.work.top)))};
        }
    }
    return place;
}

PixelPoint PlaceAfterDisplayChange(int nPosition, int screenWidth, int screenHeight, int width, int height,
                                   int titleHeight, PixelPoint current, std::span<const Monitor> monitors)
{
    if (IsCornerPosition(nPosition)) {
        return CornerOrCustomPlace(nPosition, screenWidth, screenHeight, width, height, current);
    }
    return KeepOnScreen(current, width, height, titleHeight, monitors);
}
