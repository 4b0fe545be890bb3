/*
 * Checks one year's zone rules and turns a rule's change date into a wall time.
 * ZoneTransitionWallTime converts month, weekday and day without testing them, so it relies on the
 * ranges that AreZoneRulesValid enforces. Both branch on nYear, where 0 selects the day-of-week
 * form.
 */
#include "ZoneRules.h"

#include <chrono>

namespace {

bool IsDateValid(const ZoneDate& date)
{
    using namespace std::chrono;
    if (date.nMonth < 1 || date.nMonth > 12 || date.nHour < 0 || date.nHour > 23 || date.nMinute < 0 ||
        date.nMinute > 59 || date.nSecond < 0 || date.nSecond > 59 || date.nMilliseconds < 0 ||
        date.nMilliseconds > 999) {
        return false;
    }
    // Here nDay is a week number, so it stops at 5; the absolute form below ignores nDayOfWeek and
    // leaves days such as 31 April to the calendar check.
    if (date.nYear == 0) {
        return date.nDayOfWeek >= 0 && date.nDayOfWeek <= 6 && date.nDay >= 1 && date.nDay <= 5;
    }
    return date.nDay >= 1 && date.nDay <= 31 &&
           year_month_day{year{date.nYear}, month{static_cast<unsigned>(date.nMonth)},
                          day{static_cast<unsigned>(date.nDay)}}
               .ok();
}

}  // namespace

bool HasDaylightTime(const ZoneRules& rules)
{
    return rules.standardDate.nMonth != 0 && rules.daylightDate.nMonth != 0;
}

bool AreZoneRulesValid(const ZoneRules& rules)
{
    // A day and more either way: any bias beyond that is damage, not a zone.
    constexpr int kLimit = 26 * 60;
    const bool biasesValid = rules.nBias >= -kLimit && rules.nBias <= kLimit && rules.nStandardBias >= -kLimit &&
                             rules.nStandardBias <= kLimit && rules.nDaylightBias >= -kLimit &&
                             rules.nDaylightBias <= kLimit;
    if (!biasesValid) {
        return false;
    }
    if (rules.standardDate.nMonth == 0 || rules.daylightDate.nMonth == 0) {
        return true;  // no daylight time; the other date is never read
    }
    return IsDateValid(rules.standardDate) && IsDateValid(rules.daylightDate);
}

WallTime ZoneTransitionWallTime(int nYear, const ZoneDate& date)
{
    using namespace std::chrono;
    const month m{static_cast<unsigned>(date.nMonth)};
    local_days day;
    if (date.nYear != 0) {
        day = local_days{year{date.nYear} / m / static_cast<unsigned>(date.nDay)};
    } else {
        const weekday wd{static_cast<unsigned>(date.nDayOfWeek)};
        // A month may lack a fifth such weekday, so week 5 means the last one: for Sundays, 31
        // March 2024 but 25 February 2024.
        if (date.nDay >= 5) {
            day = local_days{year{nYear} / m / wd[last]};
        } else {
            day = local_days{year{nYear} / m / wd[static_cast<unsigned>(date.nDay)]};
        }
    }
    // Any fraction counts as a full second, so 23:59:59.999 is passed on as 23:59:60.
    const int nRoundUp = date.nMilliseconds > 0 ? 1 : 0;
    return MakeWallTime(day, date.nHour, date.nMinute, date.nSecond + nRoundUp);
}
