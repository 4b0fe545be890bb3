/*
 * Reads an instant as UTC wall time, then shifts it by the row's standard or daylight offset.
 */
#include "CityTable.h"

WallTime GetUtcWallTime(time_t now)
{
    using std::chrono::seconds;
    return WallTimeAt(std::chrono::sys_seconds{seconds{now}}, seconds{0});
}

WallTime GetCityTime(const CityRow& row, WallTime tUtcWall, WallTime timeStart, WallTime timeEnd)
{
    using std::chrono::hours;
    const WallTime standard = tUtcWall + hours{row.nStdOffset};
    if (row.pRule == RULE_NONE) {
        return standard;
    }
    // New York's autumn change is tested at U - 4: U = 05:59 gives 01:59, still daylight; 06:00
    // gives 02:00, so standard time applies and the clock reads 01:00.
    const bool bDaylight =
        tUtcWall + hours{row.nTestOffset} >= timeStart && tUtcWall + hours{row.nEndTestOffset} < timeEnd;
    return bDaylight ? tUtcWall + hours{row.nDstOffset} : standard;
}

WallTime GetCityTime(const CityRow& row, WallTime tUtcWall, const YearTransitions& transitions)
{
    if (row.pRule == RULE_NONE) {
        return GetCityTime(row, tUtcWall, WallTime(), WallTime());
    }
    const RuleTransitions rule = transitions.For(*row.pRule);
    return GetCityTime(row, tUtcWall, rule.timeStart, rule.timeEnd);
}
