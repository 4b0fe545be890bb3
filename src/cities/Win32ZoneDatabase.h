#pragma once

#include <optional>
#include <string>
#include <vector>

#include "OwnedHandle.h"
#include "RecordOffsets.h"
#include "RegKey.h"
#include "ZoneList.h"
#include "ZoneOffsets.h"

// Windows' time-zone database: the subkeys of
// HKLM\SOFTWARE\Microsoft\Windows NT\CurrentVersion\Time Zones, read with the W registry calls,
// and each zone's record of a year from GetTimeZoneInformationForYear, dynamic daylight-saving
// years included, read as RecordZoneOffsets tells. Records are read once per zone and year and
// kept (about 9 ms a call under Wine). One object per thread.
class Win32ZoneDatabase : public ZoneOffsetSource, public ZoneCatalog {
public:
    Win32ZoneDatabase() = default;
    Win32ZoneDatabase(const Win32ZoneDatabase&) = delete;
    Win32ZoneDatabase& operator=(const Win32ZoneDatabase&) = delete;

    // Nullopt for a key that names no zone (or is no plausible key: IsPlausibleZoneKey) and where
    // Windows gives no record, or one out of range, for the years around the instant.
    std::optional<ZonePeriod> PeriodAt(const std::string& zoneKey, std::chrono::sys_seconds instant) override;
    std::optional<std::chrono::seconds> OffsetAt(const std::string& zoneKey, std::chrono::sys_seconds instant) override;
    bool MayChangeWithin(const std::string& zoneKey, std::chrono::sys_seconds instant,
                         std::chrono::seconds window) override;
    // The zone's "Display" value; the key itself for a zone without one.
    std::optional<std::string> DisplayName(const std::string& zoneKey) override;

    // Every zone, in Windows' order (SortZoneList). Read from the registry at the first call and
    // kept (some 280 key opens and 560 value reads, 56 ms under Wine); read again after Forget()
    // or once the Time Zones key or one of its zones has changed, which the registry signals.
    const std::vector<ZoneEntry>& ListZones() const;

    // Forgets the kept records and list, for when the system's zone data may have changed
    // (WM_TIMECHANGE).
    void Forget()
    {
        m_cache.Clear();
        m_list.reset();
    }

    // How many zone keys (subkeys of Time Zones) this object has opened: what keeping saves.
    int ZoneKeysRead() const { return m_nZoneKeysRead; }

    // One year's record as Windows gives it, unchecked and not kept.
    class YearReader : public ZoneRulesSource {
    public:
        std::optional<ZoneRules> RulesForYear(const std::string& zoneKey, int nYear) override;
    };

private:
    // Whether the Time Zones key changed since the list was read; the first call starts watching.
    bool ListChanged() const;

    YearReader m_reader;
    ZoneRulesCache m_cache{m_reader};
    RecordZoneOffsets m_offsets{m_cache};
    mutable std::optional<std::vector<ZoneEntry>> m_list;
    mutable CRegKey m_watched;       // Time Zones, open for as long as it is watched
    mutable COwnedHandle m_changed;  // signalled by the registry at a change under it
    mutable int m_nZoneKeysRead = 0;
};
