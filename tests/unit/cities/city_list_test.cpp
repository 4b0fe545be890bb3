/*
 * Checks how a list of city rows may be edited: adding, removing, selecting, moving, and taking in
 * rows handed to it. Each test builds its start with Rows, edits a CityList and compares the rows
 * left and, where it matters, the selected index, which counts from 0. Many expectations rest on
 * one rule: a row without a zone shows the built-in city of its place, so it can stand only in the
 * first CITY_COUNT places.
 */
#include <gtest/gtest.h>

#include <string>

#include "CityList.h"

namespace {

// The key doubles as the name, so one string identifies a row wherever it moves.
CityChoice Zone(const std::string& key) { return CityChoice{key, key}; }

// Rows 1 to 5 built in, then zones "Z6".."Zn".
CityChoices Rows(int nCount)
{
    CityChoices rows = BuiltInCityChoices();
    rows.resize(static_cast<size_t>(std::min(nCount, CITY_COUNT)));
    // Zones are numbered by place, counted from 1: Rows(8) keeps the five built-in rows and adds
    // Z6, Z7 and Z8, while Rows(1) never enters this loop.
    for (int i = CITY_COUNT; i < nCount; ++i) {
        rows.push_back(Zone("Z" + std::to_string(i + 1)));
    }
    return rows;
}

TEST(CityList, AddsToTwelveAndRemovesToOne)
{
    CityList list(Rows(1));
    EXPECT_FALSE(list.CanRemove());
    EXPECT_FALSE(list.Remove());
    ASSERT_TRUE(list.Add(CityChoice{})) << "a built-in row among the built-in cities";
    EXPECT_EQ(list.Rows(), (CityChoices{BuiltInCityChoices()[0], BuiltInCityChoices()[1]}));
    EXPECT_TRUE(list.CanRemove());
    CityList grow(Rows(CITY_COUNT));
    EXPECT_FALSE(grow.Add(CityChoice{})) << "no built-in row after the built-in cities";
    for (int n = CITY_COUNT + 1; n <= MAX_CITY_ROWS; ++n) {
        ASSERT_TRUE(grow.CanAdd());
        ASSERT_TRUE(grow.Add(Zone("A" + std::to_string(n))));
        EXPECT_EQ(grow.Count(), n);
        EXPECT_EQ(grow.Selected(), n - 1) << "the new row is selected";
    }
    EXPECT_FALSE(grow.CanAdd());
    EXPECT_FALSE(grow.Add(Zone("Z13")));
    EXPECT_EQ(grow.Count(), MAX_CITY_ROWS);
    while (grow.CanRemove()) {
        const int before = grow.Count();
        ASSERT_TRUE(grow.Remove());
        EXPECT_EQ(grow.Count(), before - 1);
        EXPECT_LT(grow.Selected(), grow.Count());
    }
    EXPECT_EQ(grow.Count(), 1);
    EXPECT_EQ(grow.Rows()[0], BuiltInCityChoices()[0]);
}

TEST(CityList, ARemovedRowShiftsTheLaterOnesUp)
{
    CityList list(Rows(8));
    list.Select(2);
    ASSERT_TRUE(list.Remove());
    const CityChoices builtIn = BuiltInCityChoices();
    // Rows 4 and 5 built in move up and become the built-in cities of their new places.
    const CityChoices expected{builtIn[0], builtIn[1], builtIn[2], builtIn[3], Zone("Z6"), Zone("Z7"), Zone("Z8")};
    EXPECT_EQ(list.Rows(), expected);
    EXPECT_EQ(list.Selected(), 2);
    // Index 6 is Z8, the last of the seven rows left.
    list.Select(6);
    ASSERT_TRUE(list.Remove());
    EXPECT_EQ(list.Selected(), 5) << "the last row removed: the one above is selected";
}

TEST(CityList, MovesARowUpAndDownWithoutABuiltInRowAfterTheBuiltInCities)
{
    CityList list(Rows(7));
    list.Select(6);
    EXPECT_FALSE(list.CanMoveDown());
    ASSERT_TRUE(list.MoveUp());
    EXPECT_EQ(list.Selected(), 5);
    EXPECT_EQ(list.Rows()[5], Zone("Z7"));
    EXPECT_EQ(list.Rows()[6], Zone("Z6"));
    // Row 6 would put built-in row 5 after the built-in cities.
    EXPECT_FALSE(list.CanMoveUp());
    EXPECT_FALSE(list.MoveUp());
    // Row 5 is built in too, so it may not move down; moving it up only swaps two rows that take
    // their city from their place.
    list.Select(4);
    EXPECT_FALSE(list.CanMoveDown());
    ASSERT_TRUE(list.MoveUp());
    EXPECT_EQ(list.Rows()[3], BuiltInCityChoices()[3]) << "a built-in row is its place's city";
    list.Select(0);
    EXPECT_FALSE(list.CanMoveUp());
    // A row with a zone may stand in any place, and each step down lifts its neighbour by one,
    // which keeps built-in rows among the first five.
    list.SetSelected(Zone("Tokyo"));
    for (int place = 1; place < list.Count(); ++place) {
        ASSERT_TRUE(list.MoveDown());
        EXPECT_EQ(list.Rows()[static_cast<size_t>(place)], Zone("Tokyo"));
        EXPECT_EQ(list.Selected(), place);
    }
    EXPECT_EQ(list.Rows()[0], BuiltInCityChoices()[0]);
    EXPECT_FALSE(list.CanMoveDown());
}

TEST(CityList, TakesWhatThePanelGave)
{
    CityChoices many = Rows(MAX_CITY_ROWS);
    many.push_back(Zone("Z13"));
    EXPECT_EQ(CityList(many).Count(), MAX_CITY_ROWS);
    EXPECT_EQ(CityList(CityChoices{}).Rows(), BuiltInCityChoices());
    CityChoices gap = Rows(7);
    // Row 6 loses its zone and is dropped, so Z7 moves up into its place.
    gap[5] = CityChoice{};
    EXPECT_EQ(CityList(gap).Count(), 6) << "a row after the built-in cities without a zone is none";
}

}  // namespace
