#pragma once

#include <ctime>
#include <optional>
#include <string>

#include "ClockChange.h"
#include "ZoneOffsets.h"

// One zone's periods in a source, as NextClockChange walks them. The source must outlive it.
OffsetPeriodAt ZonePeriodsOf(ZoneOffsetSource& source, const std::string& zoneKey);

// The zone's first change after t that moves its clocks; nullopt when none is known.
std::optional<ClockChange> NextZoneChange(ZoneOffsetSource& source, const std::string& zoneKey, time_t t);
