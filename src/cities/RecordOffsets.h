#pragma once

#include <array>
#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "ZoneOffsets.h"
#include "ZoneRules.h"

// Windows' way of keeping a zone's history: one record (ZoneRules) a year, and which record applies
// at an instant.

// The records of a zone, one a year: Windows' GetTimeZoneInformationForYear, or a test's fake.
class ZoneRulesSource {
public:
    virtual ~ZoneRulesSource() = default;
    // The record of nYear, or nullopt when the database has no such zone or no rules for it.
    virtual std::optional<ZoneRules> RulesForYear(const std::string& zoneKey, int nYear) = 0;
};

// Keeps each zone's record of each year once read, unknown zones included, so that a slow source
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

// One year of a zone as its record tells it, in UTC, each instant read as Windows' conversion reads
// it. The year begins at the first moment that is 1 January on either record's clock, the old
// year's or its own. Where the new record comes back to the old offset by the time both clocks
// have reached New Year, there is no change there at all: Windows writes a change of standard
// offset as "daylight time from 1 January" on the new year's standard clock, which the old clock
// reaches earlier (Volgograd 2014, North Korea 2015). Otherwise the change is real and happens
// once, at that first moment.
struct RecordYear {
    struct Change {
        std::chrono::sys_seconds at;
        std::chrono::seconds offset;  // from then on
    };

    std::chrono::sys_seconds begin;
    std::chrono::sys_seconds end;  // the next year's begin
    std::chrono::seconds startOffset;
    std::array<Change, 4> changes{};  // in time order, each a real change, within (begin, end)
    int nChanges = 0;

    // The offset at an instant in [begin, end).
    std::chrono::seconds OffsetAt(std::chrono::sys_seconds instant) const;
};

// The year nYear of record cur. prev and next are the records of the years before and after;
// without one the year begins (or ends) when cur's own clock reaches 1 January.
RecordYear MakeRecordYear(const ZoneRules* prev, const ZoneRules& cur, const ZoneRules* next, int nYear);

// The offsets of a zone from its yearly records. A year whose record cannot be read has no offset;
// the years around it are not affected.
class RecordZoneOffsets : public ZoneOffsetSource {
public:
    explicit RecordZoneOffsets(ZoneRulesSource& records) : m_records(records) {}

    // The period's bounds come from the records of up to two years either side of the instant's:
    // a longer period ends (or begins) at a New Year there, with the same offset after it.
    std::optional<ZonePeriod> PeriodAt(const std::string& zoneKey, std::chrono::sys_seconds instant) override;
    // Reads the neighbouring year's record only within two days of a New Year.
    std::optional<std::chrono::seconds> OffsetAt(const std::string& zoneKey, std::chrono::sys_seconds instant) override;
    // From the instant's year's record alone, as OffsetAt reads it; with the next year's where the
    // window comes within two days of its New Year.
    bool MayChangeWithin(const std::string& zoneKey, std::chrono::sys_seconds instant,
                         std::chrono::seconds window) override;

private:
    // Year nYear; the bounds that were not asked for come from its own record alone.
    std::optional<RecordYear> Year(const std::string& zoneKey, int nYear, bool bExactBegin, bool bExactEnd);
    // The year that holds the instant, with exact bounds as asked.
    std::optional<RecordYear> YearHolding(const std::string& zoneKey, std::chrono::sys_seconds instant, bool bExact);

    ZoneRulesSource& m_records;
};
