#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "CityName.h"
#include "UnicodeText.h"
#include "Win32ZoneDatabase.h"
#include "ZoneSearch.h"

// How gtest shows a zone found when a case fails (found with ADL, beside ZoneFound).
inline void PrintTo(const ZoneFound& f, std::ostream* out) { *out << "{" << f.zone << ", \"" << f.city << "\"}"; }

namespace {

std::optional<ZoneFound> Finds(const std::vector<ZoneEntry>& zones, const std::string& typed, size_t zone)
{
    const std::vector<ZoneFound> found = FindZones(zones, typed, "en");
    const auto at = std::find_if(found.begin(), found.end(), [&](const ZoneFound& f) { return f.zone == zone; });
    return at == found.end() ? std::nullopt : std::optional<ZoneFound>(*at);
}

// Every zone of Windows' database is found by its key, by its first place as typed and in
// upper case, and by that place at the head of what it finds when the place is a word of its own.
TEST(FindZones, FindsEveryZoneOfWindowsByItsKeyAndItsFirstPlace)
{
    const std::vector<ZoneEntry> zones = Win32ZoneDatabase().ListZones();
    ASSERT_GT(zones.size(), 100u);
    for (size_t i = 0; i < zones.size(); ++i) {
        SCOPED_TRACE(zones[i].strKey + " | " + zones[i].strDisplay);
        const std::string place = FirstPlaceOfDisplayName(zones[i].strDisplay);
        EXPECT_TRUE(Finds(zones, zones[i].strKey, i));
        EXPECT_TRUE(Finds(zones, place, i));
        std::u32string upper = CodePointsOf(place);
        std::transform(upper.begin(), upper.end(), upper.begin(),
                       [](char32_t p) { return p >= U'a' && p <= U'z' ? p - U'a' + U'A' : p; });
        EXPECT_TRUE(Finds(zones, Utf8Of(upper), i));
    }
}

// Every city CLDR maps to a Windows key, over the zones this system's registry really has: typed
// by its name or by its tz name it finds its key first, so that Enter takes it, and names the row
// after itself. Every key of the registry that CLDR knows has its cities, and most of CLDR's keys
// are here.
TEST(FindZones, EveryCityFindsTheZoneOfTheRegistryCldrMapsItToFirst)
{
    const std::vector<ZoneEntry> zones = Win32ZoneDatabase().ListZones();
    std::map<std::string, size_t> index;
    for (size_t i = 0; i < zones.size(); ++i) {
        index.emplace(zones[i].strKey, i);
    }
    std::set<std::string> cldrKeys;
    std::set<std::string> missing;
    size_t checked = 0;
    for (const ZoneCity& c : ZoneCities("en")) {
        const std::string key(c.key);
        cldrKeys.insert(key);
        const auto own = index.find(key);
        if (own == index.end()) {
            missing.insert(key);
            continue;
        }
        SCOPED_TRACE(key + " | " + std::string(c.tz));
        for (const std::string_view typed : {c.name, c.tzName}) {
            const std::vector<ZoneFound> found = FindZones(zones, typed, "en");
            ASSERT_FALSE(found.empty()) << "nothing found by " << typed;
            EXPECT_EQ(found.front(), (ZoneFound{own->second, std::string(c.name)})) << "typed " << typed;
        }
        ++checked;
    }
    for (const std::string& key : missing) {
        std::printf("note: this registry lacks CLDR's \"%s\"\n", key.c_str());
    }
    std::printf("note: %zu cities of %zu keys checked; %zu keys absent\n", checked, cldrKeys.size() - missing.size(),
                missing.size());
    EXPECT_GT(checked, 350u);
    EXPECT_LT(missing.size(), cldrKeys.size() / 10);
}

}  // namespace
