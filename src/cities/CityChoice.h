#pragma once

#include <optional>
#include <string>
#include <vector>

#include "CityTable.h"
#include "CityTexts.h"
#include "DstRule.h"
#include "WallClock.h"
#include "ZoneOffsets.h"

// What one panel row shows: a built-in city of CITY_TABLE, or a zone of the system's database
// under a name of the user's. Names are UTF-8 (any script) and keys are the database's own
// ("India Standard Time" on Windows, "Asia/Kolkata" for the native cli).
struct CityChoice {
    std::string strName;     // cleaned (CleanCityName); for a built-in row its CITY_TABLE name
    std::string strZoneKey;  // empty: the built-in city of the row

    bool IsBuiltIn() const { return strZoneKey.empty(); }
    friend bool operator==(const CityChoice&, const CityChoice&) = default;
};

// The panel shows 1 to MAX_CITY_ROWS rows; DEFAULT_CITY_ROWS when nothing says how many. Rows
// 1 to CITY_COUNT have a built-in city each; a row after them exists only with a zone.
inline constexpr int MAX_CITY_ROWS = 12;
inline constexpr int DEFAULT_CITY_ROWS = CITY_COUNT;

// In display order, row 0 at the top: as many as there are rows.
using CityChoices = std::vector<CityChoice>;

// The five built-in cities.
CityChoices BuiltInCityChoices();

// The texts of row nRow (0-based) at the UTC wall time U: a chosen zone's by the zone database,
// the built-in city's for a built-in row and for a zone the database has no offset for at U. A
// row after the built-in ones has no city to fall back to: KeepReadableCities leaves it out first
// (should one reach here, it reads UTC). The name is the caller's: KeepReadableCities keeps it
// that zone's.
CityRowTexts FormatCityChoiceRow(const CityChoice& choice, int nRow, WallTime tUtcWall,
                                 const YearTransitions& transitions, ZoneOffsetSource& zones);
// The wall time row nRow shows at U, by the same rule; any row format writes it.
WallTime CityChoiceWallTime(const CityChoice& choice, int nRow, WallTime tUtcWall, const YearTransitions& transitions,
                            ZoneOffsetSource& zones);

// Makes each row whose zone has no offset at U its built-in city, name and all, so that a chosen
// name never stands beside another city's time; a row after the built-in ones is left out. True
// when a row changed.
bool KeepReadableCities(CityChoices& choices, WallTime tUtcWall, ZoneOffsetSource& zones);
