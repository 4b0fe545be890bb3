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
    std::string strTimeBand = "%1, time, %2, %3";  // with the working hours shown: the time and its band
    std::string strCityMarker = "%1, city, %2";    // within the week before a change: the marker's name
};

std::string RowFieldName(std::string_view city, RowField field, const FieldWords& words = {});

// "Tokyo, time, 23:10, night": the time field's name while the working hours are shown, said
// again as the minute changes, since a band has no text of its own to read.
std::string RowTimeBandName(std::string_view city, std::string_view time, std::string_view band,
                            const FieldWords& words = {});

// "Berlin, city, clocks change in 3 days": the name field's while its marker shows.
std::string RowMarkedCityName(std::string_view city, std::string_view marker, const FieldWords& words = {});
