#pragma once

// What the panel's texts must read at a given minute, worked out in the driver from the Windows
// zone data of this prefix: it shares nothing with the program's own daylight-saving rules.

#include <windows.h>

#include <optional>
#include <string>

namespace e2e {

// The five rows of the panel, each with the Windows zone that keeps the city's time.
struct CityRow {
    const char* name;
    int nameId;
    int timeId;
    int dayId;
    const wchar_t* windowsZone;
};
extern const CityRow kCityRows[5];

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

// The panel's texts of a wall-clock reading.
std::string RowTimeText(const SYSTEMTIME& t);  // '14:05', '  9:05': a one-digit hour gets two spaces
std::string DayText(const SYSTEMTIME& t);      // 'Mon'
std::string UtcLineText(const SYSTEMTIME& utc);  // 'gmt  14:05  Mon', 'gmt   9:05  Mon'
std::string TitleText(const SYSTEMTIME& local);  // ' 9:05 Mon Oct 3': hour and day without leading zeros

}  // namespace e2e
