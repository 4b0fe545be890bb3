#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "CTime.h"
#include "ZoneRules.h"

// What the zone database knows of one zone: its rules for a year. The Win32 adapter asks Windows
// (GetTimeZoneInformationForYear), the native one the tz database; tests hand a fake.
class ZoneRulesSource {
public:
    virtual ~ZoneRulesSource() = default;
    // The rules in force in nYear, or nullopt when the database has no such zone or no rules for it.
    virtual std::optional<ZoneRules> RulesForYear(const std::string& zoneKey, int nYear) = 0;
};

// The names of the zones: the catalog behind a stored choice and the Cities dialog.
class ZoneCatalog {
public:
    virtual ~ZoneCatalog() = default;
    // The zone's display name ("(UTC+05:30) Chennai, Kolkata, Mumbai, New Delhi"), or nullopt when
    // the database has no zone of that key.
    virtual std::optional<std::string> DisplayName(const std::string& zoneKey) = 0;
};

// The zone's wall-clock instant at the UTC wall instant U (see WallClock.h), on the rules of the
// zone's year at U (ZoneRulesYear): that of U's UTC year unless the standard-time reading is already
// in the next year or still in the last one. Nullopt when the source has no valid rules.
std::optional<CTime> ZoneTimeAt(ZoneRulesSource& source, const std::string& zoneKey, CTime tUtcWall);

// Keeps each zone's rules of each year once read, unknown zones included, so that a slow source
// (about 9 ms a call under Wine) is asked once per zone and year and never on a per-second path.
// Not thread-safe: one per thread, as the panel and the dialog each have.
class ZoneRulesCache : public ZoneRulesSource {
public:
    explicit ZoneRulesCache(ZoneRulesSource& source) : m_source(source) {}

    std::optional<ZoneRules> RulesForYear(const std::string& zoneKey, int nYear) override;

    // Forgets everything, for when the system's zone data may have changed (WM_TIMECHANGE).
    void Clear() { m_rules.clear(); }

private:
    ZoneRulesSource& m_source;
    std::map<std::pair<std::string, int>, std::optional<ZoneRules>> m_rules;
};
