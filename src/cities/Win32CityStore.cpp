#include "Win32CityStore.h"

#include "RegistryKey.h"

StoredCityValues ReadCityValues(const std::string& keyPath)
{
    StoredCityValues values;
    CRegKey key;
    if (!OpenRegKey(key, HKEY_CURRENT_USER, keyPath, KEY_QUERY_VALUE)) {
        return values;
    }
    for (int i = 0; i < CITY_COUNT; ++i) {
        values.names[static_cast<size_t>(i)] = QueryRegValue(key, CityNameValueName(i));
        values.zones[static_cast<size_t>(i)] = QueryRegValue(key, CityZoneValueName(i));
    }
    return values;
}

CityChoices LoadCityChoices(const std::string& keyPath, ZoneCatalog& catalog)
{
    return ResolveCityChoices(ParseCityValues(ReadCityValues(keyPath)), catalog);
}

bool WriteCityValues(const std::string& keyPath, const CityChoices& choices)
{
    CRegKey key;
    if (!CreateRegKey(key, HKEY_CURRENT_USER, keyPath, KEY_SET_VALUE)) {
        return false;
    }
    for (const CityValueText& value : CityValuesToStore(choices)) {
        if (!SetRegString(key, value.strValueName, value.strText)) {
            return false;
        }
    }
    return true;
}
