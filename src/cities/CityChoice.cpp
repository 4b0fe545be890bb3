/*
 * Works out what time a row shows and puts it into texts. A zone without an offset falls back to
 * the row's built-in city; KeepReadableCities, run beforehand with the same time and zone source,
 * makes the names match that fallback.
 */
#include "CityChoice.h"

CityChoices BuiltInCityChoices()
{
    CityChoices choices;
    for (const CityRow& row : CITY_TABLE) {
        choices.push_back(CityChoice{row.szName, ""});
    }
    return choices;
}

CityRowTexts FormatCityChoiceRow(const CityChoice& choice, int nRow, WallTime tUtcWall,
                                 const YearTransitions& transitions, ZoneOffsetSource& zones)
{
    const WallTime tWall = CityChoiceWallTime(choice, nRow, tUtcWall, transitions, zones);
    return CityRowTexts{FormatRowTime(tWall), FormatCityDay(tWall)};
}

WallTime CityChoiceWallTime(const CityChoice& choice, int nRow, WallTime tUtcWall, const YearTransitions& transitions,
                            ZoneOffsetSource& zones)
{
    if (!choice.IsBuiltIn()) {
        if (const std::optional<WallTime> tZone = ZoneTimeAt(zones, choice.strZoneKey, tUtcWall)) {
            return *tZone;
        }
    }
    // Also reached when a zone gave no time: row 2 then shows the third table city, row 7 plain
    // UTC. The check keeps the table index in range.
    if (nRow < 0 || nRow >= CITY_COUNT) {
        return tUtcWall;
    }
    return GetCityTime(CITY_TABLE[static_cast<size_t>(nRow)], tUtcWall, transitions);
}

bool KeepReadableCities(CityChoices& choices, WallTime tUtcWall, ZoneOffsetSource& zones)
{
    const CityChoices builtIn = BuiltInCityChoices();
    bool bChanged = false;
    // Runs backwards so that an erase shifts only rows already checked.
    for (size_t i = choices.size(); i-- > 0;) {
        if (choices[i].IsBuiltIn() && i < builtIn.size()) {
            continue;
        }
        if (choices[i].IsBuiltIn() || !ZoneTimeAt(zones, choices[i].strZoneKey, tUtcWall)) {
            if (i < builtIn.size()) {
                choices[i] = builtIn[i];
            } else {
                choices.erase(choices.begin() + static_cast<std::ptrdiff_t>(i));
            }
            bChanged = true;
        }
    }
    return bChanged;
}
