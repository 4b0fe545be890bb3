#include "BannerFit.h"

#include <algorithm>
#include <cstdint>

namespace {

// value * numerator / denominator, rounded half away from zero as MulDiv rounds; 0 for a zero
// denominator.
int Scale(int value, int numerator, int denominator)
{
    if (denominator == 0) {
        return 0;
    }
    const std::int64_t product = std::int64_t{value} * numerator;
    const std::int64_t half = denominator / 2;
    return static_cast<int>((product >= 0 ? product + half : product - half) / denominator);
}

}  // namespace

BannerFit FitBanner(const BannerFitInput& in)
{
    if (in.pictureWidth <= 0 || in.pictureHeight <= 0) {
        return {0, 0, 0, 0, 0};
    }
    int width = Scale(in.pictureWidth, in.dpi, 96);
    int height = Scale(in.pictureHeight, in.dpi, 96);
    if (width < in.boxWidth) {
        width = in.boxWidth;
        height = Scale(in.pictureHeight, in.boxWidth, in.pictureWidth);
    }
    const int down = std::max(0, height - in.boxHeight);
    const int right = std::max(0, width - in.boxWidth);
    const bool fitsHeight = in.dialogHeight + down <= in.workHeight;
    const bool fitsWidth = in.dialogWidth + right <= in.workWidth;
    if (fitsHeight && fitsWidth) {
        return {width, height, 0, down, right};
    }
    // The room that the controls and the frame leave for the picture, which keeps its shape; the
    // controls then sit right under it, moved up if it is shorter than its box.
    // A dialog wider than the work area even without the picture has its controls brought closer
    // (SqueezedEdge): the picture then fits the same room.
    const int roomWidth = std::max(1, in.workWidth - (in.dialogWidth - in.boxWidth));
    const int roomHeight = std::max(1, in.workHeight - (in.dialogHeight - in.boxHeight));
    const auto roomWidthForHeight =
        static_cast<int>(std::int64_t{roomHeight} * in.pictureWidth / in.pictureHeight);  // rounded down
    const int fitWidth = std::max(1, std::min({width, roomWidth, roomWidthForHeight}));
    const int fitHeight = std::max(1, static_cast<int>(std::int64_t{fitWidth} * in.pictureHeight / in.pictureWidth));
    return {fitWidth, fitHeight, std::max(0, (in.boxWidth - fitWidth) / 2), fitHeight - in.boxHeight,
            std::max(0, fitWidth - in.boxWidth)};
}

int SqueezedEdge(int edge, int clientWidth, int roomWidth)
{
    if (clientWidth <= 0 || roomWidth <= 0 || roomWidth >= clientWidth) {
        return edge;
    }
    return static_cast<int>(std::int64_t{edge} * roomWidth / clientWidth);  // rounded down: never past the room
}
