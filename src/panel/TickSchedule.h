#pragma once

// Milliseconds until the next tick, so that it comes about 10 ms after the next whole second.
// ms is the millisecond part (0..999) of the current time; a larger value counts as 999.
constexpr unsigned TickInterval(unsigned ms) { return 1000u - (ms > 999u ? 999u : ms) + 10u; }
