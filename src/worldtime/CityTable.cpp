#include "CityTable.h"

CTime GetUtcWallTime(time_t now) { return CTime(now); }

CTime GetCityTime(const CityRow& row, CTime tUtcWall, CTime timeStart, CTime timeEnd)
{
    const CTime standard = tUtcWall + CTimeSpan(0, row.nStdOffset, 0, 0);
    if (row.pRule == RULE_NONE) {
        return standard;
    }
    const bool bDaylight = tUtcWall + CTimeSpan(0, row.nTestOffset, 0, 0) >= timeStart &&
                           tUtcWall + CTimeSpan(0, row.nEndTestOffset, 0, 0) < timeEnd;
    return bDaylight ? tUtcWall + CTimeSpan(0, row.nDstOffset, 0, 0) : standard;
}

CTime GetCityTime(const CityRow& row, CTime tUtcWall, const YearTransitions& transitions)
{
    if (row.pRule == RULE_NONE) {
        return GetCityTime(row, tUtcWall, CTime(), CTime());
    }
    const RuleTransitions rule = transitions.For(*row.pRule);
    return GetCityTime(row, tUtcWall, rule.timeStart, rule.timeEnd);
}
