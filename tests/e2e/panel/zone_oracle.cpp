/*
 * Turns one UTC reading into the wall clocks and texts a test expects of the panel. MachineTime,
 * ZoneTime and ShiftedTime convert the reading, and RowTimeText, DayText, UtcLineText and
 * TitleText format the result. The conversions all pass through a FILETIME tick count, which
 * settles the weekday. No state is kept between calls, so one reading can serve every row.
 */
#include "zone_oracle.h"

#include <cstdint>
#include <cstdio>
#include <cwchar>

#include "resource.h"

namespace e2e {

const CityRow kCityRows[5] = {
    {"Los Angeles", IDC_LA_NAME, IDC_LA_TIME, IDC_LA_DAY, L"Pacific Standard Time"},
    {"New York", IDC_NY_NAME, IDC_NY_TIME, IDC_NY_DAY, L"Eastern Standard Time"},
    {"London", IDC_LONDON_NAME, IDC_LONDON_TIME, IDC_LONDON_DAY, L"GMT Standard Time"},
    {"Berlin", IDC_BERLIN_NAME, IDC_BERLIN_TIME, IDC_BERLIN_DAY, L"W. Europe Standard Time"},
    {"Tokyo", IDC_TOKYO_NAME, IDC_TOKYO_TIME, IDC_TOKYO_DAY, L"Tokyo Standard Time"},
};

namespace {

constexpr const char* kDays[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr const char* kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Counts 100-nanosecond steps since 1601; the weekday of the input is ignored, and an input that
// is no valid date gives 0.
std::int64_t Ticks(const SYSTEMTIME& t)
{
    FILETIME file{};
    ::SystemTimeToFileTime(&t, &file);
    // The low word is unsigned, so widening it cannot smear sign bits over the high word.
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

// 'HH:MM', a leading zero of the hour as a space.
std::string Clock(const SYSTEMTIME& t)
{
    char text[16];
    std::snprintf(text, sizeof text, "%2u:%02u", t.wHour, t.wMinute);
    return text;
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
    SYSTEMTIME local{};
    ::SystemTimeToTzSpecificLocalTime(nullptr, &utc, &local);
    return Normalised(local);
}

std::optional<SYSTEMTIME> ZoneTime(const wchar_t* windowsZone, const SYSTEMTIME& utc)
{
    DYNAMIC_TIME_ZONE_INFORMATION dynamic{};
    // At most 127 characters are copied into the zeroed 128, so the name stays terminated.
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
    // 60 seconds of 10,000,000 ticks each; as a 64-bit factor it keeps the product from
    // overflowing int. Adding 540 minutes to Monday 23:30 gives Tuesday 08:30, date and weekday
    // included.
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

std::string RowTimeText(const SYSTEMTIME& t)
{
    const std::string clock = Clock(t);
    // Clock has already padded a one-digit hour with one space, so ' 9:05' becomes '  9:05' and
    // '14:05' stays.
    return clock[0] == ' ' ? " " + clock : clock;
}

std::string DayText(const SYSTEMTIME& t) { return kDays[Normalised(t).wDayOfWeek]; }

std::string UtcLineText(const SYSTEMTIME& utc) { return "gmt  " + Clock(utc) + "  " + DayText(utc); }

std::string TitleText(const SYSTEMTIME& local)
{
    char text[48];
    // Months count from 1, the table from 0.
    std::snprintf(text, sizeof text, " %u:%02u %s %s %u", local.wHour, local.wMinute, DayText(local).c_str(),
                  kMonths[local.wMonth - 1], local.wDay);
    return text;
}

}  // namespace e2e
