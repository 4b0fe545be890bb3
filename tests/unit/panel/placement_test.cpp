#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "Placement.h"

namespace {

struct PlacementCase {
    int mode;
    int position;
    // In order x, y, width, height and a flag: modes 13, 14 and 16 give a size of 0 x 0 with the
    // flag true, the other modes tried give the narrowed size with it false.
    Placement expected;
};

// A 1024 x 768 screen, a 350 x 120 window whose face area is 100 pixels wide, custom place (40, 50).
constexpr PlacementInput Input(int mode, int position)
{
    return PlacementInput{mode, position, 1024, 768, 350, 120, 100, 40, 50};
}

// The right-hand corners depend on the width in use: kept at 350 the panel starts at 1024 - 350 =
// 674, narrowed to 240 it starts at 1024 - 240 = 784. The height is 120 either way, so the bottom
// corners share y = 768 - 120 = 648.
TEST(Placement, EveryPositionCodeInKeptAndNarrowedModes)
{
    // Narrowed width: 350 - 100 - 350 / 35 = 240.
    const PlacementCase cases[] = {
        {13, 17, {0, 0, 0, 0, true}},           {14, 18, {674, 0, 0, 0, true}},
        {16, 19, {0, 648, 0, 0, true}},         {13, 20, {674, 648, 0, 0, true}},
        {14, 21, {40, 50, 0, 0, true}},         {16, 0, {40, 50, 0, 0, true}},
        {13, 22, {40, 50, 0, 0, true}},         {15, 17, {0, 0, 240, 120, false}},
        {15, 18, {784, 0, 240, 120, false}},    {0, 19, {0, 648, 240, 120, false}},
        {15, 20, {784, 648, 240, 120, false}},  {0, 21, {40, 50, 240, 120, false}},
        {15, 0, {40, 50, 240, 120, false}},     {-1, 22, {40, 50, 240, 120, false}},
        {INT_MAX, 17, {0, 0, 240, 120, false}},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " position " << c.position);
        EXPECT_EQ(PlacePanel(Input(c.mode, c.position)), c.expected);
    }
}

TEST(Placement, AfterAScreenChangeCornersFollowTheNewSizeAndCustomStays)
{
    // The window as it stands (231 x 123, already narrowed or not), on 800 x 600 and on 1280 x 1024.
    struct Case {
        int position;
        int screenWidth;
        int screenHeight;
        PixelPoint expected;
    };
    // Bottom right on 800 x 600 is 800 - 231 = 569 and 600 - 123 = 477. The custom place (1000,
    // 900) comes back as it is even where it lies outside the screen, since the rescue is left to
    // KeepOnScreen.
    const Case cases[] = {
        {17, 800, 600, {0, 0}},      {18, 800, 600, {569, 0}},      {19, 800, 600, {0, 477}},
        {20, 800, 600, {569, 477}},  {20, 1280, 1024, {1049, 901}}, {18, 1280, 1024, {1049, 0}},
        {21, 800, 600, {1000, 900}}, {0, 1280, 1024, {1000, 900}},  {-1, 800, 600, {1000, 900}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "position " << c.position << " on " << c.screenWidth);
        EXPECT_EQ(CornerOrCustomPlace(c.position, c.screenWidth, c.screenHeight, 231, 123, {1000, 900}), c.expected);
    }
}

TEST(Placement, NarrowedWidthTruncatesTheThirtyFifth)
{
    struct Case {
        int width;
        int expected;
    };
    // The division truncates before it is subtracted: 349 / 35 is 9, so 349 - 100 - 9 = 240, the
    // same as 350 - 100 - 10; 351 gives 351 - 100 - 10 = 241.
    for (const Case c : {Case{350, 240}, Case{349, 240}, Case{351, 241}}) {
        SCOPED_TRACE(c.width);
        const Placement p = PlacePanel(PlacementInput{15, 20, 1024, 768, c.width, 99, 100, 0, 0});
        EXPECT_EQ(p.width, c.expected);
        EXPECT_EQ(p.height, 99);
        EXPECT_EQ(p.x, 1024 - c.expected);  // the narrowed right edge on the screen's edge
        EXPECT_EQ(p.y, 768 - 99);
    }
}

// A primary 1024 x 768 monitor with a 40-pixel taskbar at the bottom, and a second one at its left.
const std::vector<Monitor> kMonitors = {
    {{0, 0, 1024, 768}, {0, 0, 1024, 728}},
    {{-1280, 0, 0, 768}, {-1280, 0, 0, 768}},
};

struct ScreenCase {
    const char* what;
    PixelPoint place;
    PixelPoint expected;
};

// A 250 x 120 panel with a 23-pixel title bar: it takes a part of it 84 pixels wide (a third) and
// 23 high on one work area to stay.
TEST(Placement, APanelIsBroughtBackWhenNoWorkAreaShowsEnoughOfIt)
{
    const ScreenCase cases[] = {
        {"fully off to the right", {5000, 100}, {774, 100}},
        {"fully below", {300, 5000}, {300, 608}},
        {"far off to the left, nearest is the second monitor", {-9000, 200}, {-1280, 200}},
        {"fully above", {300, -500}, {300, 0}},
        {"off below and right", {5000, 5000}, {774, 608}},
        {"24 pixels at the right edge", {1000, 100}, {774, 100}},
        {"84 pixels at the right edge: a third", {940, 100}, {940, 100}},
        {"83 pixels at the right edge", {941, 100}, {774, 100}},
        {"20 rows below the top", {300, -100}, {300, 0}},
        {"23 rows below the top", {300, -97}, {300, -97}},
        {"22 rows below the top", {300, -98}, {300, 0}},
        {"23 rows above the taskbar", {300, 705}, {300, 705}},
        {"22 rows above the taskbar", {300, 706}, {300, 608}},
        {"over both monitors, enough on the first", {-50, 100}, {-50, 100}},
        {"over both monitors, enough on the second", {-200, 100}, {-200, 100}},
        {"too little on either: the first shows most", {1000, 706}, {774, 608}},
        {"just past the right edge", {1024, 100}, {774, 100}},
        {"stored extremes", {INT_MAX, INT_MIN}, {774, 0}},
    };
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(KeepOnScreen(c.place, 250, 120, 23, kMonitors), c.expected);
    }
}

TEST(Placement, WindowLargerThanTheWorkAreaKeepsItsTopLeftReachable)
{
    const std::vector<Monitor> one = {{{0, 0, 640, 480}, {0, 0, 640, 440}}};
    EXPECT_EQ(KeepOnScreen({2000, 2000}, 800, 600, 23, one), (PixelPoint{0, 0}));
}

// The place of an older run on 1024 x 768 with no taskbar: at 1000,700 a 230 x 124 panel shows
// only 24 x 68 pixels of itself, and is moved in; one lower than its title bar stays while it
// shows whole, and is moved in once it does not.
TEST(Placement, AStoredPlaceThatShowsTooLittleIsMovedInside)
{
    const std::vector<Monitor> screen = {{{0, 0, 1024, 768}, {0, 0, 1024, 768}}};
    struct Case {
        const char* what;
        PixelPoint place;
        int width;
        int height;
        PixelPoint expected;
    };
    const Case cases[] = {
        {"24 x 68 pixels shown", {1000, 700}, 230, 124, {794, 644}},
        {"a third of its width shown, 68 rows high", {947, 700}, 230, 124, {947, 700}},
        {"a third of its width shown, 22 rows high", {947, 746}, 230, 124, {794, 644}},
        {"a panel lower than its bar, whole", {100, 755}, 230, 13, {100, 755}},
        {"a panel lower than its bar, cut", {100, 756}, 230, 13, {100, 755}},
        {"wider than the screen, its left on it", {0, 0}, 2000, 124, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(KeepOnScreen(c.place, c.width, c.height, 23, screen), c.expected);
    }
}

// A display change from 1280 x 1024 to 800 x 600 with a 30-pixel taskbar at the bottom, for a
// 231 x 123 panel: the same answer whether the panel stands on the screen or waits minimised.
TEST(Placement, AfterADisplayChangeCornersGoToTheNewCornerAndALostCustomPlaceIsRescued)
{
    const std::vector<Monitor> small = {{{0, 0, 800, 600}, {0, 0, 800, 570}}};
    struct Case {
        const char* what;
        int position;
        PixelPoint before;
        PixelPoint expected;
    };
    const Case cases[] = {
        {"top left", 17, {0, 0}, {0, 0}},
        {"top right", 18, {1049, 0}, {569, 0}},
        {"bottom left", 19, {0, 901}, {0, 477}},
        {"bottom right", 20, {1049, 901}, {569, 477}},
        {"custom on no monitor", 21, {1000, 850}, {569, 447}},
        {"custom partly on the screen", 21, {700, 500}, {700, 500}},
        {"custom with too little on the screen", 21, {700, 560}, {569, 447}},
        {"custom wholly on the screen", 21, {100, 100}, {100, 100}},
        {"an unknown code is custom", 99, {1000, 850}, {569, 447}},
        {"custom far off above and left", 0, {-5000, -5000}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PlaceAfterDisplayChange(c.position, 800, 600, 231, 123, 23, c.before, small), c.expected);
    }
}

}  // namespace

namespace {

// A custom place of a panel taller by its rows after the fifth: it rises by what hangs below the
// work area, never by more than the rows added, never above the work area's top.
TEST(KeepGrowthOnScreen, ATallerPanelRisesByWhatItsRowsAddedAtMost)
{
    // 1024 x 768 with a 30-pixel taskbar at the bottom; a second monitor to the right, no taskbar.
    const std::vector<Monitor> monitors = {{{0, 0, 1024, 768}, {0, 0, 1024, 738}},
                                           {{1024, 0, 2048, 768}, {1024, 0, 2048, 768}}};
    struct Case {
        PixelPoint place;
        int height;
        int growth;
        PixelPoint expected;
    };
    const Case cases[] = {
        {{300, 600}, 130, 0, {300, 600}},     // five rows: never moved, even partly off
        {{300, 600}, 250, 120, {300, 488}},   // twelve rows from a place that held five
        {{300, 300}, 250, 120, {300, 300}},   // inside already
        {{300, 700}, 250, 120, {300, 580}},   // five rows hung off already: the rows' part only
        {{300, 100}, 900, 770, {300, 0}},     // taller than the work area: up to its top
        {{1100, 600}, 250, 120, {1100, 518}}, // the second monitor's own work area
        {{300, -50}, 250, 120, {300, -50}},   // above the top: not brought down
        {{-5000, 600}, 250, 120, {-5000, 600}},  // on no monitor: left to KeepOnScreen
    };
    for (const Case& c : cases) {
        const PixelPoint at = KeepGrowthOnScreen(c.place, c.height, c.growth, monitors);
        EXPECT_EQ(at.x, c.expected.x) << c.place.x << "," << c.place.y;
        EXPECT_EQ(at.y, c.expected.y) << c.place.x << "," << c.place.y;
    }
}

}  // namespace
