/*
 * Works out what a row shows at an instant: local time, offset, territory, day band and next clock
 * change. A chosen zone answers through the offset source when it has an offset then; otherwise
 * the built-in city at the row's position does. IsReadable makes that choice for both the facts
 * and the next change, so the two agree.
 */
#include "RowFacts.h"

#include <chrono>

#include "CityTable.h"
#include "ZoneChange.h"

namespace {

// On false, *pOffset is left untouched.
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
        // nRow must lie within CITY_TABLE, as at() throws beyond it.
        offset = minutes{BuiltInOffset(CITY_TABLE.at(static_cast<size_t>(nRow)), t)};
        territory = BuiltInTerritory(nRow);
    }
    const WallTime tWall = WallTimeAt(sys_seconds{seconds{t}}, offset);
    return RowFacts{tWall, offset.count(), territory, DayBandAt(tWall, WeekendOf(territory), hours)};
}

// Unlike RowFactsAt, this asks for no offset, so a chosen zone keeps its own territory even when
// it cannot be read.
std::string_view RowTerritory(const CityChoice& choice, int nRow, TerritoryOfZone territoryOf)
{
    return choice.IsBuiltIn() ? BuiltInTerritory(nRow) : territoryOf(choice.strZoneKey);
}

std::optional<ClockChange> RowNextChange(const CityChoice& choice, int nRow, time_t t, ZoneOffsetSource& zones)
{
    std::chrono::seconds offset{};
    // The offset only decides which source answers; its value is not used.
    if (IsReadable(choice, t, zones, &offset)) {
        return NextZoneChange(zones, choice.strZoneKey, t);
    }
    return NextBuiltInChange(CITY_TABLE.at(static_cast<size_t>(nRow)), t);
}

// Only the time is compared, so one memo serves one row with an unchanged choice. A change at 500
// found from 100 answers for 100 to 499; 99 or 500 searches again. The returned reference shows
// the memo's own field, which a later search overwrites.
const std::optional<ClockChange>& RowChangeMemo::NextChange(const CityChoice& choice, int nRow, time_t t,
                                                           ZoneOffsetSource& zones)
{
    // Until the change it found, a later instant has the same next change; an earlier one may not.
    const bool bStill = m_bKnown && m_tFrom <= t && (!m_change || t < m_change->tAt);
    if (!bStill) {
        m_change = RowNextChange(choice, nRow, t, zones);
        m_tFrom = t;
        m_bKnown = true;
    }
    return m_change;
}

bool IsEveryRowAtWork(std::span<const CityChoice> rows, time_t t, ZoneOffsetSource& zones, TerritoryOfZone territoryOf,
                      const WorkingHours& hours)
{
    for (size_t i = 0; i < rows.size(); ++i) {
        // A zone without an offset then cannot be said to be at work, and a row past the built-in
        // five has no built-in city to stand in for it.
        std::chrono::seconds offset{};
        // This test must come before RowFactsAt, which would fall back to the built-in city.
        if (!rows[i].IsBuiltIn() && !IsReadable(rows[i], t, zones, &offset)) {
            return false;
        }
        if (RowFactsAt(rows[i], static_cast<int>(i), t, zones, territoryOf, hours).band != DayBand::kWork) {
            return false;
        }
    }
    // No rows at all also gives true.
    return true;
}
