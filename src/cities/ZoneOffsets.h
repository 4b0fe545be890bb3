#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>

#include "WallClock.h"

// What the rows ask of a zone database: the offset in force in a zone at a UTC instant. The native
// adapter answers from the tz database as it is, the Win32 one from Windows' yearly records; tests
// hand a fake.

// One stretch of a zone's history with one offset: from begin (inclusive) to end (exclusive), both
// UTC. A change at end leads to PeriodAt(zone, end), which gives the offset after it.
struct ZonePeriod {
    std::chrono::sys_seconds begin;
    std::chrono::sys_seconds end;  // sys_seconds::max(): no change known after begin
    std::chrono::seconds offset;   // east of UTC (India: +5:30)

    bool Contains(std::chrono::sys_seconds instant) const { return begin <= instant && instant < end; }
    friend bool operator==(const ZonePeriod&, const ZonePeriod&) = default;
};

class ZoneOffsetSource {
public:
    virtual ~ZoneOffsetSource() = default;
    // The period in force at the instant; nullopt when the database has no such zone or cannot read
    // its rules there. A row then shows none of that zone.
    virtual std::optional<ZonePeriod> PeriodAt(const std::string& zoneKey, std::chrono::sys_seconds instant) = 0;
    // The offset in force at the instant: what a row asks once a minute. The period's bounds may
    // cost more to find (Windows: the records of the years around), so a source may answer this
    // alone more cheaply.
    virtual std::optional<std::chrono::seconds> OffsetAt(const std::string& zoneKey, std::chrono::sys_seconds instant)
    {
        const std::optional<ZonePeriod> period = PeriodAt(zoneKey, instant);
        return period ? std::optional(period->offset) : std::nullopt;
    }
    // Whether the offset may change after the instant and up to `window` later (inclusive). False
    // only where the source tells cheaply that it does not, so that a caller that needs no more
    // than that may leave out the search for the next change, which may read years of records of
    // a zone that keeps its clock. True unless a source knows better.
    virtual bool MayChangeWithin(const std::string& /*zoneKey*/, std::chrono::sys_seconds /*instant*/,
                                 std::chrono::seconds /*window*/)
    {
        return true;
    }
};

// The names of the zones: the catalog behind a stored choice and the Cities dialog.
class ZoneCatalog {
public:
    virtual ~ZoneCatalog() = default;
    // The zone's display name ("(UTC+05:30) Chennai, Kolkata, Mumbai, New Delhi"), or nullopt when
    // the database has no zone of that key.
    virtual std::optional<std::string> DisplayName(const std::string& zoneKey) = 0;
};

// The period that follows one: the next change and the offset from then on ("Clocks go back 1 hour
// on Sun 26 Oct 2025 at 3:00"). Nullopt when no change is known or the rules after it cannot be read.
std::optional<ZonePeriod> NextPeriod(ZoneOffsetSource& source, const std::string& zoneKey, const ZonePeriod& period);

// The zone's wall time at the UTC wall time U; nullopt when the source has no offset for the zone
// at U.
std::optional<WallTime> ZoneTimeAt(ZoneOffsetSource& source, const std::string& zoneKey, WallTime tUtcWall);

// Keeps the last period read of each zone, so that a run over many instants asks its source once
// per period, not once per instant. Not thread-safe: one per thread.
class ZoneOffsetCache : public ZoneOffsetSource {
public:
    explicit ZoneOffsetCache(ZoneOffsetSource& source) : m_source(source) {}

    std::optional<ZonePeriod> PeriodAt(const std::string& zoneKey, std::chrono::sys_seconds instant) override;

    // Forgets every period, for when the system's zone data may have changed.
    void Clear() { m_periods.clear(); }

private:
    ZoneOffsetSource& m_source;
    std::map<std::string, ZonePeriod, std::less<>> m_periods;
};
