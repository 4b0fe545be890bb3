#pragma once

#include <array>
#include <string>
#include <string_view>

// The English names every English text of the program writes (the rows' 24-hour weekday,
// the title, the clock-change and from-here sentences, the tips, tallimer-cli and the copied rows, which
// scripts read). The one place they are written.
inline constexpr std::array<std::string_view, 7> kWeekdayAbbreviations = {"Sun", "Mon", "Tue", "Wed",
                                                                          "Thu", "Fri", "Sat"};  // Sunday first
inline constexpr std::array<std::string_view, 12> kMonthAbbreviations = {
    "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};  // January first
inline constexpr std::array<std::string_view, 7> kWeekdayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                                  "Thursday", "Friday", "Saturday"};  // Sunday first

// The weekday (0..6, Sunday first) as a row shows it alone in the language (ISO 639: "de"): CLDR's
// stand-alone abbreviation, generated at build time ("Di", "Mar.", "火"). English, and a language
// the build has no names for, get kWeekdayAbbreviations.
std::string_view WeekdayAbbreviation(int nWeekday, std::string_view language);

// The weekday (0..6, Sunday first) and the month (0..11, January first) as a date in a sentence
// writes them in the language (the tips' "Di., 5. März", "mar. 5 mars"): CLDR's format
// abbreviations. English, and a language the build has no names for, get the abbreviations above.
std::string_view DateWeekday(int nWeekday, std::string_view language);
std::string_view DateMonth(int nMonth, std::string_view language);

// The weekday's full name as a sentence says it in the language ("Montag bis Freitag", "du lundi
// au vendredi"): CLDR's format wide name; English kWeekdayNames.
std::string_view WeekdayName(int nWeekday, std::string_view language);

// What one of the three above names for each weekday (N 7) or month (N 12) in the language, as
// the words a text layer hands on hold them.
template <size_t N>
std::array<std::string, N> NameList(std::string_view (*name)(int, std::string_view), std::string_view language)
{
    std::array<std::string, N> names;
    for (size_t i = 0; i < N; ++i) {
        names[i] = name(static_cast<int>(i), language);
    }
    return names;
}

// A day's date as the title writes it in the language: English "Mon Sep 12", the program's own
// form, else the language's CLDR month-day-weekday form with the names a date takes ("Mo., 12.
// Sept.", "lun. 12 sept.", "9月12日(月)"). nWeekday 0..6 from Sunday, nMonth 0..11, nDay 1..31.
std::string TitleDate(int nWeekday, int nMonth, int nDay, std::string_view language);

// A time on the 12-hour clock in the language: English "8:07 PM", "12:00 AM", the program's own,
// else the language's CLDR hour-minute form with its halves of the day ("8:07 p.\u00a0m.",
// "午後8:07", Japanese counting the hours from 0). nHour 0..23, nMinute 0..59.
std::string TwelveHourTime(int nHour, int nMinute, std::string_view language);
