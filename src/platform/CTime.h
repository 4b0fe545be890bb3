#pragma once

#include <compare>
#include <ctime>

#include "CString.h"

// Both builds count seconds in 64 bits, so instants after 2038-01-19 03:14:07 UTC stay right.
static_assert(sizeof(time_t) == 8, "time_t must be 64-bit (mingw: define __MINGW_USE_VC2005_COMPAT)");

// A signed span of whole seconds. A day is always 86 400 seconds.
class CTimeSpan {
public:
    CTimeSpan() = default;
    explicit CTimeSpan(time_t seconds) : m_span(seconds) {}
    CTimeSpan(long long days, int hours, int minutes, int seconds)
        : m_span(seconds + 60 * (minutes + 60 * (hours + 24 * days)))
    {
    }

    long long GetTotalSeconds() const { return m_span; }

    friend auto operator<=>(const CTimeSpan&, const CTimeSpan&) = default;

private:
    time_t m_span = 0;
};

// One instant: signed whole seconds since 1970-01-01 00:00 UTC. The calendar readings below
// (GetYear, GetHour, GetLocalTm, Format) are those of the machine's local zone, through the C
// runtime; code that must not depend on the machine's zone reads GetTime() on its own calendar.
class CTime {
public:
    CTime() = default;
    CTime(time_t time) : m_time(time) {}  // NOLINT: an instant converts like the MFC type

    // The instant whose local reading is the given fields (month 1..12, day 1..31, hour 0..23),
    // through mktime. nDST: 0 standard time, 1 daylight time, -1 let the C runtime decide.
    // Fields that name no representable instant give -1, as mktime does.
    CTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec, int nDST = -1);

    static CTime GetCurrentTime();

    time_t GetTime() const { return m_time; }

    // The local reading into *ptm; nullptr when the C runtime cannot represent the instant
    // (the Windows runtime stops after the year 3000).
    struct tm* GetLocalTm(struct tm* ptm) const;
    int GetYear() const;  // local; -1 when unrepresentable
    int GetHour() const;  // local, 0..23; -1 when unrepresentable

    // strftime of the local reading; empty when unrepresentable or longer than 255 characters.
    CString Format(const char* pFormat) const;

    CTime operator+(CTimeSpan span) const { return CTime(m_time + span.GetTotalSeconds()); }
    CTime operator-(CTimeSpan span) const { return CTime(m_time - span.GetTotalSeconds()); }
    CTimeSpan operator-(CTime other) const { return CTimeSpan(m_time - other.m_time); }
    CTime& operator+=(CTimeSpan span)
    {
        m_time += span.GetTotalSeconds();
        return *this;
    }
    CTime& operator-=(CTimeSpan span)
    {
        m_time -= span.GetTotalSeconds();
        return *this;
    }

    friend auto operator<=>(const CTime&, const CTime&) = default;

private:
    time_t m_time = 0;
};
