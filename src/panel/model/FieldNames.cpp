#include "FieldNames.h"

#include "TextFormat.h"

std::string RowFieldName(std::string_view city, RowField field, const FieldWords& words)
{
    switch (field) {
    case RowField::kName:
        return FormatText(words.strCity, {city});
    case RowField::kTime:
        return FormatText(words.strTime, {city});
    case RowField::kDay:
        return FormatText(words.strDay, {city});
    }
    return std::string(city);
}

std::string RowTimeBandName(std::string_view city, std::string_view time, std::string_view band,
                            const FieldWords& words)
{
    return FormatText(words.strTimeBand, {city, time, band});
}

std::string RowMarkedCityName(std::string_view city, std::string_view marker, const FieldWords& words)
{
    return FormatText(words.strCityMarker, {city, marker});
}
