/*
 * Checks that a row field's name is the city text, a comma and a space, then a word for what the
 * field holds, with the city's bytes passed through unchanged even where they are UTF-8 outside
 * ASCII.
 */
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

}  // namespace
