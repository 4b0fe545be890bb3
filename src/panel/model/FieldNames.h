#pragma once

#include <string>
#include <string_view>

// What a screen reader calls the panel's fields. The template has no labels (the rows speak for
// themselves to the eye), so each field is named after its row's city, the whole name even where
// the field shows it cut, and what it holds: "Los Angeles, time", read before its "20:07".
enum class RowField {
    kName,
    kTime,
    kDay,
};

std::string RowFieldName(std::string_view city, RowField field);

// The hidden UTC line, read as its "gmt  20:07  Wed".
inline constexpr char kUtcLineName[] = "Coordinated Universal Time";
