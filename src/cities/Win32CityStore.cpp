#include "Win32CityStore.h"

#include "RegistryKey.h"

StoredCityValues ReadCityValues(const std::string& keyPath)
{
    StoredCityValues values;
    const OwnedRegKey key = OpenRegKey(HKEY_CURRENT_USER, keyPath, KEY_QUERY_VALUE);
    if (!key) {
        return values;
    }
    for (int i = 0; i < CITY_COUNT; ++i) {
        values.names[static_cast<size_t>(i)] = QueryRegValue(key.Get(), CityNameValueName(i));
        values.zones[static_cast<size_t>(i)] = QueryRegValue(key.Get(), CityZoneValueName(i));
    }
    return values;
}

CityChoices LoadCityChoices(const std::string& keyPath, ZoneCatalog& catalog)
{
    return ResolveCityChoices(ParseCityValues(ReadCityValues(keyPath)), catalog);
}

bool WriteCityValues(const std::string& keyPath, const CityChoices& choices)
{
    const OwnedRegKey key = CreateRegKey(HKEY_CURRENT_USER, keyPath, KEY_SET_VALUE);
    if (!key) {
        return false;
    }
    for (const CityValueText& value : CityValuesToStore(choices)) {
        if (!SetRegString(key.Get(), value.strValueName, value.strText)) {
            return false;
        }
    }
    return true;
}
