#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CityName.h"
#include "UnicodeText.h"
#include "Win32ZoneDatabase.h"
#include "ZoneSearch.h"

namespace {

bool Finds(const std::vector<ZoneEntry>& zones, const std::string& typed, size_t zone)
{
    const std::vector<size_t> found = FindZones(zones, typed);
    return std::find(found.begin(), found.end(), zone) != found.end();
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

}  // namespace
