#include "PixelGeometry.h"

#include <cstdint>

namespace {

// The least shift on one axis that puts [low, low + length) inside [areaLow, areaHigh). In 64
// bits: a stored place near INT_MAX plus the window's size must not overflow.
std::int64_t Shift(std::int64_t low, std::int64_t length, std::int64_t areaLow, std::int64_t areaHigh)
{
    if (low < areaLow || length > areaHigh - areaLow) {
        return areaLow - low;
    }
    if (low + length > areaHigh) {
        return areaHigh - (low + length);
    }
    return 0;
}

}  // namespace

PixelPoint CentredOn(int width, int height, const PixelRect& over)
{
    return PixelPoint{over.left + (over.Width() - width) / 2, over.top + (over.Height() - height) / 2};
}

PixelPoint PlaceInside(PixelPoint at, int width, int height, const PixelRect& area)
{
    const std::int64_t dx = Shift(at.x, width, area.left, area.right);
    const std::int64_t dy = Shift(at.y, height, area.top, area.bottom);
    return PixelPoint{static_cast<int>(at.x + dx), static_cast<int>(at.y + dy)};
}
