#include "SystemPanelClock.h"

#include "Win32.h"

std::chrono::sys_time<std::chrono::milliseconds> SystemPanelClock::Now()
{
    // The file time the C runtime's time() reads too: 100 ns units since 1601.
    FILETIME now{};
    ::GetSystemTimeAsFileTime(&now);
    const ULONGLONG ticks = (static_cast<ULONGLONG>(now.dwHighDateTime) << 32) | now.dwLowDateTime;
    constexpr ULONGLONG kUnitsTo1970 = 116'444'736'000'000'000ULL;
    return std::chrono::sys_time<std::chrono::milliseconds>{
        std::chrono::milliseconds{static_cast<long long>((ticks - kUnitsTo1970) / 10'000)}};
}
