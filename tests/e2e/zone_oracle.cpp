/*
 * Works out wall-clock readings with the Windows time-zone functions and turns them into the texts
 * expected of the panel. Shifts and weekdays go through a count of 100 ns ticks, which can be
 * added to and converted back into a full calendar date. The text functions first reduce a time to
 * a Reading and leave the wording to the expected namespace.
 */
#include "zone_oracle.h"

#include <cstdint>
#include <cstdio>
#include <cwchar>

namespace e2e {

namespace {

// SystemTimeToFileTime ignores wDayOfWeek, so a wrong or unset weekday does not reach the count.
std::int64_t Ticks(const SYSTEMTIME& t)
{
    FILETIME file{};
    ::SystemTimeToFileTime(&t, &file);
    return (static_cast<std::int64_t>(file.dwHighDateTime) << 32) | file.dwLowDateTime;
}

SYSTEMTIME FromTicks(std::int64_t ticks)
{
    const FILETIME file{static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
    SYSTEMTIME t{};
    ::FileTimeToSystemTime(&file, &t);
    return t;
}

// Through FILETIME and back, so that the weekday is the calendar's whatever the source filled in.
SYSTEMTIME Normalised(const SYSTEMTIME& t) { return FromTicks(Ticks(t)); }

expected::Reading ReadingOf(const SYSTEMTIME& t)
{
    const SYSTEMTIME n = Normalised(t);
    return {n.wMonth, n.wDay, n.wHour, n.wMinute, n.wDayOfWeek};
}

}  // namespace

SYSTEMTIME UtcNow()
{
    SYSTEMTIME t{};
    ::GetSystemTime(&t);
    return t;
}

SYSTEMTIME MachineTime(const SYSTEMTIME& utc)
{
    // A null zone means the machine's own current one.
    SYSTEMTIME local{};
    ::SystemTimeToTzSpecificLocalTime(nullptr, &utc, &local);
    return Normalised(local);
}

std::optional<SYSTEMTIME> ZoneTime(const wchar_t* windowsZone, const SYSTEMTIME& utc)
{
    DYNAMIC_TIME_ZONE_INFORMATION dynamic{};
    // wcsncpy writes no terminator when it cuts a name short; the zeroed last element, which is
    // left out of the length, supplies it.
    std::wcsncpy(dynamic.TimeZoneKeyName, windowsZone, sizeof(dynamic.TimeZoneKeyName) / sizeof(wchar_t) - 1);
    TIME_ZONE_INFORMATION zone{};
    if (!::GetTimeZoneInformationForYear(utc.wYear, &dynamic, &zone)) {
        return std::nullopt;
    }
    SYSTEMTIME local{};
    if (!::SystemTimeToTzSpecificLocalTime(&zone, &utc, &local)) {
        return std::nullopt;
    }
    return Normalised(local);
}

SYSTEMTIME ShiftedTime(const SYSTEMTIME& utc, int minutes)
{
    // A minute is 60 seconds of 10,000,000 ticks. The product needs 64 bits: 540 minutes are
    // already 324,000,000,000 ticks.
    constexpr std::int64_t kTicksPerMinute = 600000000;
    return FromTicks(Ticks(utc) + minutes * kTicksPerMinute);
}

bool SameMinute(const SYSTEMTIME& a, const SYSTEMTIME& b)
{
    return a.wYear == b.wYear && a.wMonth == b.wMonth && a.wDay == b.wDay && a.wHour == b.wHour &&
           a.wMinute == b.wMinute;
}

std::string Stamp(const SYSTEMTIME& t)
{
    char text[32];
    std::snprintf(text, sizeof text, "%04u-%02u-%02u %02u:%02u", t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute);
    return text;
}

std::string RowTimeText(const SYSTEMTIME& t) { return expected::RowTimeText(ReadingOf(t)); }

std::string DayText(const SYSTEMTIME& t) { return expected::DayText(ReadingOf(t).weekday); }

std::string UtcLineText(const SYSTEMTIME& utc) { return expected::UtcLineText(ReadingOf(utc)); }

std::string TitleText(const SYSTEMTIME& local) { return expected::TitleText(ReadingOf(local)); }

}  // namespace e2e
