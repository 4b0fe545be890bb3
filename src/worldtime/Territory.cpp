/*
 * Looks up territories and weekends by binary search in constant tables, answering with the
 * world's entry when a key is not found. Built-in rows index their own array instead.
 */
#include "Territory.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "CityTable.h"

namespace {

struct TerritoryWeekend {
    std::string_view territory;
    WeekendDays days;
};

struct ZoneTerritory {
    std::string_view zone;
    std::string_view territory;
};

#include "TerritoryTables.inc"

// In row order; a larger CITY_COUNT would still compile and leave the new rows an empty territory.
constexpr std::array<std::string_view, CITY_COUNT> BUILT_IN_TERRITORIES = {"US", "US", "GB", "DE", "JP"};

template <typename Entry, size_t N>
const Entry* FindEntry(const Entry (&table)[N], std::string_view key, std::string_view Entry::* field)
{
    const Entry* pEnd = std::end(table);
    // The table must be sorted ascending by this field. lower_bound gives the first entry not
    // below the key, hence the equality check after it.
    const Entry* pFound =
        std::lower_bound(std::begin(table), pEnd, key, [field](const Entry& e, std::string_view k) { return e.*field < k; });
    return pFound != pEnd && pFound->*field == key ? pFound : nullptr;
}

std::string_view TerritoryIn(const auto& table, std::string_view zone)
{
    const auto* pEntry = FindEntry(table, zone, &ZoneTerritory::zone);
    return pEntry ? pEntry->territory : WORLD_TERRITORY;
}

}  // namespace

WeekendDays WeekendOf(std::string_view territory)
{
    const TerritoryWeekend* pEntry = FindEntry(WEEKEND_TABLE, territory, &TerritoryWeekend::territory);
    // The fallback is dereferenced unchecked, so WEEKEND_TABLE must hold an entry for "001".
    return pEntry ? pEntry->days : FindEntry(WEEKEND_TABLE, WORLD_TERRITORY, &TerritoryWeekend::territory)->days;
}

std::string_view TzdbZoneTerritory(std::string_view zoneName) { return TerritoryIn(TZDB_TERRITORY_TABLE, zoneName); }

std::string_view WindowsZoneTerritory(std::string_view zoneKey) { return TerritoryIn(WINDOWS_TERRITORY_TABLE, zoneKey); }

// A negative row becomes a huge index, and at() throws for it.
std::string_view BuiltInTerritory(int nRow) { return BUILT_IN_TERRITORIES.at(static_cast<size_t>(nRow)); }
