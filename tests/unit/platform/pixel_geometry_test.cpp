/*
 * Checks the two steps that place a window over another: CentredOn gives the top left corner that
 * centres a size on a rectangle, and PlaceInside moves that corner just far enough to keep the
 * size within an area. The first test chains them, the others take each alone. Rectangles are
 * written as left, top, right, bottom.
 */
#include <gtest/gtest.h>

#include <climits>

#include "PixelGeometry.h"

namespace {

struct PlaceCase {
    const char* what;
    int width;
    int height;
    PixelRect over;
    PixelRect area;
    PixelPoint expected;
};

// A dialog centred on its owner and kept inside the work area, as the Cities dialog opens.
TEST(PixelGeometry, CentredOnTheOwnerAndKeptInsideTheWorkArea)
{
    const PixelRect screen{0, 0, 1024, 738};
    // For the bottom right owner, centring gives 774 + (250 - 480) / 2 = 659 and 618 + (120 - 230)
    // / 2 = 563; the area allows at most 1024 - 480 = 544 and 738 - 230 = 508. A window larger
    // than the area goes to its top left.
    const PlaceCase cases[] = {
        {"room all round", 200, 100, {300, 100, 550, 220}, screen, {325, 110}},
        {"owner in the top left corner", 480, 230, {0, 0, 250, 120}, screen, {0, 0}},
        {"owner in the bottom right corner", 480, 230, {774, 618, 1024, 738}, screen, {544, 508}},
        {"owner partly off the screen", 480, 230, {-200, 300, 50, 420}, screen, {0, 245}},
        {"a monitor left of the main one", 480, 230, {-300, 500, -50, 620}, {-1280, 0, 0, 1024}, {-480, 445}},
        {"larger than the work area", 1200, 900, {300, 100, 550, 220}, screen, {0, 0}},
    };
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PlaceInside(CentredOn(c.width, c.height, c.over), c.width, c.height, c.area), c.expected);
    }
}

TEST(PixelGeometry, CentringTruncatesTowardZero)
{
    struct Case {
        int width;
        int height;
        PixelRect over;
        PixelPoint expected;
    };
    const Case cases[] = {
        {32, 32, {0, 0, 160, 40}, {64, 4}},
        {32, 32, {0, 0, 161, 41}, {64, 4}},      // an odd pixel left over goes to the right and bottom
        {32, 32, {0, 0, 0, 0}, {-16, -16}},      // a minimised window's empty client area
        {33, 33, {0, 0, 0, 0}, {-16, -16}},      // -33 / 2 truncates toward zero
        {100, 50, {-300, -200, -100, -100}, {-250, -175}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CentredOn(c.width, c.height, c.over), c.expected);
    }
}

TEST(PixelGeometry, PlaceInsideMovesByTheLeastDistanceAndNeverOverflows)
{
    const PixelRect area{0, 0, 1024, 728};
    struct Case {
        const char* what;
        PixelPoint at;
        PixelPoint expected;
    };
    // The furthest corner is 1024 - 250 = 774 and 728 - 120 = 608. The extremes matter because
    // adding the width to INT_MAX would overflow an int.
    const Case cases[] = {
        {"inside stays", {100, 100}, {100, 100}},
        {"touching the edges stays", {774, 608}, {774, 608}},
        {"off to the right", {5000, 100}, {774, 100}},
        {"off above and left", {-9000, -500}, {0, 0}},
        {"one pixel past the bottom", {300, 609}, {300, 608}},
        {"stored extremes", {INT_MAX, INT_MIN}, {774, 0}},
        {"the other extremes", {INT_MIN, INT_MAX}, {0, 608}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PlaceInside(c.at, 250, 120, area), c.expected);
    }
}

}  // namespace
