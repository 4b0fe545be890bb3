#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ZoneList.h"
#include "ZoneRulesSource.h"

// Windows' time-zone database: the subkeys of
// HKLM\SOFTWARE\Microsoft\Windows NT\CurrentVersion\Time Zones, read with the W registry calls,
// and each zone's rules of a year from GetTimeZoneInformationForYear, dynamic daylight-saving
// years included. Rules are read once per zone and year and kept (about 9 ms a call under Wine).
// One object per thread.
class Win32ZoneDatabase : public ZoneRulesSource, public ZoneCatalog {
public:
    Win32ZoneDatabase() = default;
    Win32ZoneDatabase(const Win32ZoneDatabase&) = delete;
    Win32ZoneDatabase& operator=(const Win32ZoneDatabase&) = delete;

    // Nullopt for a key that names no zone (or is no plausible key: IsPlausibleZoneKey) and for
    // rules Windows does not give or that are out of range.
    std::optional<ZoneRules> RulesForYear(const std::string& zoneKey, int nYear) override;
    // The zone's "Display" value; the key itself for a zone without one.
    std::optional<std::string> DisplayName(const std::string& zoneKey) override;

    // Every zone, in Windows' order (SortZoneList). Reads the registry on each call.
    std::vector<ZoneEntry> ListZones() const;

    // Forgets the kept rules, for when the system's zone data may have changed.
    void Forget() { m_cache.Clear(); }

private:
    class YearReader : public ZoneRulesSource {
    public:
        std::optional<ZoneRules> RulesForYear(const std::string& zoneKey, int nYear) override;
    };

    YearReader m_reader;
    ZoneRulesCache m_cache{m_reader};
};
