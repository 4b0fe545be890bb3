#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "ZoneOffsets.h"

// The system's tz database (/usr/share/zoneinfo, or $TZDIR) through Abseil's time-zone library
// (CCTZ), for the native cli: zone keys are the database's own names ("Australia/Sydney"). Each
// zone's compiled file is read with the rule at its end, so the offsets and changes after its last
// listed transition (2037 in most files) follow the zone's rules up to 9999. Each period is the
// library's own, nothing reshaped: every change of standard offset or of daylight saving, several
// daylight periods a year, a jump across the date line.
class TzdbZoneDatabase : public ZoneOffsetSource, public ZoneCatalog {
public:
    TzdbZoneDatabase();
    ~TzdbZoneDatabase() override;

    std::optional<ZonePeriod> PeriodAt(const std::string& zoneKey, std::chrono::sys_seconds instant) override;
    // The offset alone: one lookup, without the search for the period's bounds.
    std::optional<std::chrono::seconds> OffsetAt(const std::string& zoneKey, std::chrono::sys_seconds instant) override;
    // The last part of the name, underscores as spaces: "America/New_York" -> "New York".
    std::optional<std::string> DisplayName(const std::string& zoneKey) override;

    // Whether the name is one of the database's zones or links (tzdata.zi's tables): not any file
    // of the zone folder ("localtime", "posixrules", a path), and not "Factory", which is no place.
    static bool IsZoneName(std::string_view name);

private:
    struct Zones;
    std::unique_ptr<Zones> m_zones;  // each zone read once, on first use
};
