#pragma once

#include <optional>
#include <string>

#include "ZoneRulesSource.h"

// The system's tz database (/usr/share/zoneinfo) through Howard Hinnant's date/tz, for the native
// cli: zone keys are IANA names ("Australia/Sydney"). Each year's rules are given in Windows' shape,
// so the rows are computed by the same code as on Windows: the year's change to daylight time and
// back, as absolute dates on the clock in force before each. A year with more than one daylight
// period (Morocco's around Ramadan) keeps its first, as Windows' one pair of dates a year does; a
// year whose standard offset changes keeps the offset of its daylight period, or of mid-year.
class TzdbZoneDatabase : public ZoneRulesSource, public ZoneCatalog {
public:
    std::optional<ZoneRules> RulesForYear(const std::string& zoneKey, int nYear) override;
    // The last part of the name, underscores as spaces: "America/New_York" -> "New York".
    std::optional<std::string> DisplayName(const std::string& zoneKey) override;
};
