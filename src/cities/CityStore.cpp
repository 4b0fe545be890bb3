/*
 * Translates between the stored name and zone values and the rows' choices. Reading takes two
 * steps: ParseCityValues decodes and filters the values without consulting the zone catalog, then
 * ResolveCityChoices drops zones the catalog lacks and fills empty names. CityValuesToStore goes
 * the other way, and the same key check guards all three.
 */
#include "CityStore.h"

#include <algorithm>

#include "CityName.h"
#include "Settings.h"
#include "Utf16.h"

std::string CityNameValueName(int nRow) { return "Name" + std::to_string(nRow + 1); }

std::string CityZoneValueName(int nRow) { return "Zone" + std::to_string(nRow + 1); }

bool IsPlausibleZoneKey(std::string_view key)
{
    constexpr size_t kMaxUnits = 127;  // TimeZoneKeyName holds 128 with its terminator
    // The limit counts UTF-16 units, not bytes: a character outside the Basic Multilingual Plane
    // takes two of the 127.
    const Utf16String wide = Utf8ToUtf16(key);
    if (wide.empty() || wide.size() > kMaxUnits) {
        return false;
    }
    return std::none_of(wide.begin(), wide.end(),
                        [](Utf16Char unit) { return unit == 0x5C /* '\\' */ || IsControlCharacter(unit); });
}

CityChoices ParseCityValues(const StoredCityValues& values)
{
    CityChoices choices = BuiltInCityChoices();
    for (size_t i = 0; i < choices.size(); ++i) {
        const std::string key = DecodeStoredString(values.zones[i]).value_or("");
        if (!IsPlausibleZoneKey(key)) {
            // The row keeps its built-in name, even if its name value holds text.
            continue;
        }
        choices[i].strZoneKey = key;
        choices[i].strName = CleanCityName(DecodeStoredString(values.names[i]).value_or(""));
    }
    return choices;
}

CityChoices ResolveCityChoices(const CityChoices& stored, ZoneCatalog& catalog)
{
    const CityChoices builtIn = BuiltInCityChoices();
    // Starting from the built-in rows lets each skip below leave a complete row behind.
    CityChoices choices = builtIn;
    for (size_t i = 0; i < choices.size(); ++i) {
        if (stored[i].IsBuiltIn() || !IsPlausibleZoneKey(stored[i].strZoneKey)) {
            continue;
        }
        const std::optional<std::string> display = catalog.DisplayName(stored[i].strZoneKey);
        if (!display) {
            continue;
        }
        choices[i].strZoneKey = stored[i].strZoneKey;
        choices[i].strName = ChooseCityName(stored[i].strName, *display);
    }
    return choices;
}

std::array<CityValueText, 2 * CITY_COUNT> CityValuesToStore(const CityChoices& choices)
{
    std::array<CityValueText, 2 * CITY_COUNT> values;
    for (int i = 0; i < CITY_COUNT; ++i) {
        const CityChoice& choice = choices[static_cast<size_t>(i)];
        const bool bZone = !choice.IsBuiltIn() && IsPlausibleZoneKey(choice.strZoneKey);
        values[static_cast<size_t>(i)] = {CityNameValueName(i), bZone ? CleanCityName(choice.strName) : ""};
        // Zones fill the second half: with five rows, row 2 has its name at index 2 and its zone
        // at 7.
        values[static_cast<size_t>(CITY_COUNT + i)] = {CityZoneValueName(i), bZone ? choice.strZoneKey : ""};
    }
    return values;
}
