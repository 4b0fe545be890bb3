/*
 * Derives the machine's offset by reading an instant's local calendar fields as if they were UTC
 * and subtracting the instant; the search for a change probes that offset hour by hour, then
 * halves the hour in which it differs.
 */
#include "LocalOffset.h"

#include <algorithm>
#include <chrono>

#include "CTime.h"

std::optional<long long> LocalOffsetAt(time_t t)
{
    struct tm local {};
    if (CTime(t).GetLocalTm(&local) == nullptr) {
        return std::nullopt;
    }
    using namespace std::chrono;
    const sys_days day{year{local.tm_year + 1900} / month{static_cast<unsigned>(local.tm_mon + 1)} /
                       std::chrono::day{static_cast<unsigned>(local.tm_mday)}};
    // At t = 0 on a clock one hour east the fields read 01:00 on 1 January 1970, so nWall and the
    // offset are both 3600.
    const long long nWall =
        day.time_since_epoch().count() * 86400LL + local.tm_hour * 3600LL + local.tm_min * 60LL + local.tm_sec;
    return nWall - static_cast<long long>(t);
}

std::optional<ClockChange> NextLocalChange(time_t t, time_t nWithin)
{
    const std::optional<long long> before = LocalOffsetAt(t);
    if (!before) {
        return std::nullopt;
    }
    constexpr time_t kHour = 3600;
    for (time_t from = t; from - t < nWithin; from += kHour) {
        const time_t to = std::min<time_t>(from + kHour, t + nWithin);
        const std::optional<long long> after = LocalOffsetAt(to);
        // An unreadable probe is passed over; the next is still compared with the offset at t.
        if (!after || *after == *before) {
            continue;
        }
        // The first second of the new offset: from keeps the old one, to has the new.
        time_t lo = from;
        time_t hi = to;
        // lo stays on the old offset and hi comes down to the switch, about 12 halvings for a full
        // hour.
        while (hi - lo > 1) {
            const time_t mid = lo + (hi - lo) / 2;
            const std::optional<long long> at = LocalOffsetAt(mid);
            (at && *at == *before ? lo : hi) = mid;
        }
        return ClockChange{static_cast<int>(*before / 60), static_cast<int>(*after / 60), hi};
    }
    return std::nullopt;
}
