#pragma once

#include <ctime>
#include <optional>

#include "ClockChange.h"

// The machine's own clock as the C runtime reads its zone, the one the title and the face show.

// Its offset at t, seconds east of UTC; nullopt when the runtime cannot read t.
std::optional<long long> LocalOffsetAt(time_t t);

// Its first change after t and at most nWithin seconds after it (to the second), or nullopt. Read
// hour by hour: two changes within one hour are one, which no zone has.
std::optional<ClockChange> NextLocalChange(time_t t, time_t nWithin);
