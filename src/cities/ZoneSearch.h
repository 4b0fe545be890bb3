#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ZoneList.h"

// One city of a Windows zone: a tz zone that CLDR's windowsZones.xml maps to the zone's key, in
// any territory, as the build read it from CLDR (make_zone_cities.py).
struct ZoneCity {
    std::string_view key;      // "Central Standard Time"
    std::string_view tz;       // "America/Chicago"
    std::string_view name;     // CLDR's exemplar city in the language asked for: "Chicago"
    std::string_view english;  // the same in English
    std::string_view tzName;   // the tz name's last part, underscores as spaces: "Chicago", "Sao Paulo"
};

// Every city CLDR maps to a Windows key, by key (as bytes compare), each key's main city (CLDR's
// territory 001) first. language: an ISO 639 code ("en"); one the build has no names for takes
// English's.
std::vector<ZoneCity> ZoneCities(std::string_view language);

// The cities of one Windows key, as ZoneCities orders them; none for a key CLDR does not map.
std::vector<ZoneCity> CitiesOfZone(std::string_view key, std::string_view language);

// A zone a typed text finds, and the city it found it by: that city's name in the language, or
// empty when the zone's display name or key matches at least as well as any of its cities.
struct ZoneFound {
    size_t zone = 0;  // index into the zones searched
    std::string city;
    friend bool operator==(const ZoneFound&, const ZoneFound&) = default;
};

// The zones a text typed into a zone list finds: those whose display name or key contains it, or
// one of whose cities (CitiesOfZone) does by its name in the language, in English or by its tz
// name, ignoring case and accents in any script (SearchFolded). Those with a city named exactly as
// typed come first ("bahia" finds Bahia before Bahia Banderas), then those where the text begins a
// word ("kat" finds "Kathmandu" before "Ekaterinburg"), each group in the list's own order; a zone
// whose cities match equally well is found by the first. An empty text finds nothing.
std::vector<ZoneFound> FindZones(const std::vector<ZoneEntry>& zones, std::string_view typed,
                                 std::string_view language);

// A built-in row's city (0..CITY_COUNT-1, CITY_TABLE's order) by its name in the language (ISO 639:
// "de"), CLDR's exemplar city of its tz zone ("Tokio"); English, and a language the build has no
// names for, keep the program's own ("Tokyo"). A name the user typed is never passed through here.
std::string_view BuiltInCityName(size_t nCity, std::string_view language);

// Whether text, folded as the search folds it, contains typed (folded too): 0 none, 1 inside a
// word, 2 at the start of one. For the list's other entries (a row's built-in city).
int SearchMatch(std::string_view text, std::string_view typed);

// The name of a row whose zone changes from before (nullptr: the built-in city) to after, found by
// city (empty: not by a city). A name the dialog gave, which is an empty one, before's first
// place or the name of one of before's cities, becomes the city, or after's first place without
// one; a name of the user's own stays as it is.
std::string NameForZoneChange(std::string_view name, const ZoneEntry* before, const ZoneEntry& after,
                              std::string_view city, std::string_view language);
