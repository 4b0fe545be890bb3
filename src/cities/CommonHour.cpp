/*
 * Steps through UTC quarter hours, looking for the first where the caller's test turns from false
 * to true.
 */
#include "CommonHour.h"

std::optional<time_t> NextCommonWorkingHour(time_t shown, const std::function<bool(time_t)>& everyoneWorks)
{
    // Floor division: the quarter hours before 1970 too.
    time_t quarter = shown / QUARTER_HOUR_SECONDS * QUARTER_HOUR_SECONDS;
    // Division truncates towards zero: -1 gives 0, stepped back to -900.
    if (quarter > shown) {
        quarter -= QUARTER_HOUR_SECONDS;
    }
    bool bBefore = everyoneWorks(quarter);
    for (quarter += QUARTER_HOUR_SECONDS; quarter - shown <= COMMON_HOUR_SEARCH_SECONDS; quarter += QUARTER_HOUR_SECONDS) {
        const bool bNow = everyoneWorks(quarter);
        if (bNow && !bBefore) {
            return quarter;
        }
        bBefore = bNow;
    }
    return std::nullopt;
}
