#pragma once

#include <array>
#include <optional>
#include <string>

#include "CityTable.h"
#include "CityTexts.h"
#include "DstRule.h"
#include "ZoneRulesSource.h"

// What one panel row shows: a built-in city of CITY_TABLE, or a zone of the system's database
// under a name of the user's. Names are UTF-8 (any script) and keys are the database's own
// ("India Standard Time" on Windows, "Asia/Kolkata" for the native cli).
struct CityChoice {
    std::string strName;     // cleaned (CleanCityName); for a built-in row its CITY_TABLE name
    std::string strZoneKey;  // empty: the built-in city of the row

    bool IsBuiltIn() const { return strZoneKey.empty(); }
    friend bool operator==(const CityChoice&, const CityChoice&) = default;
};

// In display order, row 0 at the top.
using CityChoices = std::array<CityChoice, CITY_COUNT>;

// The five built-in cities.
CityChoices BuiltInCityChoices();

// The texts of row nRow (0..CITY_COUNT-1) at the UTC wall instant U: a chosen zone's by the zone
// database, the built-in city's for a built-in row and for a zone the database has no rules for
// at U (the name is the caller's; it was settled when the choice was read).
CityRowTexts FormatCityChoiceRow(const CityChoice& choice, int nRow, CTime tUtcWall, const YearTransitions& transitions,
                                 ZoneRulesSource& zones);
