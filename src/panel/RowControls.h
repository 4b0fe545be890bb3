#pragma once

#include <array>

#include "CityTable.h"
#include "resource.h"

// The controls of one row of the panel's template.
struct RowControls {
    int nNameId;
    int nTimeId;
    int nDayId;
};

// Row by row in CITY_TABLE's order, top to bottom.
inline constexpr std::array<RowControls, CITY_COUNT> ROW_CONTROLS = {{
    {IDC_LA_NAME, IDC_LA_TIME, IDC_LA_DAY},
    {IDC_NY_NAME, IDC_NY_TIME, IDC_NY_DAY},
    {IDC_LONDON_NAME, IDC_LONDON_TIME, IDC_LONDON_DAY},
    {IDC_BERLIN_NAME, IDC_BERLIN_TIME, IDC_BERLIN_DAY},
    {IDC_TOKYO_NAME, IDC_TOKYO_TIME, IDC_TOKYO_DAY},
}};
