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

TEST(FitColumns, TooWideForTheRoomEveryColumnGivesUpItsShare)
{
    // 600 px of columns into 497 - 8 - 17 = 472: each at 472/600 of its width, the last ending by 497.
    const std::vector<OptionColumn> columns = Needing({120, 120, 120, 120, 120});
    const std::vector<ColumnPlace> places = FitColumns(columns, 497);
    const std::vector<ColumnPlace> expected = {{8, 94}, {106, 94}, {204, 94}, {302, 94}, {401, 94}};
    EXPECT_EQ(places, expected);
    EXPECT_LE(places.back().left + places.back().width, 497);
}

TEST(FitColumns, NoColumnsNoPlaces)
{
    EXPECT_TRUE(FitColumns({}, 100).empty());
}

}  // namespace
