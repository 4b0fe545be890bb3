#pragma once

#include <chrono>
#include <compare>

// A wall-clock reading on the zone-free civil calendar: the UTC wall time reads as UTC, a city's
// as that city's clock, a transition as the clock reading at which it happens. It is not an
// instant (CTime): it has no local reading, and it becomes an instant, or comes from one, only
// through WallTimeAt and InstantAt, which name the clock's offset. Comparing two compares the
// readings.
class WallTime {
public:
    WallTime() = default;
    explicit WallTime(std::chrono::local_seconds reading) : m_reading(reading) {}

    std::chrono::local_seconds Reading() const { return m_reading; }

    WallTime operator+(std::chrono::seconds span) const { return WallTime(m_reading + span); }
    WallTime operator-(std::chrono::seconds span) const { return WallTime(m_reading - span); }
    std::chrono::seconds operator-(WallTime other) const { return m_reading - other.m_reading; }
    WallTime& operator+=(std::chrono::seconds span)
    {
        m_reading += span;
        return *this;
    }

    friend auto operator<=>(const WallTime&, const WallTime&) = default;

private:
    std::chrono::local_seconds m_reading{};
};

// What a clock offset east of UTC reads at an instant, and the instant at which it reads a wall
// time: the two places where readings and instants meet.
WallTime WallTimeAt(std::chrono::sys_seconds instant, std::chrono::seconds offset);
std::chrono::sys_seconds InstantAt(WallTime wall, std::chrono::seconds offset);

struct WallReading {
    int nYear;
    int nMonth;    // 1..12
    int nDay;      // 1..31
    int nHour;     // 0..23
    int nMinute;   // 0..59
    int nSecond;   // 0..59
    int nWeekday;  // 0..6, Sunday = 0
};

WallReading ReadWallClock(WallTime tWall);

// The wall time of a civil date at a time of day (hour 0..23).
WallTime MakeWallTime(std::chrono::local_days day, int nHour, int nMinute = 0, int nSecond = 0);
