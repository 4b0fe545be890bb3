#pragma once

#include <algorithm>

#include "FieldNames.h"

// The one row layout of the panel, in dialog units of its template: every row the same fields at
// the same columns, ROW_PITCH apart. Each field is as high as its row, so a repainted field never
// paints into the row below, and the name field ends where the time field begins (the time is
// right-aligned, so its text keeps a gap after the name; RowLayout measures it).
struct UnitRect {
    int x;
    int y;
    int cx;
    int cy;
    friend bool operator==(const UnitRect&, const UnitRect&) = default;
};

inline constexpr int ROW_TOP = 6;
inline constexpr int ROW_PITCH = 12;
inline constexpr int ROW_FIELD_HEIGHT = ROW_PITCH;
// Below the last row, before the client area's edge.
inline constexpr int ROW_BOTTOM_MARGIN = 1;

inline constexpr UnitRect NAME_COLUMN{4, 0, 40, ROW_FIELD_HEIGHT};
inline constexpr UnitRect TIME_COLUMN{44, 0, 20, ROW_FIELD_HEIGHT};
inline constexpr UnitRect DAY_COLUMN{69, 0, 18, ROW_FIELD_HEIGHT};

// The field's box in row nRow (0 at the top).
constexpr UnitRect RowFieldUnits(RowField field, int nRow)
{
    UnitRect box = field == RowField::kName ? NAME_COLUMN : field == RowField::kTime ? TIME_COLUMN : DAY_COLUMN;
    box.y = ROW_TOP + nRow * ROW_PITCH;
    return box;
}

// The template's client height: the face area's 56 units and its margins.
inline constexpr int PANEL_FACE_CLIENT_UNITS = 67;

// The client area's height for nRows rows beside a face area whose client height is
// faceClientUnits (0 without a face): the face's height for a few rows, more as the rows need it.
// Five rows need exactly the face's: with or without it, five rows stand as they always stood.
constexpr int PanelClientUnits(int nRows, int faceClientUnits)
{
    return std::max(faceClientUnits, ROW_TOP + nRows * ROW_PITCH + ROW_BOTTOM_MARGIN);
}
static_assert(PanelClientUnits(5, 0) == PANEL_FACE_CLIENT_UNITS, "five rows are as high as the face");
