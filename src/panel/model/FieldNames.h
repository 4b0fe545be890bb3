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

// The words of the names, from the string table in the panel's language; %1 is the city.
struct FieldWords {
    std::string strCity = "%1, city";
    std::string strTime = "%1, time";
    std::string strDay = "%1, day";
};

std::string RowFieldName(std::string_view city, RowField field, const FieldWords& words = {});
