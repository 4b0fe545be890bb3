/*
 * Checks the arithmetic that fits the options banner into its dialog, on plain numbers with no
 * window opened. One table pins exact results of FitBanner, a sweep over DPIs then checks the
 * limits and proportions it must keep, and a second table does the same for SqueezedEdge, which
 * moves a control's edge into a narrower room.
 */
#include <gtest/gtest.h>

#include "BannerFit.h"

namespace {

// The banner file is 500 x 250. Box and dialog sizes are of the kind Wine's font metrics give.
TEST(BannerFit, FillsItsBoxAndShrinksOnlyWhenTheDialogWouldLeaveTheWorkArea)
{
    struct Case {
        const char* what;
        BannerFitInput in;
        BannerFit expected;
    };
    // In the case too tall for the work area, the dialog needs 1140 - 625 = 515 besides the
    // picture, leaving 768 - 515 = 253 for it, so 506 wide. It is centred at (1250 - 506) / 2 =
    // 372, and the controls move by 253 - 625 = -372.
    const Case cases[] = {
        {"96 DPI: the file's own size", {500, 250, 96, 500, 250, 506, 437, 1024, 768}, {500, 250, 0, 0, 0}},
        {"a box narrower than the enlarged picture: the dialog grows",
         {500, 250, 144, 710, 355, 716, 620, 1024, 768},
         {750, 375, 0, 20, 40}},
        {"a box wider than the enlarged picture: it grows to the box's width",
         {500, 250, 168, 915, 440, 921, 780, 1366, 1024},
         {915, 458, 0, 18, 0}},
        {"too tall for the work area: the controls move up under a smaller picture",
         {500, 250, 240, 1250, 625, 1262, 1140, 1366, 768},
         {506, 253, 372, -372, 0}},
        {"the overhang alone makes it too wide: as wide as the room",
         {500, 250, 144, 710, 355, 746, 620, 760, 2000},
         {724, 362, 0, 7, 14}},
        {"wider than the work area without the picture: as wide as the squeezed room",
         {500, 250, 144, 800, 400, 812, 700, 700, 768},
         {688, 344, 56, -56, 0}},
        {"no picture", {0, 0, 144, 710, 355, 716, 620, 1024, 768}, {0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const BannerFit fit = FitBanner(c.in);
        EXPECT_EQ(fit, c.expected) << fit.width << " x " << fit.height << " at " << fit.left << ", down " << fit.down
                                   << ", right " << fit.right;
    }
}

TEST(BannerFit, AShrunkDialogIsExactlyAsTallAsTheWorkAreaAtMost)
{
    // Every DPI from 96 to 480 on a 1366 x 768 work area, with a dialog that grows with the DPI.
    for (int dpi = 96; dpi <= 480; dpi += 24) {
        SCOPED_TRACE(dpi);
        const int box = 500 * dpi / 96 + dpi / 10;
        const BannerFitInput in{500, 250, dpi, box, box / 2, box + 12, box / 2 + 300 * dpi / 96, 1366, 768};
        const BannerFit fit = FitBanner(in);
        // Above 240 DPI the dialog without its picture already exceeds 768, so no picture size
        // could make it fit.
        if (in.dialogHeight - in.boxHeight < 768) {
            EXPECT_LE(in.dialogHeight + fit.down, 768);
        }
        EXPECT_NEAR(fit.height * 2, fit.width, 1) << "the picture keeps its shape";
        EXPECT_LE(fit.width, box);
    }
}

TEST(BannerFit, ControlsOfADialogWiderThanTheWorkAreaMoveInByOneFactor)
{
    struct Case {
        int edge;
        int clientWidth;
        int roomWidth;
        int expected;
    };
    // 705 * 1358 / 1411 is 678.5 and gives 678: the fraction is dropped. Edges stay put when the
    // room is wide enough or the client width is 0.
    const Case cases[] = {
        {0, 1411, 1358, 0},    {1411, 1411, 1358, 1358}, {1402, 1411, 1358, 1349}, {705, 1411, 1358, 678},
        {500, 900, 1000, 500}, {500, 900, 900, 500},     {500, 0, 1000, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.edge << " of " << c.clientWidth << " into " << c.roomWidth);
        EXPECT_EQ(SqueezedEdge(c.edge, c.clientWidth, c.roomWidth), c.expected);
    }
}

}  // namespace
