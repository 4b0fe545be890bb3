#pragma once

#include <string>
#include <string_view>

#include "CString.h"
#include "CTime.h"
#include "CityTable.h"
#include "DstRule.h"
#include "WallClock.h"

// Texts of the panel. All but the title read wall times; names are English whatever the locale.

// Hour and minute, a leading zero of the hour blanked: '14:05', ' 9:05', ' 0:30'.
CString FormatCityTime(WallTime tWall);

// Weekday abbreviation: 'Mon'.
CString FormatCityDay(WallTime tWall);

// What a row's time field shows: a blanked hour gets one more space, '  9:05'.
CString FormatRowTime(WallTime tWall);

// Hour and minute on the 12-hour clock, no leading zero: '8:07 PM', '12:00 AM' (midnight), '12:30 PM';
// in the language's form for another (ISO 639; TwelveHourTime).
CString FormatCityTime12(WallTime tWall, std::string_view language = "en");

// The hidden UTC line of U: 'gmt  14:05  Mon', 'gmt   9:59  Sun'.
CString FormatUtcLine(WallTime tUtcWall);

// The machine's local time and date of an instant, no leading zeros: '9:05 Mon Oct 3', the date
// in the language (ISO 639; TitleDate: '9:05 Mo., 3. Okt.'). The only local text of the panel.
// Empty when the C runtime cannot read the instant.
CString FormatTitleTime(CTime t, std::string_view language = "en");

struct CityRowTexts {
    CString strTime;  // the row time text
    CString strDay;   // the weekday text
};

// The two texts of one row at U.
CityRowTexts FormatCityRow(const CityRow& row, WallTime tUtcWall, const YearTransitions& transitions);

// A row's two texts as the cli prints them after the name or the instant: '\t 9:05\tMon'.
void AppendRowTexts(std::string& out, const CityRowTexts& texts);
