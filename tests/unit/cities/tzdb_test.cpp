/*
 * Checks the wall times and offset periods that TzdbZoneDatabase gives against fixed tables,
 * against date/tz's own offsets, and against periods worked out in advance. A UTC text goes
 * through At, ZoneTimeAt turns it into the zone's reading, and the two readings are compared as
 * text; the period tests call PeriodAt with an instant and look at its begin, end and offset. Each
 * test makes a database of its own, and the sweep of 2015 to 2035 reads it through a
 * ZoneOffsetCache. The machine must have a tz database, and one test opens its zone1970.tab by
 * path.
 */
#include <gtest/gtest.h>

#include <date/tz.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "CitiesTestSupport.h"
#include "CityName.h"
#include "TzdbZoneDatabase.h"

namespace {

// One row of the tables below. The members are plain pointers, which is enough while the rows are
// built from string literals, since those live as long as the program.
struct KnownCase {
    const char* zone;
    const char* utc;
    // Compared as a string with what Text returns, so it must be written in exactly that form,
    // date, space, hours and minutes.
    const char* expected;  // the zone's wall reading, from the system's tz database (date(1))
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// KnownCase. Without it a failing row would be shown as the raw bytes of three pointers, which say
// nothing about the zone.
void PrintTo(const KnownCase& c, std::ostream* out) { *out << c.zone << " at " << c.utc; }

// Empty because a row needs no shared set-up; it only binds the parameter type. Two lists
// instantiate it, Zones and Future, and the prefix keeps their test names apart.
class TzdbKnown : public testing::TestWithParam<KnownCase> {};

// Runs once for each row of both lists. ZoneTimeAt returns an optional and Text accepts it as it
// is, so a zone that is not found shows up as a mismatch of texts instead of a read of an empty
// optional.
TEST_P(TzdbKnown, GivesTheZonesReadingAroundItsChanges)
{
    TzdbZoneDatabase zones;
    // For Sydney, 15:59 UTC on 5 April 2025 is still at +11 and reads 02:59 on the 6th; a minute
    // later the offset is +10 and the reading drops back to 02:00. A boundary kept one minute off
    // fails one row of such a pair.
    EXPECT_EQ(Text(ZoneTimeAt(zones, GetParam().zone, At(GetParam().utc))), GetParam().expected);
}

// Many rows come in pairs, the last minute of the old offset and the first of the new. Lord Howe
// moves by half an hour: 14:59 UTC at +11 is 01:59, 15:00 UTC at +10:30 is 01:30. The pairs of
// Kolkata and Auckland in December have no change of offset but straddle local midnight, where
// day, month and year roll over together. Apia's pair goes from -10 to +14, so one minute of UTC
// moves the local date by two days.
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

// After each file's last listed change (2037; Gaza's and Casablanca's 2086), the zones' rules, in
// both hemispheres, with a negative save (Dublin), half an hour (Lord Howe), 12:45 (Chatham) and
// Morocco's listed Ramadan breaks; a minute before and at a change of each, and the last year.
// Written out from python's zoneinfo on tzdata 2025b.
INSTANTIATE_TEST_SUITE_P(
    Future, TzdbKnown,
    testing::Values(KnownCase{"America/New_York", "2038-03-14 06:59", "2038-03-14 01:59"},
                    KnownCase{"America/New_York", "2038-03-14 07:00", "2038-03-14 03:00"},
                    KnownCase{"America/New_York", "2038-11-07 05:59", "2038-11-07 01:59"},
                    KnownCase{"America/New_York", "2038-11-07 06:00", "2038-11-07 01:00"},
                    KnownCase{"America/Santiago", "2057-04-08 02:59", "2057-04-07 23:59"},
                    KnownCase{"America/Santiago", "2057-04-08 03:00", "2057-04-07 23:00"},
                    KnownCase{"America/Santiago", "2057-09-02 03:59", "2057-09-01 23:59"},
                    KnownCase{"America/Santiago", "2057-09-02 04:00", "2057-09-02 01:00"},
                    KnownCase{"America/Havana", "2100-03-14 04:59", "2100-03-13 23:59"},
                    KnownCase{"America/Havana", "2100-03-14 05:00", "2100-03-14 01:00"},
                    KnownCase{"America/Havana", "2100-11-07 04:59", "2100-11-07 00:59"},
                    KnownCase{"America/Havana", "2100-11-07 05:00", "2100-11-07 00:00"},
                    KnownCase{"Europe/Berlin", "2038-03-28 00:59", "2038-03-28 01:59"},
                    KnownCase{"Europe/Berlin", "2038-03-28 01:00", "2038-03-28 03:00"},
                    KnownCase{"Europe/Berlin", "2038-10-31 00:59", "2038-10-31 02:59"},
                    KnownCase{"Europe/Berlin", "2038-10-31 01:00", "2038-10-31 02:00"},
                    KnownCase{"Europe/Dublin", "2071-03-29 00:59", "2071-03-29 00:59"},
                    KnownCase{"Europe/Dublin", "2071-03-29 01:00", "2071-03-29 02:00"},
                    KnownCase{"Europe/Dublin", "2071-10-25 00:59", "2071-10-25 01:59"},
                    KnownCase{"Europe/Dublin", "2071-10-25 01:00", "2071-10-25 01:00"},
                    KnownCase{"Australia/Sydney", "2038-04-03 15:59", "2038-04-04 02:59"},
                    KnownCase{"Australia/Sydney", "2038-04-03 16:00", "2038-04-04 02:00"},
                    KnownCase{"Australia/Sydney", "2038-10-02 15:59", "2038-10-03 01:59"},
                    KnownCase{"Australia/Sydney", "2038-10-02 16:00", "2038-10-03 03:00"},
                    KnownCase{"Australia/Lord_Howe", "2044-04-02 14:59", "2044-04-03 01:59"},
                    KnownCase{"Australia/Lord_Howe", "2044-04-02 15:00", "2044-04-03 01:30"},
                    KnownCase{"Australia/Lord_Howe", "2044-10-01 15:29", "2044-10-02 01:59"},
                    KnownCase{"Australia/Lord_Howe", "2044-10-01 15:30", "2044-10-02 02:30"},
                    KnownCase{"Pacific/Auckland", "2099-04-04 13:59", "2099-04-05 02:59"},
                    KnownCase{"Pacific/Auckland", "2099-04-04 14:00", "2099-04-05 02:00"},
                    KnownCase{"Pacific/Auckland", "2099-09-26 13:59", "2099-09-27 01:59"},
                    KnownCase{"Pacific/Auckland", "2099-09-26 14:00", "2099-09-27 03:00"},
                    KnownCase{"Pacific/Chatham", "2063-03-31 13:59", "2063-04-01 03:44"},
                    KnownCase{"Pacific/Chatham", "2063-03-31 14:00", "2063-04-01 02:45"},
                    KnownCase{"Pacific/Chatham", "2063-09-29 13:59", "2063-09-30 02:44"},
                    KnownCase{"Pacific/Chatham", "2063-09-29 14:00", "2063-09-30 03:45"},
                    KnownCase{"Asia/Gaza", "2090-03-24 23:59", "2090-03-25 01:59"},
                    KnownCase{"Asia/Gaza", "2090-03-25 00:00", "2090-03-25 03:00"},
                    KnownCase{"Asia/Gaza", "2090-10-27 22:59", "2090-10-28 01:59"},
                    KnownCase{"Asia/Gaza", "2090-10-27 23:00", "2090-10-28 01:00"},
                    KnownCase{"Africa/Casablanca", "2086-04-14 01:59", "2086-04-14 02:59"},
                    KnownCase{"Africa/Casablanca", "2086-04-14 02:00", "2086-04-14 02:00"},
                    KnownCase{"Africa/Casablanca", "2086-05-19 01:59", "2086-05-19 01:59"},
                    KnownCase{"Africa/Casablanca", "2086-05-19 02:00", "2086-05-19 03:00"},
                    KnownCase{"Asia/Jerusalem", "2048-03-26 23:59", "2048-03-27 01:59"},
                    KnownCase{"Asia/Jerusalem", "2048-03-27 00:00", "2048-03-27 03:00"},
                    KnownCase{"Asia/Jerusalem", "2048-10-24 22:59", "2048-10-25 01:59"},
                    KnownCase{"Asia/Jerusalem", "2048-10-24 23:00", "2048-10-25 01:00"},
                    KnownCase{"America/Nuuk", "2082-03-29 00:59", "2082-03-28 22:59"},
                    KnownCase{"America/Nuuk", "2082-03-29 01:00", "2082-03-29 00:00"},
                    KnownCase{"America/Nuuk", "2082-10-25 00:59", "2082-10-24 23:59"},
                    KnownCase{"America/Nuuk", "2082-10-25 01:00", "2082-10-24 23:00"},
                    KnownCase{"America/New_York", "9999-01-15 12:00", "9999-01-15 07:00"},
                    KnownCase{"America/New_York", "9999-07-01 12:00", "9999-07-01 08:00"},
                    KnownCase{"Australia/Sydney", "9999-01-15 12:00", "9999-01-15 23:00"},
                    KnownCase{"Australia/Sydney", "9999-07-01 12:00", "9999-07-01 22:00"},
                    KnownCase{"Europe/Berlin", "9999-01-15 12:00", "9999-01-15 13:00"},
                    KnownCase{"Europe/Berlin", "9999-07-01 12:00", "9999-07-01 14:00"}));

// Against date/tz's own reading, one minute before and at every change of the years, and at
// every noon UTC between them, through the cache the cli keeps.
TEST(Tzdb, AgreesWithTheDatabaseAtEveryChange)
{
    // These names go to date::locate_zone as well, which throws on a name it does not have, so a
    // name added here must exist in the tz database of every machine that runs the test.
    const char* const zoneNames[] = {"Australia/Sydney", "Australia/Lord_Howe", "America/Santiago", "Pacific/Chatham",
                                     "Pacific/Auckland", "America/Sao_Paulo",   "Asia/Kolkata",     "Asia/Kathmandu",
                                     "America/New_York", "Europe/Berlin",       "Europe/London",    "Europe/Dublin",
                                     "Asia/Tehran"};
    TzdbZoneDatabase database;
    // Built on the database above, which is declared first so that it is destroyed after the
    // cache. The calls for one zone come in two passes, first all noons and then all changes, so
    // the second pass goes back to 2015 after the cache has seen 2035.
    ZoneOffsetCache zones(database);
    // Summed over all the zones, not kept for each.
    int nChanges = 0;
    int nFaults = 0;
    for (const char* name : zoneNames) {
        const date::time_zone* zone = date::locate_zone(name);
        // Reads one instant both ways. The lambda captures name and zone by reference and is made
        // anew for each zone, so it must stay inside the loop.
        const auto check = [&](date::sys_seconds t) {
            // ZoneTimeAt takes the UTC time in the form of a wall time, so the count of seconds is
            // relabelled as local seconds without any shift.
            const WallTime utc(std::chrono::local_seconds{t.time_since_epoch()});
            // Here the shift is real: the library's offset at t is added to the UTC count, and
            // only then is the sum relabelled as local time.
            const WallTime expected(std::chrono::local_seconds{(t + zone->get_info(t).offset).time_since_epoch()});
            const std::optional<WallTime> actual = ZoneTimeAt(zones, name, utc);
            // The counter goes up only on a mismatch, because && evaluates it second. The first
            // ten are reported, which is enough to fail the test, and later ones are counted
            // silently so that one broken rule does not print thousands of lines.
            if (Text(actual) != Text(expected) && ++nFaults <= 10) {
                ADD_FAILURE() << name << " at " << Text(utc) << " UTC: " << Text(actual) << ", database "
                              << Text(expected);
            }
        };
        // The range is half open, from the start of 2015 up to but not including 2036: 21 years,
        // or 7670 noons for each zone.
        const date::sys_seconds first{date::sys_days{date::year{2015} / 1 / 1}};
        const date::sys_seconds last{date::sys_days{date::year{2036} / 1 / 1}};
        for (date::sys_seconds t = first; t < last; t += std::chrono::hours{24}) {
            check(t + std::chrono::hours{12});
        }
        // The end of a sys_info is the first instant of the next one, so asking for info.end steps
        // to the following period. A zone with no change left before 2036 has an end at or past
        // last and leaves the loop at once, as Kolkata does; it is then held only by the noons.
        for (date::sys_info info = zone->get_info(first); info.end < last; info = zone->get_info(info.end)) {
            // The last minute at the old offset, then the exact instant at which the new one
            // begins.
            check(info.end - std::chrono::minutes{1});
            check(info.end);
            ++nChanges;
        }
    }
    // Guards against a sweep that checks nothing. Nine of the zones change their clocks twice a
    // year, which over 21 years comes to about 42 changes each and some 378 together, so 300
    // leaves room for a year without changes in one of them.
    EXPECT_GT(nChanges, 300);  // the sweep did meet the changes
}

// For a key that is no zone all three calls must answer with an empty optional and not throw. The
// keys include paths that do lead to a readable zone file, so being able to open a file is not
// enough for a name to be accepted. The lower-case berlin shows that names are matched by case.
TEST(Tzdb, AnUnknownZoneHasNoRulesAndNoName)
{
    TzdbZoneDatabase zones;
    // Files of the zone folder that are no zone of the database's tables: the machine's own zone,
    // zic's default rules, the tables themselves, a folder, paths and the other trees' copies.
    for (const char* key : {"Mars/Olympus_Mons", "", "India Standard Time", "Australia/", "localtime", "posixrules",
                            "Factory", "zone1970.tab", "tzdata.zi", "Europe", "/usr/share/zoneinfo/Europe/Berlin",
                            "/etc/localtime", "Europe/../Europe/Berlin", "./UTC", "right/Europe/Berlin",
                            "posix/Europe/Berlin", "europe/berlin"}) {
        // The key is added to each message because the same three lines serve every key. The date
        // itself does not matter here, as no date has a period in an unknown zone.
        EXPECT_EQ(zones.PeriodAt(key, Instant(At("2025-07-01 00:00"))), std::nullopt) << key;
        EXPECT_EQ(zones.DisplayName(key), std::nullopt) << key;
        EXPECT_EQ(ZoneTimeAt(zones, key, At("2025-07-01 00:00")), std::nullopt) << key;
    }
}

// Every zone of zone1970.tab and links of each kind are names of the database, read in 1970 and 9999.
TEST(Tzdb, TakesEveryZoneAndLinkOfTheTables)
{
    // Names that zone1970.tab does not list, put in by hand ahead of those read from it.
    std::vector<std::string> names = {"US/Eastern", "Asia/Calcutta", "UTC", "Etc/GMT+5", "EST5EDT", "GB"};
    // If the file cannot be opened the stream starts out failed and the loop does not run. That
    // leaves only the six names above, and the size check after the loop stops the test.
    std::ifstream tab("/usr/share/zoneinfo/zone1970.tab");
    for (std::string line; std::getline(tab, line);) {
        std::istringstream fields(line);
        std::string codes;
        std::string place;
        std::string name;
        // The columns are separated by tabs: country codes, coordinates, name and sometimes a
        // remark. The conditions run from left to right, so each getline moves one column on;
        // codes and place are read only to reach the name. The third read ends at a tab or at the
        // end of the line, so a row without a remark is taken too. Heading lines begin with # and
        // are skipped.
        if (line.starts_with('#') || !std::getline(fields, codes, '\t') || !std::getline(fields, place, '\t') ||
            !std::getline(fields, name, '\t')) {
            continue;
        }
        names.push_back(name);
    }
    // An ASSERT and not an EXPECT, since going on with a handful of names would look like a pass
    // over the whole table.
    ASSERT_GT(names.size(), 300u);
    TzdbZoneDatabase zones;
    for (const std::string& name : names) {
        // Called on the class and not on the object: whether a name is a zone does not depend on
        // the state of one database.
        EXPECT_TRUE(TzdbZoneDatabase::IsZoneName(name)) << name;
        EXPECT_TRUE(zones.DisplayName(name)) << name;
        // Only the presence of a period is checked here and on the next line, not its offset. The
        // two instants lie far apart on purpose of range: 1970 needs the listed changes or what
        // precedes them, and the end of 9999 needs the rule that goes on after the list.
        EXPECT_TRUE(zones.PeriodAt(name, Instant(At("1970-01-01 00:00")))) << name;
        EXPECT_TRUE(zones.PeriodAt(name, Instant(At("9999-12-31 23:59")))) << name;
    }
}

TEST(Tzdb, PeriodsAreTheDatabasesOwn)
{
    TzdbZoneDatabase zones;
    // Berlin's summer of 2025, and the change that ends it.
    const std::optional<ZonePeriod> summer = zones.PeriodAt("Europe/Berlin", Instant(At("2025-07-01 00:00")));
    // The optional is dereferenced next, so the test has to stop here if it is empty.
    ASSERT_TRUE(summer);
    // Compares the whole struct. The bounds are UTC instants, with begin inside the period and end
    // outside it, and the offset is the total from UTC: Berlin's two hours are one of standard
    // time and one of daylight saving.
    EXPECT_EQ(*summer,
              (ZonePeriod{Instant(At("2025-03-30 01:00")), Instant(At("2025-10-26 01:00")), std::chrono::hours{2}}));
    // Steps on from the period already held, so no instant has to be chosen for the winter.
    const std::optional<ZonePeriod> winter = NextPeriod(zones, "Europe/Berlin", *summer);
    ASSERT_TRUE(winter);
    EXPECT_EQ(winter->offset, std::chrono::hours{1});
    // Neighbouring periods meet exactly. A gap or an overlap here would make a walk from end to
    // begin skip instants or read them twice.
    EXPECT_EQ(winter->begin, summer->end);
}

// The library lists a zone's changes for about 400 years past its file's last (Sydney: to
// 2437-10-03); from there on a period's bounds come from the same rule 400 years back. Around that
// seam and in 9999, as python's zoneinfo gives them (New York's change in 10000, past datetime's
// last year: zoneinfo's of 9600, the same day of the 400-year cycle).
TEST(Tzdb, PeriodsGoOnPastTheLibrarysLists)
{
    // Bounds are given in UTC like the instant asked for. Whole hours are enough for the offset as
    // long as no zone with a half hour is added.
    struct Case {
        const char* zone;
        const char* at;
        const char* begin;
        const char* end;
        int offsetHours;
    };
    // The first two rows are a minute apart on either side of the seam: the end of the first,
    // 2437-10-03 16:00, has to be the begin of the second. Looking 400 years back works because
    // that span is 146097 days, exactly 20871 weeks, so a rule such as the first Sunday of October
    // falls on the same date. The last row ends in a year of five digits, which At and Text must
    // both cope with.
    const Case cases[] = {
        {"Australia/Sydney", "2437-10-03 15:59", "2437-04-04 16:00", "2437-10-03 16:00", 10},
        {"Australia/Sydney", "2437-10-03 16:00", "2437-10-03 16:00", "2438-04-03 16:00", 11},
        {"Australia/Sydney", "2438-01-01 00:00", "2437-10-03 16:00", "2438-04-03 16:00", 11},
        {"Australia/Sydney", "2438-04-03 16:00", "2438-04-03 16:00", "2438-10-02 16:00", 10},
        {"America/New_York", "9999-07-01 12:00", "9999-03-14 07:00", "9999-11-07 06:00", -4},
        {"America/New_York", "9999-11-07 06:00", "9999-11-07 06:00", "10000-03-12 07:00", -5},
    };
    TzdbZoneDatabase zones;
    for (const Case& c : cases) {
        // Names the row in every failure of this pass, including the ASSERT, whose own text would
        // not say which row it was.
        SCOPED_TRACE(std::string(c.zone) + " at " + c.at);
        const std::optional<ZonePeriod> period = zones.PeriodAt(c.zone, Instant(At(c.at)));
        // A failure here leaves the whole test and not just this pass, so the rows after it and
        // the Tokyo check are not run.
        ASSERT_TRUE(period);
        // Comparing the texts makes a failure show two dates in place of two counts of seconds.
        EXPECT_EQ(Text(period->begin), Text(Instant(At(c.begin))));
        EXPECT_EQ(Text(period->end), Text(Instant(At(c.end))));
        EXPECT_EQ(period->offset, std::chrono::hours{c.offsetHours});
    }
    // A zone whose rule has no daylight saving has no change after its last.
    const std::optional<ZonePeriod> tokyo = zones.PeriodAt("Asia/Tokyo", Instant(At("9999-07-01 12:00")));
    ASSERT_TRUE(tokyo);
    // The largest time point stands for a period without an end. Code that walks from one period
    // to the next has to stop on it, since there is no instant after it to ask for.
    EXPECT_EQ(tokyo->end, std::chrono::sys_seconds::max());
    EXPECT_EQ(tokyo->offset, std::chrono::hours{9});
}

// The name is what follows the last slash, with underscores turned into spaces:
// America/Argentina/Buenos_Aires loses both leading parts, and UTC, which has no slash, stays
// whole.
TEST(Tzdb, DisplayNameIsTheCityOfTheZonesName)
{
    TzdbZoneDatabase zones;
    EXPECT_EQ(zones.DisplayName("America/New_York"), "New York");
    EXPECT_EQ(zones.DisplayName("America/Argentina/Buenos_Aires"), "Buenos Aires");
    EXPECT_EQ(zones.DisplayName("UTC"), "UTC");
    // The same helper has to leave a name of a single place as it is, the space inside it
    // included.
    EXPECT_EQ(FirstPlaceOfDisplayName(*zones.DisplayName("Australia/Lord_Howe")), "Lord Howe");
}

}  // namespace
