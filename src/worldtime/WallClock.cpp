/*
 * Converts between instants and zone-free wall readings by adding or subtracting an offset the
 * caller supplies, and splits a reading into calendar fields or builds one from them.
 */
#include "WallClock.h"

WallTime WallTimeAt(std::chrono::sys_seconds instant, std::chrono::seconds offset)
{
    return WallTime(std::chrono::local_seconds{instant.time_since_epoch() + offset});
}

std::chrono::sys_seconds InstantAt(WallTime wall, std::chrono::seconds offset)
{
    return std::chrono::sys_seconds{wall.Reading().time_since_epoch() - offset};
}

WallReading ReadWallClock(WallTime tWall)
{
    using namespace std::chrono;
    const local_seconds reading = tWall.Reading();
    // floor, not a cast: readings before 1970 belong to the day before, not the day after.
    const local_days day = floor<days>(reading);
    const year_month_day date{day};
    // Never negative, thanks to the floor: one second before 1970 gives day -1 and 86399, which
    // reads 23:59:59.
    const long long secondOfDay = (reading - day).count();  // 0..86399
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

WallTime MakeWallTime(std::chrono::local_days day, int nHour, int nMinute, int nSecond)
{
    using namespace std::chrono;
    // The parts are added as durations with no range check, so hour 24 would give 00:00 of the
    // next day.
    return WallTime(day + hours{nHour} + minutes{nMinute} + seconds{nSecond});
}
