#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "CityChoice.h"
#include "StoredValue.h"
#include "ZoneOffsets.h"

// The rows' choices live in HKEY_CURRENT_USER\Software\Corvanta\<exe name>\Cities: the REG_DWORD
// Count (how many rows, 1 to MAX_CITY_ROWS; absent, of another type or out of range: five) and
// the REG_SZ values Name1..Name12 and Zone1..Zone12. A ZoneN names a subkey of the system's Time
// Zones key; without one (absent, empty or unusable) row N is its built-in city (rows 1 to 5), or
// is left out (rows after them). Values of rows after Count stay as they are.
inline constexpr char kCitiesSection[] = "Cities";
inline constexpr char kCityCountValueName[] = "Count";

// "Name1".."Name12" and "Zone1".."Zone12" for row 0..11.
std::string CityNameValueName(int nRow);
std::string CityZoneValueName(int nRow);

// What the registry gave for the values of the Cities key; all absent when there is no key.
struct StoredCityValues {
    StoredValue count;
    std::vector<StoredValue> names = std::vector<StoredValue>(MAX_CITY_ROWS);
    std::vector<StoredValue> zones = std::vector<StoredValue>(MAX_CITY_ROWS);
};

// How many rows Count asks for: its REG_DWORD value when 1 to MAX_CITY_ROWS, else
// DEFAULT_CITY_ROWS.
int StoredRowCount(const StoredValue& count);

// A key a ZoneN may name: not empty, at most 127 UTF-16 units (what a zone key holds), no
// backslash (it would reach into another key) and no control character.
bool IsPlausibleZoneKey(std::string_view key);

// Every row's choice as stored, one for each pair of values (the Cities dialog's fields): names
// cleaned but possibly empty, zone keys plausible or empty; a row without a zone is its built-in
// city, or after those an empty choice. Nothing a value holds stops the clock: a value of the
// wrong type reads as absent, an implausible key as none.
CityChoices ParseCityValues(const StoredCityValues& values);

// The same choices as the rows show them. A zone the catalog does not know makes its row the
// built-in city, or after those an empty choice; an empty name becomes the zone's first place
// (ChooseCityName).
CityChoices ResolveCityChoices(const CityChoices& stored, ZoneCatalog& catalog);

// The rows the panel shows: the first nCount resolved choices, those after the built-in cities
// only with a zone (the panel shows the rest).
CityChoices ChooseCityRows(const CityChoices& resolved, int nCount);

// The values to write, in the order Name1..NameN, Zone1..ZoneN for the N choices: a built-in row
// (or one whose key is not plausible) writes two empty texts, any other its cleaned name and its key.
struct CityValueText {
    std::string strValueName;
    std::string strText;  // UTF-8
};
std::vector<CityValueText> CityValuesToStore(const CityChoices& choices);
