#include "RowFacts.h"

#include <chrono>

#include "CityTable.h"
#include "ZoneChange.h"

namespace {

bool IsReadable(const CityChoice& choice, time_t t, ZoneOffsetSource& zones, std::chrono::seconds* pOffset)
{
    if (choice.IsBuiltIn()) {
        return false;
    }
    const std::optional<std::chrono::seconds> offset =
        zones.OffsetAt(choice.strZoneKey, std::chrono::sys_seconds{std::chrono::seconds{t}});
    if (offset) {
        *pOffset = *offset;
    }
    return offset.has_value();
}

}  // namespace

RowFacts RowFactsAt(const CityChoice& choice, int nRow, time_t t, ZoneOffsetSource& zones, TerritoryOfZone territoryOf,
                    const WorkingHours& hours)
{
    using namespace std::chrono;
    seconds offset{};
    std::string_view territory;
    if (IsReadable(choice, t, zones, &offset)) {
        territory = territoryOf(choice.strZoneKey);
    } else {
        offset = minutes{BuiltInOffset(CITY_TABLE[static_cast<size_t>(nRow)], t)};
        territory = BuiltInTerritory(nRow);
    }
    const WallTime tWall = WallTimeAt(sys_seconds{seconds{t}}, offset);
    return RowFacts{tWall, offset.count(), territory, DayBandAt(tWall, WeekendOf(territory), hours)};
}

std::optional<ClockChange> RowNextChange(const CityChoice& choice, int nRow, time_t t, ZoneOffsetSource& zones)
{
    std::chrono::seconds offset{};
    if (IsReadable(choice, t, zones, &offset)) {
        return NextZoneChange(zones, choice.strZoneKey, t);
    }
    return NextBuiltInChange(CITY_TABLE[static_cast<size_t>(nRow)], t);
}

bool IsEveryRowAtWork(std::span<const CityChoice> rows, time_t t, ZoneOffsetSource& zones, TerritoryOfZone territoryOf,
                      const WorkingHours& hours)
{
    for (size_t i = 0; i < rows.size(); ++i) {
        if (RowFactsAt(rows[i], static_cast<int>(i), t, zones, territoryOf, hours).band != DayBand::kWork) {
            return false;
        }
    }
    return true;
}
