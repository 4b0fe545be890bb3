#pragma once

#include <ctime>
#include <optional>

#include "ClockChange.h"

// Clock changes a week ahead: a change is announced in the 7 days before it.
inline constexpr time_t CHANGE_NOTICE_SECONDS = 7 * 24 * 3600;

// True in the 7 days before the change: from 168 hours before it (on) until it happens (off at
// the change itself). Off without a change.
bool IsChangeMarkerOn(time_t now, const std::optional<ClockChange>& nextChange);

// How the gap between a city and the local clock moves within the notice: at tAt it goes from
// nMinutesBefore to nMinutesAfter (positive: the city is ahead).
struct GapChange {
    time_t tAt;
    int nMinutesBefore;
    int nMinutesAfter;

    friend bool operator==(const GapChange&, const GapChange&) = default;
};

// The first instant within the notice at which the gap moves because either side changes its
// clocks (offsets in minutes east, the next change of each); nullopt when both sides change alike
// or neither changes within 7 days.
std::optional<GapChange> FindGapChange(time_t now, int nCityOffset, const std::optional<ClockChange>& cityNext,
                                       int nLocalOffset, const std::optional<ClockChange>& localNext);
