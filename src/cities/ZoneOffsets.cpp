/*
 * Steps from one period of a zone to the next, shifts UTC wall times by a zone's offset and
 * remembers one period per zone.
 */
#include "ZoneOffsets.h"

std::optional<ZonePeriod> NextPeriod(ZoneOffsetSource& source, const std::string& zoneKey, const ZonePeriod& period)
{
    if (period.end == std::chrono::sys_seconds::max()) {
        return std::nullopt;
    }
    // end is exclusive, so the period in force at end is already the following one.
    return source.PeriodAt(zoneKey, period.end);
}

std::optional<WallTime> ZoneTimeAt(ZoneOffsetSource& source, const std::string& zoneKey, WallTime tUtcWall)
{
    const std::optional<std::chrono::seconds> offset =
        source.OffsetAt(zoneKey, InstantAt(tUtcWall, std::chrono::seconds{0}));
    if (!offset) {
        return std::nullopt;
    }
    return tUtcWall + *offset;
}

std::optional<ZonePeriod> ZoneOffsetCache::PeriodAt(const std::string& zoneKey, std::chrono::sys_seconds instant)
{
    const auto found = m_periods.find(zoneKey);
    if (found != m_periods.end() && found->second.Contains(instant)) {
        return found->second;
    }
    const std::optional<ZonePeriod> period = m_source.PeriodAt(zoneKey, instant);
    if (period) {
        // Replaces the zone's former period, so going back across a change asks the source again.
        // A nullopt is not kept either.
        m_periods.insert_or_assign(zoneKey, *period);
    }
    return period;
}
