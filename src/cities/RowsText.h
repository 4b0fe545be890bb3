#pragma once

#include <span>
#include <string>
#include <string_view>

#include "CityChoice.h"
#include "WallClock.h"
#include "ZoneOffsets.h"

// The rows at the UTC wall time U as the cli prints them, one line a row ended by eol: the name,
// the row time text and the weekday, tab-separated. The panel copies the same lines.
std::string FormatRowsText(std::span<const CityChoice> rows, WallTime tUtcWall, ZoneOffsetSource& zones,
                           std::string_view eol);
