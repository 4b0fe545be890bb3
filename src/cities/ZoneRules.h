#pragma once

#include "WallClock.h"

// One change of a zone's year, in the shape of Win32's SYSTEMTIME as TIME_ZONE_INFORMATION uses it.
struct ZoneDate {
    int nYear = 0;          // 0: the day-of-week form below; otherwise an absolute date in that year
    int nMonth = 0;         // 1..12; 0 in both dates of a year means no daylight time
    int nDayOfWeek = 0;     // 0..6, Sunday = 0 (day-of-week form only)
    int nDay = 0;           // day-of-week form: week 1..5 of the month, 5 = the last; absolute: 1..31
    int nHour = 0;          // 0..23
    int nMinute = 0;        // 0..59
    int nSecond = 0;        // 0..59
    int nMilliseconds = 0;  // 0..999
};

// A zone's rules for one year, in the shape of Win32's TIME_ZONE_INFORMATION. Biases are minutes
// to add to the local time to get UTC (India: -330).
struct ZoneRules {
    int nBias = 0;
    int nStandardBias = 0;  // added to nBias in standard time
    int nDaylightBias = 0;  // added to nBias in daylight time (usually -60; Lord Howe -30)
    // The change to standard time, read on the daylight clock, and the change to daylight time,
    // read on the standard clock: Windows states each on the clock in force just before it.
    ZoneDate standardDate;
    ZoneDate daylightDate;
};

// Daylight time exists when both changes name a month.
bool HasDaylightTime(const ZoneRules& rules);

// Every field in its range and every absolute date a real day. Rules from the system are checked
// with this before use, so that a damaged database gives no reading at all, not a wrong one.
bool AreZoneRulesValid(const ZoneRules& rules);

// The wall time at which a change happens: in nYear for the day-of-week form, in the date's own
// year for an absolute date. A change at 23:59:59.999, Windows' way of writing midnight, takes
// effect at the next whole second.
WallTime ZoneTransitionWallTime(int nYear, const ZoneDate& date);
