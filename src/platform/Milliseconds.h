#pragma once

// The millisecond part of the current time, 0..999, from the system clock.
unsigned CurrentMilliseconds();
