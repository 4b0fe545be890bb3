/*
 * Fills the patterns of FieldWords through FormatText, with the city as %1 and further texts as %2
 * and %3, so a translation sets both the wording and the order.
 */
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
    // Reached only with a value outside the three enumerators.
    return std::string(city);
}

std::string RowTimeBandName(std::string_view city, std::string_view time, std::string_view band,
                            const FieldWords& words)
{
    // The time as it is read, without the padding that lines the rows' digits up.
    const size_t first = time.find_first_not_of(' ');
    const size_t last = time.find_last_not_of(' ');
    // An all-blank time becomes an empty text; " 9:05" has first 1 and last 4, so substr(1, 4)
    // gives "9:05".
    const std::string_view spoken =
        first == std::string_view::npos ? std::string_view() : time.substr(first, last - first + 1);
    return FormatText(words.strTimeBand, {city, spoken, band});
}

std::string RowMarkedCityName(std::string_view city, std::string_view marker, const FieldWords& words)
{
    return FormatText(words.strCityMarker, {city, marker});
}
