/*
 * Checks that CentredInside centres a box of a given size on its owner and then shifts it, without
 * resizing, to fit the work area.
 */
#include <gtest/gtest.h>

#include "DialogPlace.h"

namespace {

struct PlaceCase {
    const char* label;
    int width;
    int height;
    ScreenBox owner;
    ScreenBox work;
    ScreenBox expected;
};

TEST(CentredInside, CentresOnTheOwnerAndStaysInTheWorkArea)
{
    const ScreenBox screen{0, 0, 1024, 738};
    // In the first case the owner's centre is (425, 160), so a 200 by 100 box starts at (325,
    // 110). A box larger than the work area keeps its left and top edges inside and runs over at
    // the right and bottom.
    const PlaceCase cases[] = {
        {"room all round", 200, 100, {300, 100, 550, 220}, screen, {325, 110, 525, 210}},
        {"owner in the top left corner", 480, 230, {0, 0, 250, 120}, screen, {0, 0, 480, 230}},
        {"owner in the bottom right corner", 480, 230, {774, 618, 1024, 738}, screen, {544, 508, 1024, 738}},
        {"owner partly off the screen", 480, 230, {-200, 300, 50, 420}, screen, {0, 245, 480, 475}},
        {"a monitor left of the main one", 480, 230, {-300, 500, -50, 620}, {-1280, 0, 0, 1024}, {-480, 445, 0, 675}},
        {"larger than the work area", 1200, 900, {300, 100, 550, 220}, screen, {0, 0, 1200, 900}},
    };
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(c.label);
        const ScreenBox box = CentredInside(c.width, c.height, c.owner, c.work);
        EXPECT_EQ(box.left, c.expected.left);
        EXPECT_EQ(box.top, c.expected.top);
        EXPECT_EQ(box.right, c.expected.right);
        EXPECT_EQ(box.bottom, c.expected.bottom);
    }
}

}  // namespace
