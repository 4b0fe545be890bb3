#pragma once

#include <cstdint>
#include <string_view>

// Where a row's city is, for the customs that go by country: a CLDR territory code ("US", "IN"),
// "001" (the world) for a place in none.
inline constexpr std::string_view WORLD_TERRITORY = "001";

// The weekend days of a territory, bit d for weekday d (0..6, Sunday = 0), as CLDR's weekData
// gives them; a territory it does not name keeps 001's (Saturday and Sunday).
using WeekendDays = uint8_t;
WeekendDays WeekendOf(std::string_view territory);
inline bool IsWeekendDay(WeekendDays days, int nWeekday) { return (days >> nWeekday & 1) != 0; }

// The territory of a zone of the tz database ("Asia/Kolkata": "IN"), by zone.tab, a link by its
// target's entry; 001 for a zone in no country (UTC, Etc/GMT+5) and for a name it does not know.
std::string_view TzdbZoneTerritory(std::string_view zoneName);

// The territory of a Windows zone key ("India Standard Time": "IN"): the country of the zone that
// CLDR's windowsZones.xml names for the key in territory 001; 001 where there is none.
std::string_view WindowsZoneTerritory(std::string_view zoneKey);

// The territory of built-in row nRow (0..CITY_COUNT-1): US, US, GB, DE, JP.
std::string_view BuiltInTerritory(int nRow);
