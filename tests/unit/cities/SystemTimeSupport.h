#pragma once

#include "Win32.h"

#include <chrono>

#include "WallClock.h"

// The Windows tests' own way between SYSTEMTIME and the standard library's calendar, for Windows'
// conversion: what it is given (an instant's UTC reading) and what it gives back (a wall time).

inline SYSTEMTIME UtcSystemTime(std::chrono::sys_seconds t)
{
    using namespace std::chrono;
    const sys_days day = floor<days>(t);
    const year_month_day date{day};
    const hh_mm_ss<seconds> time{t - day};
    SYSTEMTIME st{};
    st.wYear = static_cast<WORD>(static_cast<int>(date.year()));
    st.wMonth = static_cast<WORD>(static_cast<unsigned>(date.month()));
    st.wDay = static_cast<WORD>(static_cast<unsigned>(date.day()));
    st.wDayOfWeek = static_cast<WORD>(weekday{day}.c_encoding());
    st.wHour = static_cast<WORD>(time.hours().count());
    st.wMinute = static_cast<WORD>(time.minutes().count());
    st.wSecond = static_cast<WORD>(time.seconds().count());
    return st;
}

inline WallTime WallTimeOf(const SYSTEMTIME& st)
{
    using namespace std::chrono;
    return WallTime(local_days{year{st.wYear} / st.wMonth / st.wDay} + hours{st.wHour} + minutes{st.wMinute} +
                    seconds{st.wSecond});
}
