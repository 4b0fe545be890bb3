/*
 * Answers zone questions from the tz database, turning the library's exceptions into nullopt, so
 * that callers see an unknown zone and an unreadable one alike. Both methods look the key up
 * first.
 */
#include "TzdbZoneDatabase.h"

#include <date/tz.h>

#include <algorithm>
#include <exception>

namespace {

const date::time_zone* FindZone(const std::string& key)
{
    if (key.empty()) {
        return nullptr;
    }
    try {
        return date::locate_zone(key);
    } catch (const std::exception&) {  // no such zone, or no database at all
        return nullptr;
    }
}

}  // namespace

std::optional<ZonePeriod> TzdbZoneDatabase::PeriodAt(const std::string& zoneKey, std::chrono::sys_seconds instant)
{
    const date::time_zone* zone = FindZone(zoneKey);
    if (!zone) {
        return std::nullopt;
    }
    try {
        const date::sys_info info = zone->get_info(instant);
        return ZonePeriod{info.begin, info.end, info.offset};
    } catch (const std::exception&) {  // a zone file that cannot be read
        return std::nullopt;
    }
}

std::optional<std::string> TzdbZoneDatabase::DisplayName(const std::string& zoneKey)
{
    // The name is cut from the key itself; the lookup only rejects unknown keys.
    if (!FindZone(zoneKey)) {
        return std::nullopt;
    }
    // Without a slash, npos + 1 wraps to 0 and the whole key is kept, as for "UTC".
    std::string name = zoneKey.substr(zoneKey.find_last_of('/') + 1);
    std::replace(name.begin(), name.end(), '_', ' ');
    return name;
}
