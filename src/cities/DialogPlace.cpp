#include "DialogPlace.h"

#include <algorithm>

namespace {

// The start of a span of the given length centred on [first, last), kept within [low, high).
int CentredStart(int length, int first, int last, int low, int high)
{
    const int centred = first + (last - first - length) / 2;
    return std::max(low, std::min(centred, high - length));
}

}  // namespace

ScreenBox CentredInside(int width, int height, const ScreenBox& owner, const ScreenBox& work)
{
    const int left = CentredStart(width, owner.left, owner.right, work.left, work.right);
    const int top = CentredStart(height, owner.top, owner.bottom, work.top, work.bottom);
    return ScreenBox{left, top, left + width, top + height};
}
