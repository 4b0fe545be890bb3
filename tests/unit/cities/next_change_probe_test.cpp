// The next change of zones of the native database, for zone_oracle.py --probe, which asks for it
// from many instants and compares with python's zoneinfo. One question a line on standard input,
// "ZONE UNIX_SECONDS"; one answer a line: the period there (PeriodAt: begin, end, offset in seconds),
// the first change of offset that NextPeriod's walk from it meets (its instant, the offsets before
// and after), and NextZoneChange's (its instant, the offsets in minutes), '|' between; "-" for none.
#include <chrono>
#include <iostream>
#include <optional>
#include <string>

#include "TzdbZoneDatabase.h"
#include "ZoneChange.h"

namespace {

std::string PeriodText(const ZonePeriod& period)
{
    return std::to_string(period.begin.time_since_epoch().count()) + ' ' +
           std::to_string(period.end.time_since_epoch().count()) + ' ' + std::to_string(period.offset.count());
}

// Periods may follow one another on the same offset (a change of name or of daylight saving alone).
std::string WalkText(TzdbZoneDatabase& zones, const std::string& zone, const ZonePeriod& from)
{
    std::optional<ZonePeriod> period = from;
    for (int i = 0; i < 100; ++i) {
        const std::optional<ZonePeriod> next = NextPeriod(zones, zone, *period);
        if (!next) {
            return "-";
        }
        if (next->begin != period->end) {
            return "gap at " + std::to_string(period->end.time_since_epoch().count());
        }
        if (next->offset != from.offset) {
            return std::to_string(next->begin.time_since_epoch().count()) + ' ' + std::to_string(from.offset.count()) +
                   ' ' + std::to_string(next->offset.count());
        }
        period = next;
    }
    return "no change in 100 periods";
}

}  // namespace

int main()
{
    TzdbZoneDatabase zones;
    std::string zone;
    long long t = 0;
    while (std::cin >> zone >> t) {
        const std::optional<ZonePeriod> period = zones.PeriodAt(zone, std::chrono::sys_seconds{std::chrono::seconds{t}});
        if (!period) {
            std::cout << "no period\n";
            continue;
        }
        const std::optional<ClockChange> change = NextZoneChange(zones, zone, static_cast<time_t>(t));
        std::cout << PeriodText(*period) << " | " << WalkText(zones, zone, *period) << " | "
                  << (change ? std::to_string(change->tAt) + ' ' + std::to_string(change->nOffsetBefore) + ' ' +
                                   std::to_string(change->nOffsetAfter)
                             : std::string("-"))
                  << '\n';
    }
    return 0;
}
