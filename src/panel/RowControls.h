#pragma once

#include <cstddef>

#include "resource.h"

// The controls of one row of the panel.
struct RowControls {
    int nNameId;
    int nTimeId;
    int nDayId;
    friend bool operator==(const RowControls&, const RowControls&) = default;
};

// Row nRow's ids (0 at the top): the first five keep the ids the rows always had, so that what
// reads them by id finds them; the rows after take three each from IDC_ROW_FIELDS_FROM_6.
constexpr RowControls RowControlsOf(size_t nRow)
{
    constexpr RowControls kFirst[] = {
        {IDC_LA_NAME, IDC_LA_TIME, IDC_LA_DAY},
        {IDC_NY_NAME, IDC_NY_TIME, IDC_NY_DAY},
        {IDC_LONDON_NAME, IDC_LONDON_TIME, IDC_LONDON_DAY},
        {IDC_BERLIN_NAME, IDC_BERLIN_TIME, IDC_BERLIN_DAY},
        {IDC_TOKYO_NAME, IDC_TOKYO_TIME, IDC_TOKYO_DAY},
    };
    constexpr size_t kFirstCount = sizeof(kFirst) / sizeof(kFirst[0]);
    if (nRow < kFirstCount) {
        return kFirst[nRow];
    }
    const int base = IDC_ROW_FIELDS_FROM_6 + 3 * static_cast<int>(nRow - kFirstCount);
    return {base, base + 1, base + 2};
}
