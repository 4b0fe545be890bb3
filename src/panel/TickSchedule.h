#pragma once

// Milliseconds until the next tick, so that it comes about 10 ms after the next whole second.
// ms is the millisecond part (0..999) of the current time; a larger value counts as 999.
constexpr unsigned TickInterval(unsigned ms) { return 1000u - (ms > 999u ? 999u : ms) + 10u; }

// A tick that came this soon after its second began is on time.
inline constexpr unsigned TICK_ON_TIME_FROM_MS = 3;
inline constexpr unsigned TICK_ON_TIME_UNTIL_MS = 30;

// The period to set the tick timer to at a tick that came ms after its second began, the timer
// running with period ms now; 0 leaves it as it is. A tick on time keeps (or, after a one-off
// interval, takes) a period of a whole second; a tick that drifted out of the band is aligned again
// by one interval to 10 ms after the next second. Setting a timer costs a server request under
// Wine: the clock asks for one only when a tick drifts, not at every tick.
constexpr unsigned NextTickPeriod(unsigned ms, unsigned period)
{
    if (ms >= TICK_ON_TIME_FROM_MS && ms <= TICK_ON_TIME_UNTIL_MS) {
        return period == 1000u ? 0u : 1000u;
    }
    return TickInterval(ms);
}
