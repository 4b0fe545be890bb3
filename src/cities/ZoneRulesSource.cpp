/*
 * Reads a zone's clock by fetching a year's rules from a source, validating them, and fetching
 * again when the zone is in another year than UTC; the cache can stand in as that source.
 */
#include "ZoneRulesSource.h"

#include "WallClock.h"

std::optional<CTime> ZoneTimeAt(ZoneRulesSource& source, const std::string& zoneKey, CTime tUtcWall)
{
    const int nUtcYear = ReadWallClock(tUtcWall).nYear;
    std::optional<ZoneRules> rules = source.RulesForYear(zoneKey, nUtcYear);
    if (!rules || !AreZoneRulesValid(*rules)) {
        return std::nullopt;
    }
    // At 20:00 UTC on 31 December 2023, India (bias -330) already reads 01:30 on 1 January 2024.
    const int nZoneYear = ZoneRulesYear(*rules, tUtcWall);
    if (nZoneYear != nUtcYear) {
        rules = source.RulesForYear(zoneKey, nZoneYear);
        if (!rules || !AreZoneRulesValid(*rules)) {
            return std::nullopt;
        }
    }
    return ZoneWallTime(*rules, tUtcWall);
}

std::optional<ZoneRules> ZoneRulesCache::RulesForYear(const std::string& zoneKey, int nYear)
{
    auto key = std::make_pair(zoneKey, nYear);
    const auto found = m_rules.find(key);
    if (found != m_rules.end()) {
        return found->second;
    }
    std::optional<ZoneRules> rules = m_source.RulesForYear(zoneKey, nYear);
    m_rules.emplace(std::move(key), rules);
    return rules;
}
