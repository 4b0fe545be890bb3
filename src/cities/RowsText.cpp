/*
 * Builds one string row by row, ending the last row with eol too; no rows give an empty string.
 */
#include "RowsText.h"

#include "CityTexts.h"
#include "DstRule.h"

std::string FormatRowsText(std::span<const CityChoice> rows, WallTime tUtcWall, ZoneOffsetSource& zones,
                           std::string_view eol)
{
    // Depends on the UTC year alone, so one result serves all the rows.
    const YearTransitions transitions = FindYearTransitions(ReadWallClock(tUtcWall).nYear);
    std::string text;
    for (size_t i = 0; i < rows.size(); ++i) {
        text += rows[i].strName;
        AppendRowTexts(text, FormatCityChoiceRow(rows[i], static_cast<int>(i), tUtcWall, transitions, zones));
        text += eol;
    }
    return text;
}
