/*
 * Turns raw registry values into row choices and back, without touching the registry itself.
 * ParseCityValues decodes and filters what was stored, ResolveCityChoices checks its zones against
 * the catalog and fills in names, and ChooseCityRows then cuts the list to the count.
 * CityValuesToStore goes the other way. Until ChooseCityRows, an index is the row number, so a row
 * that falls back keeps its place.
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
    const Utf16String wide = Utf8ToUtf16(key);
    if (wide.empty() || wide.size() > kMaxUnits) {
        return false;
    }
    return std::none_of(wide.begin(), wide.end(),
                        [](Utf16Char unit) { return unit == 0x5C /* '\\' */ || IsControlCharacter(unit); });
}

int StoredRowCount(const StoredValue& count)
{
    constexpr std::uint32_t kRegDword = 4;  // REG_DWORD: four bytes, little-endian
    if (!count.bPresent || count.nType != kRegDword || count.data.size() != 4) {
        return DEFAULT_CITY_ROWS;
    }
    // The top byte is widened to unsigned before its shift, since moving it 24 places as an int
    // could reach the sign bit. Bytes 07 00 00 00 give 7.
    const std::uint32_t n = count.data[0] | count.data[1] << 8 | count.data[2] << 16 |
                            static_cast<std::uint32_t>(count.data[3]) << 24;
    return n >= 1 && n <= static_cast<std::uint32_t>(MAX_CITY_ROWS) ? static_cast<int>(n) : DEFAULT_CITY_ROWS;
}

CityChoices ParseCityValues(const StoredCityValues& values)
{
    const size_t nStored = std::min({values.names.size(), values.zones.size(), static_cast<size_t>(MAX_CITY_ROWS)});
    CityChoices choices = BuiltInCityChoices();
    // Rows past the built-in cities start as empty choices.
    choices.resize(std::max(choices.size(), nStored));
    for (size_t i = 0; i < nStored; ++i) {
        const std::string key = DecodeStoredString(values.zones[i]).value_or("");
        // Skipping here drops the stored name too: a name counts only together with a usable zone.
        if (!IsPlausibleZoneKey(key)) {
            continue;
        }
        choices[i].strZoneKey = key;
        choices[i].strName = CleanCityName(DecodeStoredString(values.names[i]).value_or(""));
    }
    return choices;
}

CityChoices ResolveCityChoices(const CityChoices& stored, ZoneCatalog& catalog)
{
    CityChoices choices = BuiltInCityChoices();
    choices.resize(std::max(choices.size(), stored.size()));
    for (size_t i = 0; i < stored.size(); ++i) {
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

CityChoices ChooseCityRows(const CityChoices& resolved, int nCount)
{
    CityChoices rows;
    // A negative count is raised to 0 before the cast, which would otherwise make it a huge
    // unsigned number.
    for (size_t i = 0; i < resolved.size() && i < static_cast<size_t>(std::max(nCount, 0)); ++i) {
        // Built-in positions are never dropped, so the first rows keep the index their built-in
        // city is found by; only later rows close up over gaps.
        if (i < static_cast<size_t>(CITY_COUNT) || !resolved[i].IsBuiltIn()) {
            rows.push_back(resolved[i]);
        }
    }
    return rows;
}

std::vector<CityValueText> CityValuesToStore(const CityChoices& choices)
{
    // Names fill the first half and zones the second: with 5 choices, Zone1 lands at index 5.
    std::vector<CityValueText> values(2 * choices.size());
    for (size_t i = 0; i < choices.size(); ++i) {
        const CityChoice& choice = choices[i];
        const bool bZone = !choice.IsBuiltIn() && IsPlausibleZoneKey(choice.strZoneKey);
        const int nRow = static_cast<int>(i);
        values[i] = {CityNameValueName(nRow), bZone ? CleanCityName(choice.strName) : ""};
        values[choices.size() + i] = {CityZoneValueName(nRow), bZone ? choice.strZoneKey : ""};
    }
    return values;
}
