#pragma once

#include <span>
#include <string>
#include <string_view>

#include "CTime.h"
#include "CityChoice.h"
#include "ZoneOffsets.h"

// The rows at the UTC wall instant U as the cli prints them, one line a row ended by eol: the name,
// the row time text and the weekday, tab-separated. The panel copies the same lines.
std::string FormatRowsText(std::span<const CityChoice> rows, CTime tUtcWall, ZoneOffsetSource& zones,
                           std::string_view eol);
