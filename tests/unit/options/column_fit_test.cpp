#include <gtest/gtest.h>

#include <vector>

#include "ColumnFit.h"

namespace {

// The template's five columns at 96 DPI: 96 px wide with 4 px between, the last 80 px.
const std::vector<OptionColumn> kTemplate = {{8, 96, 0}, {108, 96, 0}, {208, 96, 0}, {308, 96, 0}, {409, 80, 0}};

std::vector<OptionColumn> Needing(std::vector<int> needed)
{
    std::vector<OptionColumn> columns = kTemplate;
    for (size_t i = 0; i < columns.size(); ++i) {
        columns[i].needed = needed[i];
    }
    return columns;
}

TEST(FitColumns, TextsThatFitKeepTheTemplate)
{
    const std::vector<ColumnPlace> kept = {{8, 96}, {108, 96}, {208, 96}, {308, 96}, {409, 80}};
    EXPECT_EQ(FitColumns(Needing({60, 70, 50, 96, 80}), 497), kept);
}

TEST(FitColumns, AWideTextWidensItsColumnAndMovesTheOthersOver)
{
    // The first needs 20 more, the last 12 more; the gaps (4, 4, 4, 5) stay.
    const std::vector<ColumnPlace> fitted = {{8, 116}, {128, 96}, {228, 96}, {328, 96}, {429, 92}};
    EXPECT_EQ(FitColumns(Needing({116, 40, 40, 40, 92}), 530), fitted);
}

TEST(FitColumns, TooWideForTheRoomTheGapsNarrowThenEveryColumnGivesUpItsShare)
{
    // 600 px of columns and 17 of gaps into 497 - 8: the gaps (4, 4, 4, 5) give up all but a pixel
    // each (13 px), then each column a fifth of the 115 px still missing.
    const std::vector<OptionColumn> columns = Needing({120, 120, 120, 120, 120});
    const std::vector<ColumnPlace> places = FitColumns(columns, 497);
    const std::vector<ColumnPlace> expected = {{8, 97}, {106, 97}, {204, 97}, {302, 97}, {400, 97}};
    EXPECT_EQ(places, expected);
    EXPECT_LE(places.back().left + places.back().width, 497);
}

TEST(FitColumns, ShortOfRoomTheColumnsGiveUpWhatTheirTextsDoNotNeedFirst)
{
    // 502 px of columns for 472: the 30 px come from the slack (36, 26 and 46 px; none in the last
    // two, widened to their texts) in proportion, 10, 7 and 13, and every text stays whole.
    const std::vector<ColumnPlace> places = FitColumns(Needing({60, 70, 50, 110, 104}), 497);
    const std::vector<ColumnPlace> expected = {{8, 86}, {98, 89}, {191, 83}, {278, 110}, {393, 104}};
    EXPECT_EQ(places, expected);
    EXPECT_LE(places.back().left + places.back().width, 497);
    const int needed[] = {60, 70, 50, 110, 104};
    for (size_t i = 0; i < places.size(); ++i) {
        EXPECT_GE(places[i].width, needed[i]) << i;
    }
}

TEST(FitColumns, TextsThatFitInATemplateWiderThanTheRoomGiveUpTheirSlack)
{
    // At a DPI where the template itself passes the work area's edge: 20 px short, each text whole.
    const std::vector<ColumnPlace> places = FitColumns(Needing({60, 70, 50, 96, 80}), 469);
    EXPECT_EQ(places.back().left + places.back().width, 469);
    const int needed[] = {60, 70, 50, 96, 80};
    for (size_t i = 0; i < places.size(); ++i) {
        EXPECT_GE(places[i].width, needed[i]) << i;
    }
}

TEST(FitColumns, NoColumnsNoPlaces)
{
    EXPECT_TRUE(FitColumns({}, 100).empty());
}

}  // namespace
