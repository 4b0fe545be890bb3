#include "FieldNames.h"

std::string RowFieldName(std::string_view city, RowField field)
{
    std::string name(city);
    switch (field) {
    case RowField::kName:
        return name + ", city";
    case RowField::kTime:
        return name + ", time";
    case RowField::kDay:
        return name + ", day";
    }
    return name;
}
