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
