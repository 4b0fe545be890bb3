#pragma once

#include <chrono>

#include "CTime.h"

// A wall-clock instant is a CTime whose second count, read on the zone-free civil calendar, is a
// wall-clock reading: the UTC wall instant reads as UTC, a city instant as that city's clock, a
// transition as the clock reading at which it happens. Comparing two of them compares wall-clock
// readings, and no reading depends on the machine's own zone.
struct WallReading {
    int nYear;
    int nMonth;    // 1..12
    int nDay;      // 1..31
    int nHour;     // 0..23
    int nMinute;   // 0..59
    int nSecond;   // 0..59
    int nWeekday;  // 0..6, Sunday = 0
};

WallReading ReadWallClock(CTime tWall);

// The wall-clock instant of a civil date at a time of day (hour 0..23).
CTime MakeWallTime(std::chrono::sys_days day, int nHour, int nMinute = 0, int nSecond = 0);
