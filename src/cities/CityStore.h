#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "CityChoice.h"
#include "StoredValue.h"
#include "ZoneOffsets.h"

// The rows' choices live in HKEY_CURRENT_USER\Software\Corvanta\<exe name>\Cities as the REG_SZ
// values Name1..Name5 and Zone1..Zone5. A ZoneN names a subkey of the system's Time Zones key;
// without one (absent, empty or unusable) row N is its built-in city.
inline constexpr char kCitiesSection[] = "Cities";

// "Name1".."Name5" and "Zone1".."Zone5" for row 0..4.
std::string CityNameValueName(int nRow);
std::string CityZoneValueName(int nRow);

// What the registry gave for the ten values of the Cities key; all absent when there is no key.
struct StoredCityValues {
    std::array<StoredValue, CITY_COUNT> names;
    std::array<StoredValue, CITY_COUNT> zones;
};

// A key a ZoneN may name: not empty, at most 127 UTF-16 units (what a zone key holds), no
// backslash (it would reach into another key) and no control character.
bool IsPlausibleZoneKey(std::string_view key);

// The choices as stored, for the Cities dialog's fields: names cleaned but possibly empty, zone
// keys plausible or empty. Nothing a value holds stops the clock: a value of the wrong type reads
// as absent, an implausible key as none.
CityChoices ParseCityValues(const StoredCityValues& values);

// The choices as the rows show them. A zone the catalog does not know makes its row the built-in
// city; an empty name becomes the zone's first place (ChooseCityName).
CityChoices ResolveCityChoices(const CityChoices& stored, ZoneCatalog& catalog);

// The ten values to write, in the order Name1..Name5, Zone1..Zone5: a built-in row (or one whose
// key is not plausible) writes two empty texts, any other its cleaned name and its key.
struct CityValueText {
    std::string strValueName;
    std::string strText;  // UTF-8
};
std::array<CityValueText, 2 * CITY_COUNT> CityValuesToStore(const CityChoices& choices);
