#pragma once

#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>

#include "WallClock.h"

// The tests' own way between 'YYYY-MM-DD HH:MM' and second counts, on the standard library's
// calendar, so that expected values never come from the code under test.

inline time_t Utc(const char* pText)
{
    int y = 0;
    unsigned mo = 0;
    unsigned d = 0;
    int h = 0;
    int mi = 0;
    std::sscanf(pText, "%d-%u-%u %d:%d", &y, &mo, &d, &h, &mi);
    const std::chrono::sys_days day = std::chrono::year{y} / mo / d;
    return static_cast<time_t>(day.time_since_epoch().count()) * 86400 + h * 3600 + mi * 60;
}

inline std::string UtcText(time_t t)
{
    using namespace std::chrono;
    const sys_seconds instant{seconds{t}};
    const sys_days day = floor<days>(instant);
    const year_month_day date{day};
    const long long secondOfDay = (instant - day).count();
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02lld:%02lld", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), secondOfDay / 3600,
                  secondOfDay / 60 % 60);
    return text;
}

// Wall times written the same way: the reading, not an instant.
inline WallTime Wall(const char* pText)
{
    return WallTime(std::chrono::local_seconds{std::chrono::seconds{Utc(pText)}});
}

inline std::string WallText(WallTime t) { return UtcText(t.Reading().time_since_epoch().count()); }
