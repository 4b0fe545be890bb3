#include <gtest/gtest.h>

#include "CitiesTestSupport.h"
#include "CityChoice.h"
#include "RowsText.h"

namespace {

TEST(CityChoiceRow, ShowsTheChosenZoneInTheRowsFormat)
{
    FakeZones zones;
    zones.Add("Nepal Standard Time", NoDaylight(-345));
    zones.Add("Dateline Standard Time", NoDaylight(720));
    const YearTransitions transitions = FindYearTransitions(2025);
    const WallTime t = At("2025-07-01 18:30");

    const CityRowTexts nepal = FormatCityChoiceRow({"Kathmandu", "Nepal Standard Time"}, 0, t, transitions, zones);
    EXPECT_EQ(nepal.strTime, "  0:15");
    EXPECT_EQ(nepal.strDay, "Wed");
    const CityRowTexts dateline = FormatCityChoiceRow({"Baker", "Dateline Standard Time"}, 4, t, transitions, zones);
    EXPECT_EQ(dateline.strTime, "  6:30");
    EXPECT_EQ(dateline.strDay, "Tue");
}

TEST(CityChoiceRow, FallsBackToTheBuiltInCityWithoutRules)
{
    FakeZones zones;
    const YearTransitions transitions = FindYearTransitions(2025);
    const WallTime t = At("2025-07-01 18:30");
    // Row 1 is New York, on daylight time in July: 14:30 on Tuesday.
    const CityRowTexts missing = FormatCityChoiceRow({"Home", "Vanished Zone"}, 1, t, transitions, zones);
    EXPECT_EQ(missing.strTime, "14:30");
    EXPECT_EQ(missing.strDay, "Tue");
    const CityRowTexts builtIn = FormatCityChoiceRow(BuiltInCityChoices()[4], 4, t, transitions, zones);
    EXPECT_EQ(builtIn.strTime, "  3:30");  // Tokyo, Wednesday
    EXPECT_EQ(builtIn.strDay, "Wed");
    EXPECT_EQ(zones.Asked().size(), 1u) << "a built-in row never asks the zone database";
}

TEST(CityChoiceRow, AZoneWithoutAnOffsetMakesTheWholeRowBuiltIn)
{
    FakeZones zones;
    zones.Add("Nepal Standard Time", NoDaylight(-345));
    zones.AddYear("Broken Place", 2025, WithDaylight(-60, -60, Weekly(13, 0, 5, 3), Weekly(3, 0, 5, 2)));
    CityChoices choices = BuiltInCityChoices();
    choices[0] = {"Kathmandu", "Nepal Standard Time"};
    choices[1] = {"Broken", "Broken Place"};
    choices[3] = {"Nowhere", "Vanished Zone"};
    CityChoices expected = BuiltInCityChoices();
    expected[0] = choices[0];
    EXPECT_TRUE(KeepReadableCities(choices, At("2025-07-01 18:30"), zones));
    EXPECT_EQ(choices, expected);
    EXPECT_FALSE(KeepReadableCities(choices, At("2025-07-01 18:30"), zones));
    EXPECT_EQ(choices, expected);
}

// The lines the panel copies: the cli's rows, with the line end the caller asks for.
TEST(RowsText, OneLineARowAsTheCliPrintsThem)
{
    FakeZones zones;
    zones.Add("Nepal Standard Time", NoDaylight(-345));
    CityChoices rows = BuiltInCityChoices();
    rows[2] = {"Kathmandu", "Nepal Standard Time"};
    EXPECT_EQ(FormatRowsText(rows, At("2025-07-01 18:30"), zones, "\r\n"),
              "Los Angeles\t11:30\tTue\r\n"
              "New York\t14:30\tTue\r\n"
              "Kathmandu\t  0:15\tWed\r\n"
              "Berlin\t20:30\tTue\r\n"
              "Tokyo\t  3:30\tWed\r\n");
}

}  // namespace
