#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZoneSearch.h"

namespace {

// A few of Windows' zones as their records name them, in the list's order.
const std::vector<ZoneEntry> kZones = {
    {"SA Pacific Standard Time", "(UTC-05:00) Bogota, Lima, Quito, Rio Branco", 300},
    {"Ekaterinburg Standard Time", "(UTC+05:00) Ekaterinburg", -300},
    {"India Standard Time", "(UTC+05:30) Chennai, Kolkata, Mumbai, New Delhi", -330},
    {"Nepal Standard Time", "(UTC+05:45) Kathmandu", -345},
    {"Russian Standard Time", "(UTC+03:00) \xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0", -180},  // Москва
    {"Greek Standard Time", "(UTC+02:00) \xCE\x91\xCE\xB8\xCE\xAE\xCE\xBD\xCE\xB1", -120},            // Αθήνα
};

TEST(FindZones, FindsByAnyPartOfTheDisplayNameOrKeyWhatsoeverItsCaseAndAccents)
{
    struct Case {
        const char* typed;
        std::vector<size_t> found;
    };
    const Case cases[] = {
        {"kat", {3, 1, 2}},  // Kathmandu begins a word; Ekaterinburg and Kolkata hold it inside
        {"KATHMANDU", {3}},
        {"nepal", {3}},  // by the key
        {"bogota", {0}},
        {"Bogot\xC3\xA1", {0}},  // an accent typed that the record lacks
        {"rio bra", {0}},
        {"standard", {0, 1, 2, 3, 4, 5}},
        {"\xD0\xBC\xD0\xBE\xD1\x81", {4}},  // мос: Cyrillic, lower case
        {"\xCE\xB1\xCE\xB8\xCE\xB7", {5}},  // αθη: Greek without its tonos
        {"+05:45", {3}},
        {"xyz", {}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(FindZones(kZones, c.typed), c.found);
    }
}

TEST(SearchMatch, TellsAWordsStartFromItsInside)
{
    EXPECT_EQ(SearchMatch("Los Angeles (built in)", "ang"), 2);
    EXPECT_EQ(SearchMatch("Los Angeles (built in)", "built"), 2);
    EXPECT_EQ(SearchMatch("Los Angeles (built in)", "geles"), 1);
    EXPECT_EQ(SearchMatch("Los Angeles (built in)", "kat"), 0);
    EXPECT_EQ(SearchMatch("Los Angeles", ""), 0);
}

}  // namespace
