#include "TzdbZoneDatabase.h"

#include <date/tz.h>

#include <algorithm>
#include <chrono>
#include <exception>

namespace {

// Qualified throughout: under C++20 date's names clash with std::chrono's.
using Seconds = std::chrono::seconds;
using SysSeconds = date::sys_seconds;

const date::time_zone* FindZone(const std::string& key)
{
    if (key.empty()) {
        return nullptr;
    }
    try {
        return date::locate_zone(key);
    } catch (const std::exception&) {  // no such zone, or no database at all
        return nullptr;
    }
}

// A wall reading as an absolute ZoneDate.
ZoneDate AbsoluteDate(SysSeconds reading)
{
    const date::sys_days day = date::floor<date::days>(reading);
    const date::year_month_day ymd{day};
    const date::hh_mm_ss<Seconds> time{reading - day};
    return ZoneDate{static_cast<int>(ymd.year()),
                    static_cast<int>(static_cast<unsigned>(ymd.month())),
                    0,
                    static_cast<int>(static_cast<unsigned>(ymd.day())),
                    static_cast<int>(time.hours().count()),
                    static_cast<int>(time.minutes().count()),
                    static_cast<int>(time.seconds().count()),
                    0};
}

ZoneDate AbsoluteDate(int nYear, unsigned nMonth, unsigned nDay)
{
    return ZoneDate{nYear, static_cast<int>(nMonth), 0, static_cast<int>(nDay), 0, 0, 0, 0};
}

int YearOf(SysSeconds reading)
{
    return static_cast<int>(date::year_month_day{date::floor<date::days>(reading)}.year());
}

int Minutes(Seconds span) { return static_cast<int>(std::chrono::duration_cast<std::chrono::minutes>(span).count()); }

// One change between two periods of the database.
struct Change {
    date::sys_info before;
    date::sys_info after;
    SysSeconds at() const { return after.begin; }
};

}  // namespace

std::optional<ZoneRules> TzdbZoneDatabase::RulesForYear(const std::string& zoneKey, int nYear)
{
    const date::time_zone* zone = FindZone(zoneKey);
    if (!zone) {
        return std::nullopt;
    }
    // Standard readings of the year lie within a day of its UTC span; two days leave a margin.
    const date::sys_days yearStart = date::year{nYear} / 1 / 1;
    const date::sys_days nextYearStart = date::year{nYear + 1} / 1 / 1;
    const SysSeconds from{yearStart - date::days{2}};
    const SysSeconds to{nextYearStart + date::days{2}};

    // The year's first change to daylight time and first change back, each counted in the year of
    // its standard-time reading, as Windows counts it.
    std::optional<Change> start;
    std::optional<Change> end;
    date::sys_info before = zone->get_info(from);
    while (before.end < to) {
        const date::sys_info after = zone->get_info(before.end);
        const Change change{before, after};
        const bool bToDaylight = before.save == std::chrono::minutes{0} && after.save != std::chrono::minutes{0};
        const bool bToStandard = before.save != std::chrono::minutes{0} && after.save == std::chrono::minutes{0};
        if (bToDaylight && !start && YearOf(change.at() + before.offset) == nYear) {
            start = change;
        }
        if (bToStandard && !end && YearOf(change.at() + after.offset) == nYear) {
            end = change;
        }
        before = after;
    }

    ZoneRules rules;
    if (!start && !end) {
        const date::sys_info midYear = zone->get_info(SysSeconds{date::sys_days{date::year{nYear} / 7 / 1}});
        rules.nBias = -Minutes(midYear.offset);
        return rules;
    }
    const Seconds standard = start ? start->before.offset : end->after.offset;
    const Seconds daylight = start ? start->after.offset : end->before.offset;
    rules.nBias = -Minutes(standard);
    rules.nDaylightBias = -Minutes(daylight - standard);
    // Each change on the clock in force before it. A year with only one of them gets the other at
    // an end of its standard readings: daylight time then runs from the year's start, or past its
    // end (a day later on the daylight clock, beyond any daylight saving).
    rules.daylightDate = start ? AbsoluteDate(start->at() + start->before.offset) : AbsoluteDate(nYear, 1, 1);
    rules.standardDate = end ? AbsoluteDate(end->at() + end->before.offset) : AbsoluteDate(nYear + 1, 1, 2);
    return rules;
}

std::optional<std::string> TzdbZoneDatabase::DisplayName(const std::string& zoneKey)
{
    if (!FindZone(zoneKey)) {
        return std::nullopt;
    }
    std::string name = zoneKey.substr(zoneKey.find_last_of('/') + 1);
    std::replace(name.begin(), name.end(), '_', ' ');
    return name;
}
