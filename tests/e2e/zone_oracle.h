#pragma once

// What the panel's texts must read at a given minute, worked out in the driver from the Windows
// zone data of this prefix: it shares nothing with the program's own daylight-saving rules. The
// cities and the way their texts are written are the tiers' shared expectations.

#include <windows.h>

#include <optional>
#include <string>

#include "expected_cities.h"

namespace e2e {

// The system's clocks, read once each.
SYSTEMTIME UtcNow();
// UTC as the machine's zone shows it (the zone Wine took from the driver's TZ).
SYSTEMTIME MachineTime(const SYSTEMTIME& utc);
// UTC as a Windows zone ("Tokyo Standard Time") shows it by its rules for that year; nothing
// when the zone data of the prefix lacks it.
std::optional<SYSTEMTIME> ZoneTime(const wchar_t* windowsZone, const SYSTEMTIME& utc);
// UTC plus a fixed number of minutes, for a TZ the C runtime reads itself ("JST-9").
SYSTEMTIME ShiftedTime(const SYSTEMTIME& utc, int minutes);

// True when both read the same minute of the same day.
bool SameMinute(const SYSTEMTIME& a, const SYSTEMTIME& b);
// 'yyyy-mm-dd hh:mm' for messages.
std::string Stamp(const SYSTEMTIME& t);

// The panel's texts of a wall-clock reading (see expected_cities.h), its weekday the calendar's
// whatever the source filled in.
std::string RowTimeText(const SYSTEMTIME& t);
std::string DayText(const SYSTEMTIME& t);
std::string UtcLineText(const SYSTEMTIME& utc);
std::string TitleText(const SYSTEMTIME& local);

}  // namespace e2e
