/*
 * Moves the city rows and the working hours between the program's structures and one settings
 * section. Loading reads the raw values first, then parses them, resolves them against the catalog
 * and applies the stored count. Both row writers go through one routine and differ in whether the
 * count is written too. A write reports success only if each step up to the final Commit succeeds.
 */
#include "Win32CityStore.h"

#include "ProfileSection.h"
#include "WorkingHoursStore.h"

StoredCityValues ReadCityValues(const std::string& keyPath)
{
    StoredCityValues values;
    CProfileSection key;
    if (!key.OpenToRead(keyPath)) {
        return values;
    }
    values.count = key.QueryValue(kCityCountValueName);
    // Slots past the stored count are read as well; the count is applied later, in
    // LoadCityChoices.
    for (int i = 0; i < MAX_CITY_ROWS; ++i) {
        values.names[static_cast<size_t>(i)] = key.QueryValue(CityNameValueName(i));
        values.zones[static_cast<size_t>(i)] = key.QueryValue(CityZoneValueName(i));
    }
    return values;
}

CityChoices LoadCityChoices(const std::string& keyPath, ZoneCatalog& catalog)
{
    const StoredCityValues values = ReadCityValues(keyPath);
    return ChooseCityRows(ResolveCityChoices(ParseCityValues(values), catalog), StoredRowCount(values.count));
}

namespace {

bool WriteValues(const std::string& keyPath, const CityChoices& choices, bool bCount)
{
    CProfileSection key;
    if (!key.OpenToWrite(keyPath)) {
        return false;
    }
    if (bCount && !key.SetDword(kCityCountValueName, static_cast<DWORD>(choices.size()))) {
        return false;
    }
    // A failed value returns before Commit, so Commit is reached only with the whole set written.
    for (const CityValueText& value : CityValuesToStore(choices)) {
        if (!key.SetString(value.strValueName, value.strText)) {
            return false;
        }
    }
    return key.Commit();
}

}  // namespace

bool WriteCityValues(const std::string& keyPath, const CityChoices& choices)
{
    return WriteValues(keyPath, choices, false);
}

bool WriteCityRows(const std::string& keyPath, const CityChoices& rows)
{
    if (rows.empty() || rows.size() > static_cast<size_t>(MAX_CITY_ROWS)) {
        return false;
    }
    return WriteValues(keyPath, rows, true);
}

bool WriteWorkingHours(const std::string& keyPath, const WorkingHours& hours)
{
    CProfileSection key;
    return key.OpenToWrite(keyPath) && key.SetDword(kWorkStartValue, static_cast<DWORD>(hours.nStart)) &&
           key.SetDword(kWorkEndValue, static_cast<DWORD>(hours.nEnd)) && key.Commit();
}
