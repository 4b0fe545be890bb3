#include <gtest/gtest.h>

#include "FieldNames.h"

namespace {

TEST(FieldNames, EachFieldIsItsCityThenWhatItHolds)
{
    struct Case {
        const char* city;
        RowField field;
        const char* expected;
    };
    const Case cases[] = {
        {"Los Angeles", RowField::kName, "Los Angeles, city"},
        {"Los Angeles", RowField::kTime, "Los Angeles, time"},
        {"Tokyo", RowField::kDay, "Tokyo, day"},
        // A chosen name in any script, whole, as the user typed it.
        {"\xE6\x9D\xB1\xE4\xBA\xAC", RowField::kTime, "\xE6\x9D\xB1\xE4\xBA\xAC, time"},
        {"Saint Petersburg on the Neva", RowField::kName, "Saint Petersburg on the Neva, city"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RowFieldName(c.city, c.field), c.expected);
    }
}

// Other words handed in, as the German string table has them; a name that itself holds a
// placeholder stays as typed.
TEST(FieldNames, TheWordsHandedInPlaceTheCity)
{
    const FieldWords german{"%1, Stadt", "%1, Uhrzeit", "%1, Tag"};
    EXPECT_EQ(RowFieldName("Tokio", RowField::kName, german), "Tokio, Stadt");
    EXPECT_EQ(RowFieldName("Tokio", RowField::kTime, german), "Tokio, Uhrzeit");
    EXPECT_EQ(RowFieldName("Tokio", RowField::kDay, german), "Tokio, Tag");
    EXPECT_EQ(RowFieldName("Lab %1 %%", RowField::kTime, german), "Lab %1 %%, Uhrzeit");
    // A language that puts the city after its word.
    EXPECT_EQ(RowFieldName("Tokyo", RowField::kDay, FieldWords{"", "", "day of %1"}), "day of Tokyo");
}

TEST(FieldNames, TheCuedNamesSayTheTimeWithoutItsPaddingAndTheBandOrTheMarker)
{
    EXPECT_EQ(RowTimeBandName("Tokyo", "23:10", "night"), "Tokyo, time, 23:10, night");
    EXPECT_EQ(RowTimeBandName("Tokyo", "  9:05", "working hours"), "Tokyo, time, 9:05, working hours");
    EXPECT_EQ(RowTimeBandName("Tokyo", " 9:05 PM", "night"), "Tokyo, time, 9:05 PM, night");
    EXPECT_EQ(RowMarkedCityName("Berlin", "clocks change in 3 days"), "Berlin, city, clocks change in 3 days");
    const FieldWords german{"%1, Stadt", "%1, Uhrzeit", "%1, Tag", "%3 %1 %2", "%2: %1"};
    EXPECT_EQ(RowTimeBandName("Tokio", "23:10", "Nacht", german), "Nacht Tokio 23:10");
    EXPECT_EQ(RowMarkedCityName("Berlin", "Zeitumstellung morgen", german), "Zeitumstellung morgen: Berlin");
}

}  // namespace
