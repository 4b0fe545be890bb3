#include "Milliseconds.h"

#include "Win32.h"

unsigned CurrentMilliseconds()
{
    // The system clock, as the C runtime's _ftime reads it, without the zone lookup _ftime also
    // makes on every call (under Wine a visit to the system's zone files, each tick).
    FILETIME now{};
    ::GetSystemTimeAsFileTime(&now);
    const ULONGLONG ticks = (static_cast<ULONGLONG>(now.dwHighDateTime) << 32) | now.dwLowDateTime;
    return static_cast<unsigned>(ticks / 10'000 % 1000);
}
