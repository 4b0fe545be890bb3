#pragma once

#include <array>
#include <string>
#include <string_view>

// The English abbreviations every English text of the program writes (the rows' 24-hour weekday,
// the title, the clock-change and from-here sentences, tallimer-cli and the copied rows, which
// scripts read). The one place they are written.
inline constexpr std::array<std::string_view, 7> kWeekdayAbbreviations = {"Sun", "Mon", "Tue", "Wed",
                                                                          "Thu", "Fri", "Sat"};  // Sunday first
inline constexpr std::array<std::string_view, 12> kMonthAbbreviations = {
    "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};  // January first

// The weekday (0..6, Sunday first) as a row shows it alone in the language (ISO 639: "de"): CLDR's
// stand-alone abbreviation, generated at build time ("Di", "Mar.", "火"). English, and a language
// the build has no names for, get kWeekdayAbbreviations.
std::string_view WeekdayAbbreviation(int nWeekday, std::string_view language);

// A day's date as the title writes it in the language: English "Mon Sep 12", the program's own
// form, else the language's CLDR month-day-weekday form with the names a date takes ("Mo., 12.
// Sept.", "lun. 12 sept.", "9月12日(月)"). nWeekday 0..6 from Sunday, nMonth 0..11, nDay 1..31.
std::string TitleDate(int nWeekday, int nMonth, int nDay, std::string_view language);

// A time on the 12-hour clock in the language: English "8:07 PM", "12:00 AM", the program's own,
// else the language's CLDR hour-minute form with its halves of the day ("8:07 p.\u00a0m.",
// "午後8:07", Japanese counting the hours from 0). nHour 0..23, nMinute 0..59.
std::string TwelveHourTime(int nHour, int nMinute, std::string_view language);
