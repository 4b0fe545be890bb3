#pragma once

#include <ctime>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "CityChoice.h"
#include "ClockChange.h"
#include "DayBand.h"
#include "Territory.h"
#include "WallClock.h"
#include "ZoneOffsets.h"

// The territory of a zone key of the database behind the rows: TzdbZoneTerritory natively,
// WindowsZoneTerritory in the Windows build.
using TerritoryOfZone = std::string_view (*)(std::string_view zoneKey);

// What the rules say of one row at an instant, beside its texts: whether it is a good time there.
struct RowFacts {
    WallTime tWall;
    long long nOffsetSeconds;  // east of UTC
    std::string_view territory;
    DayBand band;
};

// The facts of row nRow (a built-in row or a chosen zone; a zone without an offset at t is its
// built-in city, as in the panel, which only rows 0..CITY_COUNT-1 have: std::out_of_range beyond).
RowFacts RowFactsAt(const CityChoice& choice, int nRow, time_t t, ZoneOffsetSource& zones, TerritoryOfZone territoryOf,
                    const WorkingHours& hours);

// The territory of a row as it stands: its zone's, or its built-in city's. A caller that updates
// every minute keeps it (and its WeekendOf) with the row, and takes the band from the wall time it
// shows: DayBandAt.
std::string_view RowTerritory(const CityChoice& choice, int nRow, TerritoryOfZone territoryOf);

// The row's first clock change after t, by the zone database or the built-in rule.
std::optional<ClockChange> RowNextChange(const CityChoice& choice, int nRow, time_t t, ZoneOffsetSource& zones);

// A row's next change, kept while it is still ahead, for a caller that asks at each minute or each
// instant of a range in order. One per row; Forget when the row or the zone data change.
class RowChangeMemo {
public:
    const std::optional<ClockChange>& NextChange(const CityChoice& choice, int nRow, time_t t, ZoneOffsetSource& zones);
    void Forget() { m_bKnown = false; }

private:
    bool m_bKnown = false;
    time_t m_tFrom = 0;
    std::optional<ClockChange> m_change;
};

// True when every row is in work at t; a zone without an offset at t is not.
bool IsEveryRowAtWork(std::span<const CityChoice> rows, time_t t, ZoneOffsetSource& zones, TerritoryOfZone territoryOf,
                      const WorkingHours& hours);
