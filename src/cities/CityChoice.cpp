#include "CityChoice.h"

CityChoices BuiltInCityChoices()
{
    CityChoices choices;
    for (int i = 0; i < CITY_COUNT; ++i) {
        choices[static_cast<size_t>(i)].strName = CITY_TABLE[static_cast<size_t>(i)].szName;
    }
    return choices;
}

CityRowTexts FormatCityChoiceRow(const CityChoice& choice, int nRow, CTime tUtcWall, const YearTransitions& transitions,
                                 ZoneRulesSource& zones)
{
    if (!choice.IsBuiltIn()) {
        if (const std::optional<CTime> tZone = ZoneTimeAt(zones, choice.strZoneKey, tUtcWall)) {
            return CityRowTexts{FormatRowTime(*tZone), FormatCityDay(*tZone)};
        }
    }
    return FormatCityRow(CITY_TABLE[static_cast<size_t>(nRow)], tUtcWall, transitions);
}
