/*
 * Checks what a city row says at an instant (offset, territory, band of the day), how working
 * hours are read from the settings, and how the next hour that suits several rows is found. Two
 * in-memory sources feed the code: a map of fixed zone offsets and a map of settings. Instants are
 * sums of MONDAY, DAY and HOUR in UTC; the local time follows by adding the zone's offset. The
 * search runs first on plain intervals and then on IsEveryRowAtWork, which tells a mistake in the
 * search from one in the bands.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "CityChoice.h"
#include "CommonHour.h"
#include "RowFacts.h"
#include "Settings.h"
#include "WorkingHoursStore.h"
#include "ZoneOffsets.h"

namespace {

using namespace std::chrono;

// Zones of one offset for ever, for rows whose band is all a test asks.
class FixedZones : public ZoneOffsetSource {
public:
    std::map<std::string, seconds> offsets;

    // The instant is ignored, since the period covers all time. A key missing from the map gives
    // nullopt, which is how the tests get a zone that cannot be read.
    std::optional<ZonePeriod> PeriodAt(const std::string& zoneKey, sys_seconds) override
    {
        const auto found = offsets.find(zoneKey);
        if (found == offsets.end()) {
            return std::nullopt;
        }
        return ZonePeriod{sys_seconds::min(), sys_seconds::max(), found->second};
    }
};

// The Cities section of a store, and nothing else.
class CitiesStore final : public SettingsStore {
public:
    std::map<std::string, int> values;

    // A missing key gives the caller's own default back, so the expected values below depend on
    // the defaults the reader passes or falls back to.
    int ReadInt(const char* section, const char* key, int nDefault) override
    {
        EXPECT_STREQ(section, "Cities");
        const auto found = values.find(key);
        return found == values.end() ? nDefault : found->second;
    }
    bool WriteInt(const char*, const char*, int) override { return false; }
};

// 2026-01-05 00:00 UTC, a Monday.
constexpr time_t MONDAY = 1767571200;
constexpr time_t HOUR = 3600;
constexpr time_t DAY = 86400;

// Gives the rows different weekends. It can return only SA, IN or 001, so an expected "JP" or "DE"
// must come from the row's built-in city.
std::string_view TerritoryOf(std::string_view zone)
{
    return zone == "Riyadh" ? "SA" : zone == "Kolkata" ? "IN" : "001";
}

TEST(WorkingHoursStore, ReadsBesideTheCities)
{
    struct Case {
        std::map<std::string, int> values;
        // Minutes after local midnight: 540 is 9:00 and 1020 is 17:00. A bad or missing value on
        // either side brings back both defaults, never a mix; 1440, the end of the day, is still a
        // valid end.
        WorkingHours want;
    } cases[] = {
        {{}, {540, 1020}},
        {{{"WorkStart", 480}, {"WorkEnd", 960}}, {480, 960}},
        {{{"WorkStart", 480}}, {540, 1020}},  // a start alone is not hours
        {{{"WorkStart", 960}, {"WorkEnd", 480}}, {540, 1020}},
        {{{"WorkStart", -1}, {"WorkEnd", 960}}, {540, 1020}},  // 0xFFFFFFFF as the store reads it
        {{{"WorkStart", 0}, {"WorkEnd", 1440}}, {0, 1440}},
    };
    for (const Case& c : cases) {
        CitiesStore store;
        store.values = c.values;
        EXPECT_EQ(ReadWorkingHours(store), c.want);
    }
}

TEST(RowFacts, ZonesBuiltInRowsAndZonesThatCannotBeRead)
{
    FixedZones zones;
    zones.offsets = {{"Riyadh", hours{3}}, {"Kolkata", hours{5} + minutes{30}}};
    const CityChoice riyadh{"Riyadh", "Riyadh"};
    const CityChoice kolkata{"Kolkata", "Kolkata"};
    const CityChoice lost{"Lost", "Nowhere"};
    const CityChoice tokyo{"Tokyo", ""};
    struct Case {
        CityChoice choice;
        int nRow;
        time_t t;
        // Seconds east of UTC: 5 h 30 min is 19800. For example Monday 12:00 UTC is 17:30 in
        // Kolkata, past the 17:00 end, hence kOff.
        long long nOffset;
        std::string_view territory;
        DayBand band;
    } cases[] = {
        {riyadh, 0, MONDAY + 4 * DAY + 8 * HOUR, 3 * 3600, "SA", DayBand::kWeekend},  // Friday 11:00
        {riyadh, 0, MONDAY + 6 * DAY + 8 * HOUR, 3 * 3600, "SA", DayBand::kWork},     // Sunday 11:00
        {kolkata, 1, MONDAY + 6 * DAY + 5 * HOUR, 19800, "IN", DayBand::kWeekend},    // Sunday 10:30
        {kolkata, 1, MONDAY + 5 * DAY + 5 * HOUR, 19800, "IN", DayBand::kWork},       // Saturday 10:30
        {kolkata, 1, MONDAY + 12 * HOUR, 19800, "IN", DayBand::kOff},                 // Monday 17:30
        {tokyo, 4, MONDAY + 15 * HOUR, 9 * 3600, "JP", DayBand::kNight},              // Tuesday 0:00
        // Row 3 keeps its built-in city, Berlin, when its zone cannot be read.
        {lost, 3, MONDAY + 9 * HOUR, 3600, "DE", DayBand::kWork},
    };
    for (const Case& c : cases) {
        const RowFacts facts = RowFactsAt(c.choice, c.nRow, c.t, zones, TerritoryOf, DEFAULT_WORKING_HOURS);
        EXPECT_EQ(facts.nOffsetSeconds, c.nOffset) << c.choice.strName;
        EXPECT_EQ(facts.territory, c.territory) << c.choice.strName;
        // Compared by name, so that a failure prints the bands' names.
        EXPECT_EQ(DayBandName(facts.band), DayBandName(c.band)) << c.choice.strName << " at " << c.t;
    }
}

TEST(CommonHour, TheStartOfTheNextQuarterHourThatSuitsEveryone)
{
    // everyone works in [begin, end) on these instants only.
    struct Case {
        const char* what;
        time_t shown;
        // Half-open intervals: the end itself is no longer work. An empty list means that nobody
        // ever works.
        std::vector<std::pair<time_t, time_t>> work;
        // Quarters are tried strictly after the shown instant, up to and including 14 days on.
        // Work from 9:05 is found at 9:15, the first quarter inside it, while 9:05 to 9:10 holds
        // no quarter and is missed. When work is already going on, its remaining quarters do not
        // count: from 9:01 the answer is the next day's 9:00, not 9:15.
        std::optional<time_t> want;
    } cases[] = {
        {"later today", MONDAY, {{MONDAY + 9 * HOUR, MONDAY + 10 * HOUR}}, MONDAY + 9 * HOUR},
        {"already at work: the next period", MONDAY + 9 * HOUR + 60,
         {{MONDAY + 9 * HOUR, MONDAY + 10 * HOUR}, {MONDAY + DAY + 9 * HOUR, MONDAY + DAY + 10 * HOUR}},
         MONDAY + DAY + 9 * HOUR},
        {"after the shown instant, not at it", MONDAY + 9 * HOUR,
         {{MONDAY + 9 * HOUR, MONDAY + 10 * HOUR}, {MONDAY + 11 * HOUR, MONDAY + 12 * HOUR}}, MONDAY + 11 * HOUR},
        {"a start between quarters shows at the next quarter", MONDAY,
         {{MONDAY + 9 * HOUR + 300, MONDAY + 10 * HOUR}}, MONDAY + 9 * HOUR + 900},
        {"a period shorter than a quarter between quarters is missed", MONDAY,
         {{MONDAY + 9 * HOUR + 300, MONDAY + 9 * HOUR + 600}}, std::nullopt},
        {"14 days on: found", MONDAY, {{MONDAY + 14 * DAY, MONDAY + 15 * DAY}}, MONDAY + 14 * DAY},
        {"14 days and a quarter: none", MONDAY, {{MONDAY + 14 * DAY + 900, MONDAY + 15 * DAY}}, std::nullopt},
        {"never", MONDAY + 123, {}, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto everyoneWorks = [&c](time_t t) {
            for (const auto& [begin, end] : c.work) {
                if (begin <= t && t < end) {
                    return true;
                }
            }
            return false;
        };
        EXPECT_EQ(NextCommonWorkingHour(c.shown, everyoneWorks), c.want) << c.what;
    }
}

TEST(CommonHour, OverTheRowsWeekendsAndOffsets)
{
    FixedZones zones;
    zones.offsets = {{"Riyadh", hours{3}}, {"Kolkata", hours{5} + minutes{30}}, {"Berlin", hours{1}},
                     {"Kiritimati", hours{14}}};
    const std::vector<CityChoice> rows = {{"Riyadh", "Riyadh"}, {"Kolkata", "Kolkata"}, {"Berlin", "Berlin"}};
    const auto works = [&](const std::vector<CityChoice>& r) {
        // The predicate keeps a reference to the caller's vector, not a copy, so the vector must
        // outlive it.
        return [&zones, &r](time_t t) { return IsEveryRowAtWork(r, t, zones, TerritoryOf, DEFAULT_WORKING_HOURS); };
    };
    // From Thursday noon: Friday and Saturday are Riyadh's weekend, Sunday India's and Berlin's, so
    // Monday 9:00 in Berlin, 8:00 UTC.
    EXPECT_EQ(NextCommonWorkingHour(MONDAY + 3 * DAY + 12 * HOUR, works(rows)), MONDAY + 7 * DAY + 8 * HOUR);
    // Riyadh's working day and Kiritimati's never meet.
    const std::vector<CityChoice> apart = {{"Riyadh", "Riyadh"}, {"Kiritimati", "Kiritimati"}};
    // Nine to five is 6:00 to 14:00 UTC in Riyadh and 19:00 to 3:00 UTC in Kiritimati.
    EXPECT_EQ(NextCommonWorkingHour(MONDAY, works(apart)), std::nullopt);
    // A zone that cannot be read is never at work, though its row's built-in city (Los Angeles) is.
    const std::vector<CityChoice> lost = {{"Lost", "Nowhere"}};
    EXPECT_TRUE(IsEveryRowAtWork(std::vector<CityChoice>{{"Los Angeles", ""}}, MONDAY + 20 * HOUR, zones, TerritoryOf,
                                 DEFAULT_WORKING_HOURS));
    EXPECT_FALSE(IsEveryRowAtWork(lost, MONDAY + 20 * HOUR, zones, TerritoryOf, DEFAULT_WORKING_HOURS));
    // Nor is a row past the built-in five.
    std::vector<CityChoice> twelve(12, CityChoice{"Berlin", "Berlin"});
    // Berlin is at 10:00 here. All twelve rows pass first, so the failure below can come only from
    // the last row, which proves that the check reads past the fifth.
    EXPECT_TRUE(IsEveryRowAtWork(twelve, MONDAY + 9 * HOUR, zones, TerritoryOf, DEFAULT_WORKING_HOURS));
    twelve[11] = {"Lost", "Nowhere"};
    EXPECT_FALSE(IsEveryRowAtWork(twelve, MONDAY + 9 * HOUR, zones, TerritoryOf, DEFAULT_WORKING_HOURS));
}

}  // namespace
