#include <gtest/gtest.h>

#include "RowColumns.h"

namespace {

// The panel's row layout at 96 DPI in the font it was made for ("MS Sans Serif" 8, 6 x 13 base
// units): name 6..66, time 66..96, day 103..130, face from 136.
constexpr RowColumns kTemplate{6, 66, 66, 96, 103, 130, 136};

TEST(FitRowColumns, TextsThatFitLeaveEveryColumnWhereItIs)
{
    // "Los Angeles" 58 px after a 1-px margin ends at 65; "22:28" 27 px starts at 69; "Wed" 23 px
    // after a 2-px margin ends at 128, a gap of 8 before the face.
    for (const RowTexts texts : {RowTexts{58, 27, 23, 1, 2}, RowTexts{0, 0, 0, 0, 0}, RowTexts{60, 28, 24, 0, 0}}) {
        EXPECT_EQ(FitRowColumns(kTemplate, texts, 2), kTemplate);
    }
}

TEST(FitRowColumns, EachColumnGrowsRightAndMovesWhatLiesRightOfIt)
{
    struct Case {
        const char* what;
        RowTexts texts;
        int gap;
        RowColumns fit;
    };
    const Case cases[] = {
        // Name 1 px too close to the time: the time field and all after it move by one.
        {"name", {61, 27, 23, 1, 2}, 2, {6, 68, 68, 97, 104, 131, 137}},
        // A name longer than its field: the field grows past it to where the time's field begins,
        // the time's text a gap later.
        {"long name", {70, 27, 23, 1, 2}, 2, {6, 77, 77, 106, 113, 140, 146}},
        // A time wider than its field: it grows right, so that the name keeps its gap.
        {"wide time", {58, 34, 23, 1, 2}, 2, {6, 66, 67, 101, 108, 135, 141}},
        // A wider day margin: the day field grows right, the face still has its gap.
        {"day margin", {58, 27, 23, 1, 7}, 2, {6, 66, 66, 96, 103, 133, 136}},
        // A day too wide for its field and the face: the field grows, the face keeps a gap.
        {"wide day", {58, 27, 34, 1, 2}, 2, {6, 66, 66, 96, 103, 139, 141}},
        // A wider gap asked for at a higher DPI moves every column.
        {"gap", {58, 27, 23, 1, 2}, 6, {6, 66, 68, 98, 105, 132, 138}},
        // Everything at once adds up.
        {"all", {70, 34, 34, 1, 2}, 2, {6, 77, 79, 113, 120, 156, 158}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FitRowColumns(kTemplate, c.texts, c.gap), c.fit);
    }
}

TEST(FitRowColumns, FittedColumnsHoldTheirTextsWithTheGapAndFitAgainUnchanged)
{
    // Any texts, any gap: every text whole in its field, a gap before the next, and a second fit
    // changes nothing (a DPI change lays the rows out again over the fitted columns).
    for (int name = 0; name <= 120; name += 7) {
        for (int time = 0; time <= 60; time += 5) {
            for (int day = 0; day <= 50; day += 6) {
                for (int gap : {1, 2, 4}) {
                    const RowTexts texts{name, time, day, 1, 2};
                    const RowColumns fit = FitRowColumns(kTemplate, texts, gap);
                    const int nameEnd = fit.nameLeft + 1 + name;
                    EXPECT_LE(nameEnd, fit.nameRight);
                    EXPECT_LE(nameEnd + gap, fit.timeRight - time);
                    EXPECT_LE(fit.timeLeft, fit.timeRight - time);
                    EXPECT_LE(fit.timeRight + gap, fit.dayLeft + 2);
                    EXPECT_LE(fit.dayLeft + 2 + day, fit.dayRight);
                    EXPECT_LE(fit.dayLeft + 2 + day + gap, fit.faceLeft);
                    EXPECT_GE(fit.faceLeft, kTemplate.faceLeft);
                    // No box reaches into the next.
                    EXPECT_LE(fit.nameRight, fit.timeLeft);
                    EXPECT_LE(fit.timeRight, fit.dayLeft);
                    EXPECT_LE(fit.dayRight, fit.faceLeft);
                    ASSERT_EQ(FitRowColumns(fit, texts, gap), fit) << name << " " << time << " " << day;
                }
            }
        }
    }
}

}  // namespace
