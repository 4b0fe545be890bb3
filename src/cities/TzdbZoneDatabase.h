#pragma once

#include <optional>
#include <string>

#include "ZoneOffsets.h"

// The system's tz database (/usr/share/zoneinfo) through Howard Hinnant's date/tz, for the native
// cli: zone keys are IANA names ("Australia/Sydney"). Each period is the database's own
// (date::sys_info), nothing reshaped: every change of standard offset or of daylight saving,
// several daylight periods a year, a jump across the date line.
class TzdbZoneDatabase : public ZoneOffsetSource, public ZoneCatalog {
public:
    std::optional<ZonePeriod> PeriodAt(const std::string& zoneKey, std::chrono::sys_seconds instant) override;
    // The last part of the name, underscores as spaces: "America/New_York" -> "New York".
    std::optional<std::string> DisplayName(const std::string& zoneKey) override;
};
