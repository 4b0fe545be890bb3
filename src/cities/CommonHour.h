#pragma once

#include <ctime>
#include <functional>
#include <optional>

// The next hour that suits everyone, on quarter hours of UTC.
inline constexpr time_t QUARTER_HOUR_SECONDS = 15 * 60;
inline constexpr time_t COMMON_HOUR_SEARCH_SECONDS = 14 * 24 * 3600;

// The first whole quarter hour of UTC after shown, and at most 14 days after it, at which
// everyoneWorks holds and held not a quarter hour earlier: the start of the next period in which
// every row is in work. Nullopt when there is none in those 14 days.
std::optional<time_t> NextCommonWorkingHour(time_t shown, const std::function<bool(time_t)>& everyoneWorks);
