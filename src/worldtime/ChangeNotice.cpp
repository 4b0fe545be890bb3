/*
 * Decides whether a clock change is near enough to announce, and when the gap between two clocks
 * first moves. Both answers rest on one window test, so a change counts towards the gap exactly
 * when it would turn the marker on.
 */
#include "ChangeNotice.h"

#include <algorithm>

namespace {

bool IsWithinNotice(time_t now, const std::optional<ClockChange>& change)
{
    return change && now < change->tAt && change->tAt - now <= CHANGE_NOTICE_SECONDS;
}

}  // namespace

bool IsChangeMarkerOn(time_t now, const std::optional<ClockChange>& nextChange)
{
    return IsWithinNotice(now, nextChange);
}

std::optional<GapChange> FindGapChange(time_t now, int nCityOffset, const std::optional<ClockChange>& cityNext,
                                       int nLocalOffset, const std::optional<ClockChange>& localNext)
{
    const bool bCity = IsWithinNotice(now, cityNext);
    const bool bLocal = IsWithinNotice(now, localNext);
    const int nGapNow = nCityOffset - nLocalOffset;
    // The two changes in the order they come, each side's offset after those up to then.
    std::optional<time_t> instants[2];
    if (bCity) {
        instants[0] = cityNext->tAt;
    }
    if (bLocal) {
        instants[1] = localNext->tAt;
    }
    // Either slot may be empty, so both are checked before their values are compared.
    if (instants[0] && instants[1] && *instants[1] < *instants[0]) {
        std::swap(instants[0], instants[1]);
    }
    for (const std::optional<time_t>& at : instants) {
        if (!at) {
            continue;
        }
        // The <= lets two changes at one instant apply together: Berlin going 60 to 120 while
        // London goes 0 to 60 keeps the gap at 60, and nothing is reported.
        const int nCity = bCity && cityNext->tAt <= *at ? cityNext->nOffsetAfter : nCityOffset;
        const int nLocal = bLocal && localNext->tAt <= *at ? localNext->nOffsetAfter : nLocalOffset;
        if (nCity - nLocal != nGapNow) {
            return GapChange{*at, nGapNow, nCity - nLocal};
        }
    }
    return std::nullopt;
}
