#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "ZoneSearch.h"

// How gtest shows a zone found when a case fails (found with ADL, beside ZoneFound).
inline void PrintTo(const ZoneFound& f, std::ostream* out) { *out << "{" << f.zone << ", \"" << f.city << "\"}"; }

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

std::vector<size_t> Indexes(const std::vector<ZoneFound>& found)
{
    std::vector<size_t> indexes;
    for (const ZoneFound& f : found) {
        indexes.push_back(f.zone);
    }
    return indexes;
}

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
        EXPECT_EQ(Indexes(FindZones(kZones, c.typed, "en")), c.found);
    }
}

// Windows' zones around the cities people look for, as Windows names them, in the list's order:
// their display names name none of the cities the cases type.
const std::vector<ZoneEntry> kCityZones = {
    {"Mountain Standard Time (Mexico)", "(UTC-07:00) Chihuahua, La Paz, Mazatlan", 420},
    {"Central Standard Time", "(UTC-06:00) Central Time (US & Canada)", 360},
    {"Eastern Standard Time", "(UTC-05:00) Eastern Time (US & Canada)", 300},
    {"E. South America Standard Time", "(UTC-03:00) Brasilia", 180},
    {"W. Europe Standard Time", "(UTC+01:00) Amsterdam, Berlin, Bern, Rome, Stockholm, Vienna", -60},
    {"West Asia Standard Time", "(UTC+05:00) Ashgabat, Tashkent", -300},
    {"India Standard Time", "(UTC+05:30) Chennai, Kolkata, Mumbai, New Delhi", -330},
    {"Nepal Standard Time", "(UTC+05:45) Kathmandu", -345},
    {"China Standard Time", "(UTC+08:00) Beijing, Chongqing, Hong Kong, Urumqi", -480},
    {"Tokyo Standard Time", "(UTC+09:00) Osaka, Sapporo, Tokyo", -540},
    {"Central Standard Time (Mexico)", "(UTC-06:00) Guadalajara, Mexico City, Monterrey", 360},
    {"Bahia Standard Time", "(UTC-03:00) Salvador", 180},
};

TEST(FindZones, FindsAZoneByItsCitiesAndSaysWhichCityFoundIt)
{
    struct Case {
        const char* typed;
        std::vector<ZoneFound> found;
    };
    const Case cases[] = {
        {"chicago", {{1, "Chicago"}}},
        {"CHICAGO", {{1, "Chicago"}}},
        {"new york", {{2, "New York"}}},
        {"s\xC3\xA3o paulo", {{3, "Sao Paulo"}}},  // são paulo: CLDR's English name has no tilde
        {"sao paulo", {{3, "Sao Paulo"}}},
        {"z\xC3\xBCrich", {{4, "Zurich"}}},  // zürich
        {"shanghai", {{8, "Shanghai"}}},
        {"tokyo", {{9, "Tokyo"}}},
        // The display name and a city both begin a word with it: the city names the row.
        {"tok", {{9, "Tokyo"}}},
        {"kat", {{7, "Kathmandu"}, {6, "Kolkata"}}},
        // By the exemplar city, by the tz name, and by the tz name CLDR keeps for an old spelling.
        {"calcutta", {{6, "Kolkata"}}},
        {"katmandu", {{7, "Kathmandu"}}},
        {"tashkent", {{5, "Tashkent"}}},
        // Only the display name: no city found it.
        {"osaka", {{9, ""}}},
        {"brasilia", {{3, ""}}},
        {"chihuahua", {{0, "Chihuahua"}}},
        // A city of another territory of the same Windows zone.
        {"winnipeg", {{1, "Winnipeg"}}},
        // A city named exactly as typed comes before one whose name begins with it.
        {"bahia", {{11, "Bahia"}, {10, "Bahia Banderas"}}},
        {"chicagox", {}},
        {"york", {{2, "New York"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(FindZones(kCityZones, c.typed, "en"), c.found);
    }
}

TEST(FindZones, ALanguageWithoutNamesOfItsOwnFindsByTheEnglishOnes)
{
    EXPECT_EQ(FindZones(kCityZones, "chicago", "xx"), (std::vector<ZoneFound>{{1, "Chicago"}}));
    EXPECT_EQ(CitiesOfZone("Central Standard Time", "xx").front().name, "Chicago");
}

TEST(ZoneCities, EachKeysMainCityComesFirstAndAKeyCldrLacksHasNone)
{
    const std::vector<ZoneCity> central = CitiesOfZone("Central Standard Time", "en");
    ASSERT_FALSE(central.empty());
    EXPECT_EQ(central.front().tz, "America/Chicago");
    EXPECT_EQ(CitiesOfZone("Tokyo Standard Time", "en").front().tz, "Asia/Tokyo");
    EXPECT_TRUE(CitiesOfZone("No Such Standard Time", "en").empty());
    // Zones that name no place are no cities.
    for (const ZoneCity& city : ZoneCities("en")) {
        EXPECT_FALSE(city.tz.starts_with("Etc/")) << city.tz;
        EXPECT_NE(city.tz.find('/'), std::string_view::npos) << city.tz;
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

TEST(NameForZoneChange, ANameTheDialogGaveFollowsTheZoneAndTheUsersOwnStays)
{
    const ZoneEntry& central = kCityZones[1];
    const ZoneEntry& tokyo = kCityZones[9];
    const ZoneEntry& india = kCityZones[6];
    struct Case {
        const char* what;
        const char* name;
        const ZoneEntry* before;
        const ZoneEntry& after;
        const char* city;
        const char* expected;
    };
    const Case cases[] = {
        {"from the built-in city, by a city", "", nullptr, central, "Chicago", "Chicago"},
        {"from the built-in city, by the display name", "", nullptr, tokyo, "", "Osaka"},
        {"the old first place goes", "Osaka", &tokyo, central, "Chicago", "Chicago"},
        {"the old city goes", "Chicago", &central, tokyo, "Tokyo", "Tokyo"},
        {"the old city goes for the first place", "Chicago", &central, tokyo, "", "Osaka"},
        {"a city by its tz name goes", "Calcutta", &india, tokyo, "", "Osaka"},
        {"the same zone, now by its city", "Osaka", &tokyo, tokyo, "Tokyo", "Tokyo"},
        {"the user's own stays", "Home", &tokyo, central, "Chicago", "Home"},
        {"the user's own stays from the built-in city", "Home", nullptr, central, "Chicago", "Home"},
        {"white space alone is no name", "  ", &tokyo, central, "", "Central Time (US & Canada)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(NameForZoneChange(c.name, c.before, c.after, c.city, "en"), c.expected);
    }
}

}  // namespace

// The built-in rows' cities in each language the program speaks, as CLDR names them; English keeps
// the program's own names. Written out for every city and language.
TEST(BuiltInCityName, EachCityInEachLanguage)
{
    struct Case {
        const char* language;
        std::vector<std::string> names;  // Los Angeles, New York, London, Berlin, Tokyo
    };
    const Case cases[] = {
        {"en", {"Los Angeles", "New York", "London", "Berlin", "Tokyo"}},
        {"de", {"Los Angeles", "New York", "London", "Berlin", "Tokio"}},
        {"fr", {"Los Angeles", "New York", "Londres", "Berlin", "Tokyo"}},
        {"es", {"Los \xC3\x81ngeles", "Nueva York", "Londres", "Berl\xC3\xADn", "Tokio"}},
        {"ja",
         {"\xE3\x83\xAD\xE3\x82\xB5\xE3\x83\xB3\xE3\x82\xBC\xE3\x83\xAB\xE3\x82\xB9",
          "\xE3\x83\x8B\xE3\x83\xA5\xE3\x83\xBC\xE3\x83\xA8\xE3\x83\xBC\xE3\x82\xAF", "\xE3\x83\xAD\xE3\x83\xB3\xE3\x83\x89\xE3\x83\xB3",
          "\xE3\x83\x99\xE3\x83\xAB\xE3\x83\xAA\xE3\x83\xB3", "\xE6\x9D\xB1\xE4\xBA\xAC"}},
        {"ru",
         {"\xD0\x9B\xD0\xBE\xD1\x81-\xD0\x90\xD0\xBD\xD0\xB4\xD0\xB6\xD0\xB5\xD0\xBB\xD0\xB5\xD1\x81",
          "\xD0\x9D\xD1\x8C\xD1\x8E-\xD0\x99\xD0\xBE\xD1\x80\xD0\xBA", "\xD0\x9B\xD0\xBE\xD0\xBD\xD0\xB4\xD0\xBE\xD0\xBD",
          "\xD0\x91\xD0\xB5\xD1\x80\xD0\xBB\xD0\xB8\xD0\xBD", "\xD0\xA2\xD0\xBE\xD0\xBA\xD0\xB8\xD0\xBE"}},
        // A language the build has no names for keeps English's.
        {"nl", {"Los Angeles", "New York", "London", "Berlin", "Tokyo"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> names;
        for (size_t city = 0; city < 5; ++city) {
            names.emplace_back(BuiltInCityName(city, c.language));
        }
        EXPECT_EQ(names, c.names) << c.language;
    }
    EXPECT_EQ(BuiltInCityName(5, "de"), "");
}
