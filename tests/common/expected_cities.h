#pragma once

// The panel's five rows as every test tier expects them: each city with the zone that keeps its
// time in the tz database and in the Windows zone data, and the texts a wall-clock reading makes.
// An oracle looks the time up in its zone data; these say how the panel writes it.

#include <cstdio>
#include <string>

#include "resource.h"

namespace expected {

struct City {
    const char* name;  // as its row shows it
    int nameId;        // the row's controls in the panel
    int timeId;
    int dayId;
    const char* tzZone;
    const wchar_t* windowsZone;
};

// In the panel's order, top to bottom.
inline constexpr City kCities[] = {
    {"Los Angeles", IDC_LA_NAME, IDC_LA_TIME, IDC_LA_DAY, "America/Los_Angeles", L"Pacific Standard Time"},
    {"New York", IDC_NY_NAME, IDC_NY_TIME, IDC_NY_DAY, "America/New_York", L"Eastern Standard Time"},
    {"London", IDC_LONDON_NAME, IDC_LONDON_TIME, IDC_LONDON_DAY, "Europe/London", L"GMT Standard Time"},
    {"Berlin", IDC_BERLIN_NAME, IDC_BERLIN_TIME, IDC_BERLIN_DAY, "Europe/Berlin", L"W. Europe Standard Time"},
    {"Tokyo", IDC_TOKYO_NAME, IDC_TOKYO_TIME, IDC_TOKYO_DAY, "Asia/Tokyo", L"Tokyo Standard Time"},
};

// A wall-clock reading, whatever zone data it came from.
struct Reading {
    int month;    // 1..12
    int day;      // 1..31
    int hour;     // 0..23
    int minute;   // 0..59
    int weekday;  // 0..6, Sunday first
};

// The English weekdays and months the rows, the title, the tooltips and the cli write; the tests'
// one copy, written out apart from the program's.
inline constexpr const char* kDays[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
inline constexpr const char* kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
// The tips' working days ("Monday to Friday").
inline constexpr const char* kWeekdayNames[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                 "Thursday", "Friday", "Saturday"};

inline const char* DayText(int weekday) { return kDays[weekday]; }

// '14:05', ' 9:05'.
inline std::string ClockText(int hour, int minute)
{
    char text[8];
    std::snprintf(text, sizeof text, "%2d:%02d", hour, minute);
    return text;
}

// A row's time: '14:05', '  9:05', one space more when the hour has one digit.
inline std::string RowTimeText(const Reading& t)
{
    const std::string clock = ClockText(t.hour, t.minute);
    return clock[0] == ' ' ? " " + clock : clock;
}

// The hidden UTC line: 'gmt  14:05  Mon', 'gmt   9:05  Mon'.
inline std::string UtcLineText(const Reading& utc)
{
    return "gmt  " + ClockText(utc.hour, utc.minute) + "  " + DayText(utc.weekday);
}

// The title: ' 9:05 Mon Oct 3', hour and day without leading zeros.
inline std::string TitleText(const Reading& local)
{
    char text[40];
    std::snprintf(text, sizeof text, " %d:%02d %s %s %d", local.hour, local.minute, DayText(local.weekday),
                  kMonths[local.month - 1], local.day);
    return text;
}

}  // namespace expected
