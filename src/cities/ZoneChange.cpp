/*
 * Adapts a zone source to the callable that NextClockChange walks, turning the endless period's
 * maximum into an absent end.
 */
#include "ZoneChange.h"

#include <chrono>

OffsetPeriodAt ZonePeriodsOf(ZoneOffsetSource& source, const std::string& zoneKey)
{
    // The key is captured by copy, so the callable may outlive the caller's string.
    return [&source, zoneKey](time_t t) -> std::optional<OffsetPeriod> {
        const std::optional<ZonePeriod> period =
            source.PeriodAt(zoneKey, std::chrono::sys_seconds{std::chrono::seconds{t}});
        if (!period) {
            return std::nullopt;
        }
        std::optional<time_t> end;
        if (period->end != std::chrono::sys_seconds::max()) {
            end = static_cast<time_t>(period->end.time_since_epoch().count());
        }
        // Whole minutes, cut towards zero: 19800 s gives 330, 1172 s gives 19.
        return OffsetPeriod{static_cast<int>(period->offset.count() / 60), end};
    };
}

std::optional<ClockChange> NextZoneChange(ZoneOffsetSource& source, const std::string& zoneKey, time_t t)
{
    return NextClockChange(ZonePeriodsOf(source, zoneKey), t);
}
