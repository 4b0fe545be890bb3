/*
 * Pairs each row with a time: a chosen zone is looked up at the given UTC time, and CITY_TABLE
 * answers by row number when there is no key or the lookup gives nothing.
 */
#include "CityChoice.h"

CityChoices BuiltInCityChoices()
{
    CityChoices choices;
    for (int i = 0; i < CITY_COUNT; ++i) {
        // strZoneKey stays empty, which is what makes IsBuiltIn true for these rows.
        choices[static_cast<size_t>(i)].strName = CITY_TABLE[static_cast<size_t>(i)].szName;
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
    // Reached by a failed lookup too, so nRow must be a valid table index even for a row with a
    // zone.
    return GetCityTime(CITY_TABLE[static_cast<size_t>(nRow)], tUtcWall, transitions);
}

bool KeepReadableCities(CityChoices& choices, WallTime tUtcWall, ZoneOffsetSource& zones)
{
    const CityChoices builtIn = BuiltInCityChoices();
    bool bChanged = false;
    for (size_t i = 0; i < choices.size(); ++i) {
        if (!choices[i].IsBuiltIn() && !ZoneTimeAt(zones, choices[i].strZoneKey, tUtcWall)) {
            // Replacing the whole choice also empties the key, so a second call leaves this row
            // alone.
            choices[i] = builtIn[i];
            bChanged = true;
        }
    }
    return bChanged;
}
