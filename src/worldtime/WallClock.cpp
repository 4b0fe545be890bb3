#include "WallClock.h"

WallReading ReadWallClock(CTime tWall)
{
    using namespace std::chrono;
    const sys_seconds instant{seconds{tWall.GetTime()}};
    // floor, not a cast: readings before 1970 belong to the day before, not the day after.
    const sys_days day = floor<days>(instant);
    const year_month_day date{day};
    const long long secondOfDay = (instant - day).count();  // 0..86399
    return WallReading{
        static_cast<int>(date.year()),
        static_cast<int>(static_cast<unsigned>(date.month())),
        static_cast<int>(static_cast<unsigned>(date.day())),
        static_cast<int>(secondOfDay / 3600),
        static_cast<int>(secondOfDay / 60 % 60),
        static_cast<int>(secondOfDay % 60),
        static_cast<int>(weekday{day}.c_encoding()),
    };
}

CTime MakeWallTime(std::chrono::sys_days day, int nHour, int nMinute, int nSecond)
{
    return CTime(static_cast<time_t>(day.time_since_epoch().count()) * 86400 + nHour * 3600 + nMinute * 60 + nSecond);
}
