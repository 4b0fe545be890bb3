#include "TzdbZoneDatabase.h"

#include <absl/time/civil_time.h>
#include <absl/time/time.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace {

using std::chrono::seconds;
using std::chrono::sys_seconds;

// The library's future rule repeats every 400 Gregorian years (146 097 days, whole weeks), and its
// lists of transitions end about 400 years after a file's last one: beyond that it reads the
// instant 400 years back (as absl::TimeZone::At does), and so do the bounds of a period here.
constexpr long long SECONDS_PER_400_YEARS = 146097LL * 86400;
// A zone whose transitions go on past this instant (2400-01-01) is one that a future rule extends;
// no file lists a transition of its own so late.
constexpr long long EXTENDED_FROM = 13569465600LL;

const char* ZoneFolder()
{
    const char* dir = std::getenv("TZDIR");  // where the library reads the zones from too
    return dir && *dir ? dir : "/usr/share/zoneinfo";
}

// The names of tzdata.zi's zones ("Z name ...") and links ("L target name").
std::set<std::string, std::less<>> ReadZoneNames()
{
    std::set<std::string, std::less<>> names;
    std::ifstream file(std::string(ZoneFolder()) + "/tzdata.zi");
    std::string line;
    while (std::getline(file, line)) {
        std::istringstream fields(line);
        std::string kind;
        std::string name;
        fields >> kind >> name;
        if (kind == "L") {
            fields >> name;
        } else if (kind != "Z") {
            continue;
        }
        if (!name.empty() && name != "Factory") {
            names.insert(name);
        }
    }
    return names;
}

// A reading on the UTC calendar, as seconds since 1970.
long long UnixSeconds(absl::CivilSecond civil) { return civil - absl::CivilSecond(1970, 1, 1, 0, 0, 0); }

}  // namespace

struct TzdbZoneDatabase::Zones {
    struct Zone {
        absl::TimeZone zone;
        long long lastTransition;  // the last within the library's lists
        bool extended;             // a future rule goes on past them
    };

    // Nullptr when the name is none of the database's or its file cannot be read.
    const Zone* Find(const std::string& key)
    {
        const auto found = zones.find(key);
        if (found != zones.end()) {
            return found->second ? &*found->second : nullptr;
        }
        std::optional<Zone>& zone = zones[key];
        absl::TimeZone tz;
        if (IsZoneName(key) && absl::LoadTimeZone(key, &tz)) {
            absl::TimeZone::CivilTransition last;
            const bool hasTransitions = tz.PrevTransition(absl::InfiniteFuture(), &last);
            // The instant of a change: its new reading, as the library's own example finds it.
            const long long lastAt = hasTransitions ? absl::ToUnixSeconds(tz.At(last.to).trans) : 0;
            zone = Zone{tz, lastAt, hasTransitions && lastAt >= EXTENDED_FROM};
        }
        return zone ? &*zone : nullptr;
    }

    std::map<std::string, std::optional<Zone>, std::less<>> zones;
};

TzdbZoneDatabase::TzdbZoneDatabase() : m_zones(std::make_unique<Zones>()) {}

TzdbZoneDatabase::~TzdbZoneDatabase() = default;

bool TzdbZoneDatabase::IsZoneName(std::string_view name)
{
    static const std::set<std::string, std::less<>> names = ReadZoneNames();
    return names.contains(name);
}

std::optional<ZonePeriod> TzdbZoneDatabase::PeriodAt(const std::string& zoneKey, sys_seconds instant)
{
    const Zones::Zone* zone = m_zones->Find(zoneKey);
    if (!zone) {
        return std::nullopt;
    }
    const long long t = instant.time_since_epoch().count();
    long long shift = 0;
    if (zone->extended && t >= zone->lastTransition) {
        shift = ((t - zone->lastTransition) / SECONDS_PER_400_YEARS + 1) * SECONDS_PER_400_YEARS;
    }
    const absl::TimeZone& tz = zone->zone;
    const absl::Time at = absl::FromUnixSeconds(t - shift);
    const int offset = tz.At(at).offset;
    ZonePeriod period{sys_seconds::min(), sys_seconds::max(), seconds{offset}};
    absl::TimeZone::CivilTransition change;
    // The last change at or before the instant: its new reading, on this period's offset.
    if (tz.PrevTransition(at + absl::Seconds(1), &change)) {
        period.begin = sys_seconds{seconds{UnixSeconds(change.to) - offset + shift}};
    }
    // The next one after it: the reading it leaves, on this period's offset.
    if (tz.NextTransition(at, &change)) {
        period.end = sys_seconds{seconds{UnixSeconds(change.from) - offset + shift}};
    }
    return period;
}

std::optional<seconds> TzdbZoneDatabase::OffsetAt(const std::string& zoneKey, sys_seconds instant)
{
    const Zones::Zone* zone = m_zones->Find(zoneKey);
    if (!zone) {
        return std::nullopt;
    }
    return seconds{zone->zone.At(absl::FromUnixSeconds(instant.time_since_epoch().count())).offset};
}

std::optional<std::string> TzdbZoneDatabase::DisplayName(const std::string& zoneKey)
{
    if (!m_zones->Find(zoneKey)) {
        return std::nullopt;
    }
    std::string name = zoneKey.substr(zoneKey.find_last_of('/') + 1);
    std::replace(name.begin(), name.end(), '_', ' ');
    return name;
}
