#pragma once

// The millisecond part of the current time, 0..999, from the C runtime's clock.
unsigned CurrentMilliseconds();
