#include <gtest/gtest.h>

#include <date/tz.h>

#include <chrono>
#include <string>
#include <vector>

#include "CitiesTestSupport.h"
#include "CityName.h"
#include "TzdbZoneDatabase.h"

namespace {

struct KnownCase {
    const char* zone;
    const char* utc;
    const char* expected;  // the zone's wall reading, from the system's tz database (date(1))
};

void PrintTo(const KnownCase& c, std::ostream* out) { *out << c.zone << " at " << c.utc; }

class TzdbKnown : public testing::TestWithParam<KnownCase> {};

TEST_P(TzdbKnown, GivesTheZonesReadingAroundItsChanges)
{
    TzdbZoneDatabase zones;
    EXPECT_EQ(Text(ZoneTimeAt(zones, GetParam().zone, At(GetParam().utc))), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Zones, TzdbKnown,
    testing::Values(KnownCase{"Australia/Sydney", "2025-04-05 15:59", "2025-04-06 02:59"},
                    KnownCase{"Australia/Sydney", "2025-04-05 16:00", "2025-04-06 02:00"},
                    KnownCase{"Australia/Sydney", "2025-10-04 15:59", "2025-10-05 01:59"},
                    KnownCase{"Australia/Sydney", "2025-10-04 16:00", "2025-10-05 03:00"},
                    KnownCase{"Australia/Lord_Howe", "2025-04-05 14:59", "2025-04-06 01:59"},
                    KnownCase{"Australia/Lord_Howe", "2025-04-05 15:00", "2025-04-06 01:30"},
                    KnownCase{"Australia/Lord_Howe", "2025-10-04 15:29", "2025-10-05 01:59"},
                    KnownCase{"Australia/Lord_Howe", "2025-10-04 15:30", "2025-10-05 02:30"},
                    KnownCase{"Pacific/Chatham", "2025-09-27 13:59", "2025-09-28 02:44"},
                    KnownCase{"Pacific/Chatham", "2025-09-27 14:00", "2025-09-28 03:45"},
                    KnownCase{"America/Santiago", "2025-04-06 02:59", "2025-04-05 23:59"},
                    KnownCase{"America/Santiago", "2025-04-06 03:00", "2025-04-05 23:00"},
                    KnownCase{"Asia/Kolkata", "2025-12-31 18:29", "2025-12-31 23:59"},
                    KnownCase{"Asia/Kolkata", "2025-12-31 18:30", "2026-01-01 00:00"},
                    KnownCase{"Asia/Kathmandu", "2025-06-01 00:00", "2025-06-01 05:45"},
                    KnownCase{"Pacific/Auckland", "2025-12-31 10:59", "2025-12-31 23:59"},
                    KnownCase{"Pacific/Auckland", "2025-12-31 11:00", "2026-01-01 00:00"},
                    // Brazil's last daylight time ended in February 2019 and none began that November.
                    KnownCase{"America/Sao_Paulo", "2018-11-04 02:59", "2018-11-03 23:59"},
                    KnownCase{"America/Sao_Paulo", "2018-11-04 03:00", "2018-11-04 01:00"},
                    KnownCase{"America/Sao_Paulo", "2019-02-17 01:59", "2019-02-16 23:59"},
                    KnownCase{"America/Sao_Paulo", "2019-02-17 02:00", "2019-02-16 23:00"},
                    KnownCase{"America/Sao_Paulo", "2019-11-10 12:00", "2019-11-10 09:00"},
                    // Ireland's winter time is its daylight saving in the database: a negative save.
                    KnownCase{"Europe/Dublin", "2025-03-30 00:59", "2025-03-30 00:59"},
                    KnownCase{"Europe/Dublin", "2025-03-30 01:00", "2025-03-30 02:00"},
                    KnownCase{"Europe/Dublin", "2025-10-26 00:59", "2025-10-26 01:59"},
                    KnownCase{"Europe/Dublin", "2025-10-26 01:00", "2025-10-26 01:00"},
                    // Samoa skipped 30 December 2011, crossing the date line with no change of daylight saving.
                    KnownCase{"Pacific/Apia", "2011-12-30 09:59", "2011-12-29 23:59"},
                    KnownCase{"Pacific/Apia", "2011-12-30 10:00", "2011-12-31 00:00"},
                    KnownCase{"Pacific/Apia", "2011-12-30 12:00", "2011-12-31 02:00"},
                    KnownCase{"Pacific/Apia", "2000-01-01 05:00", "1999-12-31 18:00"},
                    // Changes of standard offset inside a year, and Morocco's daylight time
                    // broken by Ramadan.
                    KnownCase{"Asia/Pyongyang", "2015-09-01 12:00", "2015-09-01 20:30"},
                    KnownCase{"Asia/Pyongyang", "2014-12-31 15:00", "2015-01-01 00:00"},
                    KnownCase{"Europe/Volgograd", "2011-01-15 12:00", "2011-01-15 15:00"},
                    KnownCase{"Europe/Volgograd", "2013-12-31 20:00", "2014-01-01 00:00"},
                    KnownCase{"Africa/Casablanca", "2013-09-01 12:00", "2013-09-01 13:00"},
                    KnownCase{"Europe/Moscow", "2011-02-01 12:00", "2011-02-01 15:00"},
                    KnownCase{"Europe/Istanbul", "2016-11-01 12:00", "2016-11-01 15:00"},
                    KnownCase{"Asia/Almaty", "2024-02-01 12:00", "2024-02-01 18:00"},
                    KnownCase{"America/Indiana/Knox", "2006-12-01 12:00", "2006-12-01 06:00"}));

// Against date/tz's own reading, one minute before and at every change of the years, and at
// every noon UTC between them, through the cache the cli keeps.
TEST(Tzdb, AgreesWithTheDatabaseAtEveryChange)
{
    const char* const zoneNames[] = {"Australia/Sydney", "Australia/Lord_Howe", "America/Santiago", "Pacific/Chatham",
                                     "Pacific/Auckland", "America/Sao_Paulo",   "Asia/Kolkata",     "Asia/Kathmandu",
                                     "America/New_York", "Europe/Berlin",       "Europe/London",    "Europe/Dublin",
                                     "Asia/Tehran"};
    TzdbZoneDatabase database;
    ZoneOffsetCache zones(database);
    int nChanges = 0;
    int nFaults = 0;
    for (const char* name : zoneNames) {
        const date::time_zone* zone = date::locate_zone(name);
        const auto check = [&](date::sys_seconds t) {
            const WallTime utc(std::chrono::local_seconds{t.time_since_epoch()});
            const WallTime expected(std::chrono::local_seconds{(t + zone->get_info(t).offset).time_since_epoch()});
            const std::optional<WallTime> actual = ZoneTimeAt(zones, name, utc);
            if (Text(actual) != Text(expected) && ++nFaults <= 10) {
                ADD_FAILURE() << name << " at " << Text(utc) << " UTC: " << Text(actual) << ", database "
                              << Text(expected);
            }
        };
        const date::sys_seconds first{date::sys_days{date::year{2015} / 1 / 1}};
        const date::sys_seconds last{date::sys_days{date::year{2036} / 1 / 1}};
        for (date::sys_seconds t = first; t < last; t += std::chrono::hours{24}) {
            check(t + std::chrono::hours{12});
        }
        for (date::sys_info info = zone->get_info(first); info.end < last; info = zone->get_info(info.end)) {
            check(info.end - std::chrono::minutes{1});
            check(info.end);
            ++nChanges;
        }
    }
    EXPECT_GT(nChanges, 300);  // the sweep did meet the changes
}

TEST(Tzdb, AnUnknownZoneHasNoRulesAndNoName)
{
    TzdbZoneDatabase zones;
    for (const char* key : {"Mars/Olympus_Mons", "", "India Standard Time", "Australia/"}) {
        EXPECT_EQ(zones.PeriodAt(key, Instant(At("2025-07-01 00:00"))), std::nullopt) << key;
        EXPECT_EQ(zones.DisplayName(key), std::nullopt) << key;
        EXPECT_EQ(ZoneTimeAt(zones, key, At("2025-07-01 00:00")), std::nullopt) << key;
    }
}

TEST(Tzdb, PeriodsAreTheDatabasesOwn)
{
    TzdbZoneDatabase zones;
    // Berlin's summer of 2025, and the change that ends it.
    const std::optional<ZonePeriod> summer = zones.PeriodAt("Europe/Berlin", Instant(At("2025-07-01 00:00")));
    ASSERT_TRUE(summer);
    EXPECT_EQ(*summer,
              (ZonePeriod{Instant(At("2025-03-30 01:00")), Instant(At("2025-10-26 01:00")), std::chrono::hours{2}}));
    const std::optional<ZonePeriod> winter = NextPeriod(zones, "Europe/Berlin", *summer);
    ASSERT_TRUE(winter);
    EXPECT_EQ(winter->offset, std::chrono::hours{1});
    EXPECT_EQ(winter->begin, summer->end);
}

TEST(Tzdb, DisplayNameIsTheCityOfTheZonesName)
{
    TzdbZoneDatabase zones;
    EXPECT_EQ(zones.DisplayName("America/New_York"), "New York");
    EXPECT_EQ(zones.DisplayName("America/Argentina/Buenos_Aires"), "Buenos Aires");
    EXPECT_EQ(zones.DisplayName("UTC"), "UTC");
    EXPECT_EQ(FirstPlaceOfDisplayName(*zones.DisplayName("Australia/Lord_Howe")), "Lord Howe");
}

}  // namespace
