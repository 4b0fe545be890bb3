/*
 * Checks the conversion of UTC instants to a zone's wall time by yearly rules in the form Windows
 * uses. The rules at the top are read one minute before and exactly at each change, where a wrong
 * sign, week or clock would show. Later tests go through ZoneTimeAt, which gets the rules by zone
 * name and year from a source; FakeZones records what it was asked, so the tests can check both
 * the choice of year and the work the cache saves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CitiesTestSupport.h"
#include "ZoneRules.h"
#include "ZoneRulesSource.h"

namespace {

// Hand-written in the shape Windows gives them. The expected readings are the system tz
// database's for the zone whose rules these are; those of kMidnight are worked out by hand.
const ZoneRules kLosAngeles = WithDaylight(480, -60, Weekly(11, 0, 1, 2), Weekly(3, 0, 2, 2));
// Biases are minutes to add to local time to get UTC, so they are negative east of it; the second
// is added during daylight time. The first date starts standard time, the second daylight time,
// each given as month, weekday (0 is Sunday), week (5 is the last) and time. That time is on the
// clock in force before the change: 3:00 in October at UTC+2 and 2:00 in March at UTC+1 are both
// 01:00 UTC.
const ZoneRules kBerlin = WithDaylight(-60, -60, Weekly(10, 0, 5, 3), Weekly(3, 0, 5, 2));
// South of the equator daylight time starts in October and ends in April, so it runs across New
// Year and the standard date comes first in the year.
const ZoneRules kSydney = WithDaylight(-600, -60, Weekly(4, 0, 1, 3), Weekly(10, 0, 1, 2));
// The autumn change at 0:00 on the UTC-3 clock sets it back into the day before.
const ZoneRules kSantiago2025 = WithDaylight(240, -60, Weekly(4, 0, 1, 0), Weekly(9, 0, 1, 0));
// The daylight bias is 30 minutes, not an hour: UTC+10:30 becomes UTC+11.
const ZoneRules kLordHowe = WithDaylight(-630, -30, Weekly(4, 0, 1, 2), Weekly(10, 0, 1, 2));
// The changes fall at a quarter to the hour locally, but on a whole hour in UTC: 2:45 less 12:45
// is 14:00 the day before.
const ZoneRules kChatham = WithDaylight(-765, -60, Weekly(4, 0, 1, 3, 45), Weekly(9, 0, 5, 2, 45));
const ZoneRules kKathmandu = NoDaylight(-345);
const ZoneRules kKolkata = NoDaylight(-330);
// Berlin's 2025 as absolute dates.
const ZoneRules kBerlin2025 = WithDaylight(-60, -60, Absolute(2025, 10, 26, 3), Absolute(2025, 3, 30, 2));
// Daylight time from midnight after the last Thursday of March (written 23:59:59.999, as Windows
// writes midnight) to the last Friday of October 01:00.
const ZoneRules kMidnight = WithDaylight(-120, -60, Weekly(10, 5, 5, 1), Weekly(3, 4, 5, 23, 59, 59, 999));

struct ReadingCase {
    const char* zone;
    // Points to one of the constants above, which live as long as the test program.
    const ZoneRules* rules;
    const char* utc;
    const char* expected;  // the zone's wall reading
    bool daylight;
};

// Names the zone and the instant in a failure, instead of the bytes of the struct.
void PrintTo(const ReadingCase& c, std::ostream* out) { *out << c.zone << " at " << c.utc; }

class ZoneReading : public testing::TestWithParam<ReadingCase> {};

TEST_P(ZoneReading, FollowsTheRulesOneMinuteBeforeAndAtEachChange)
{
    const ReadingCase& c = GetParam();
    // The reading and the daylight flag are checked separately, since either could be wrong while
    // the other is right.
    EXPECT_EQ(Text(ZoneWallTime(*c.rules, At(c.utc))), c.expected);
    EXPECT_EQ(IsZoneDaylightTime(*c.rules, At(c.utc)), c.daylight);
}

// In Los Angeles 2:00 standard time is 10:00 UTC, and the reading jumps from 1:59 to 3:00. In
// November 2:00 is on the daylight clock, only 7 hours behind, so the change is at 09:00 UTC and
// the hour from 1:00 is read twice.
INSTANTIATE_TEST_SUITE_P(
    Northern, ZoneReading,
    testing::Values(ReadingCase{"Los Angeles", &kLosAngeles, "2025-03-09 09:59", "2025-03-09 01:59", false},
                    ReadingCase{"Los Angeles", &kLosAngeles, "2025-03-09 10:00", "2025-03-09 03:00", true},
                    ReadingCase{"Los Angeles", &kLosAngeles, "2025-11-02 08:59", "2025-11-02 01:59", true},
                    ReadingCase{"Los Angeles", &kLosAngeles, "2025-11-02 09:00", "2025-11-02 01:00", false},
                    // March 2025 has five Sundays, October 2025 four: "last" is the fifth, then the fourth.
                    ReadingCase{"Berlin", &kBerlin, "2025-03-30 00:59", "2025-03-30 01:59", false},
                    ReadingCase{"Berlin", &kBerlin, "2025-03-30 01:00", "2025-03-30 03:00", true},
                    ReadingCase{"Berlin", &kBerlin, "2025-10-26 00:59", "2025-10-26 02:59", true},
                    ReadingCase{"Berlin", &kBerlin, "2025-10-26 01:00", "2025-10-26 02:00", false},
                    ReadingCase{"Berlin", &kBerlin, "2026-03-29 00:59", "2026-03-29 01:59", false},
                    ReadingCase{"Berlin", &kBerlin, "2026-03-29 01:00", "2026-03-29 03:00", true},
                    ReadingCase{"Berlin absolute", &kBerlin2025, "2025-03-30 00:59", "2025-03-30 01:59", false},
                    ReadingCase{"Berlin absolute", &kBerlin2025, "2025-03-30 01:00", "2025-03-30 03:00", true},
                    ReadingCase{"Berlin absolute", &kBerlin2025, "2025-10-26 00:59", "2025-10-26 02:59", true},
                    ReadingCase{"Berlin absolute", &kBerlin2025, "2025-10-26 01:00", "2025-10-26 02:00", false},
                    ReadingCase{"midnight", &kMidnight, "2025-03-27 21:59", "2025-03-27 23:59", false},
                    ReadingCase{"midnight", &kMidnight, "2025-03-27 22:00", "2025-03-28 01:00", true}));

// The local date is often a day ahead of the UTC date: Sydney's change on 6 April at 3:00, UTC+11,
// is 5 April 16:00 UTC. The January case needs daylight time to hold before the year's first
// change.
INSTANTIATE_TEST_SUITE_P(
    Southern, ZoneReading,
    testing::Values(ReadingCase{"Sydney", &kSydney, "2025-01-15 00:00", "2025-01-15 11:00", true},
                    ReadingCase{"Sydney", &kSydney, "2025-04-05 15:59", "2025-04-06 02:59", true},
                    ReadingCase{"Sydney", &kSydney, "2025-04-05 16:00", "2025-04-06 02:00", false},
                    ReadingCase{"Sydney", &kSydney, "2025-07-15 00:00", "2025-07-15 10:00", false},
                    ReadingCase{"Sydney", &kSydney, "2025-10-04 15:59", "2025-10-05 01:59", false},
                    ReadingCase{"Sydney", &kSydney, "2025-10-04 16:00", "2025-10-05 03:00", true},
                    // Changes at midnight: back to Saturday 23:00, forward to Sunday 01:00.
                    ReadingCase{"Santiago", &kSantiago2025, "2025-04-06 02:59", "2025-04-05 23:59", true},
                    ReadingCase{"Santiago", &kSantiago2025, "2025-04-06 03:00", "2025-04-05 23:00", false},
                    ReadingCase{"Santiago", &kSantiago2025, "2025-09-07 03:59", "2025-09-06 23:59", false},
                    ReadingCase{"Santiago", &kSantiago2025, "2025-09-07 04:00", "2025-09-07 01:00", true},
                    ReadingCase{"Chatham", &kChatham, "2025-04-05 13:59", "2025-04-06 03:44", true},
                    ReadingCase{"Chatham", &kChatham, "2025-04-05 14:00", "2025-04-06 02:45", false},
                    ReadingCase{"Chatham", &kChatham, "2025-09-27 13:59", "2025-09-28 02:44", false},
                    ReadingCase{"Chatham", &kChatham, "2025-09-27 14:00", "2025-09-28 03:45", true}));

// Lord Howe moves its clock by half an hour.
INSTANTIATE_TEST_SUITE_P(
    HalfHourShift, ZoneReading,
    testing::Values(ReadingCase{"Lord Howe", &kLordHowe, "2025-04-05 14:59", "2025-04-06 01:59", true},
                    ReadingCase{"Lord Howe", &kLordHowe, "2025-04-05 15:00", "2025-04-06 01:30", false},
                    ReadingCase{"Lord Howe", &kLordHowe, "2025-10-04 15:29", "2025-10-05 01:59", false},
                    ReadingCase{"Lord Howe", &kLordHowe, "2025-10-04 15:30", "2025-10-05 02:30", true}));

// The last Kolkata case crosses into the next year: 18:30 UTC plus 5:30 is midnight.
INSTANTIATE_TEST_SUITE_P(
    NoDaylightTime, ZoneReading,
    testing::Values(ReadingCase{"Kathmandu", &kKathmandu, "2025-06-01 00:00", "2025-06-01 05:45", false},
                    ReadingCase{"Kathmandu", &kKathmandu, "2025-12-01 00:00", "2025-12-01 05:45", false},
                    ReadingCase{"Kolkata", &kKolkata, "2025-12-31 18:29", "2025-12-31 23:59", false},
                    ReadingCase{"Kolkata", &kKolkata, "2025-12-31 18:30", "2026-01-01 00:00", false}));

TEST(ZoneRules, AChangeAtTheLastMillisecondOfADayTakesEffectAtMidnight)
{
    // 21:59:59 UTC is 23:59:59 on the standard clock: still before 23:59:59.999.
    const CTime lastSecond = At("2025-03-27 21:59") + CTimeSpan(59);
    EXPECT_FALSE(IsZoneDaylightTime(kMidnight, lastSecond));
    // One second more is 22:00:00 UTC, 0:00 on the standard clock and the first whole second after
    // the change.
    EXPECT_TRUE(IsZoneDaylightTime(kMidnight, lastSecond + CTimeSpan(1)));
}

TEST(ZoneRules, ANoDaylightZoneIgnoresItsBiasesOfStandardAndDaylightTime)
{
    // As in Windows: without daylight time the offset is the Bias alone.
    const ZoneRules rules{-330, 15, -60, ZoneDate{}, ZoneDate{}};
    // Minus the Bias of -330 gives 5:30. Adding the standard bias of 15 would read 5:15, and the
    // daylight bias of -60 would read 6:30.
    EXPECT_EQ(Text(ZoneWallTime(rules, At("2025-07-01 00:00"))), "2025-07-01 05:30");
}

TEST(ZoneRules, OnlyRulesInRangeAreValid)
{
    EXPECT_TRUE(AreZoneRulesValid(kSydney));
    EXPECT_TRUE(AreZoneRulesValid(kBerlin2025));
    EXPECT_TRUE(AreZoneRulesValid(kKathmandu));
    struct Damage {
        const char* what;
        ZoneRules rules;
    };
    // All but the last are Berlin's rules with only the date of the standard change spoiled, so a
    // failure points to one missing check. The last has no dates to blame: its bias is more than
    // 69 days.
    const Damage damaged[] = {
        {"week 0", WithDaylight(-60, -60, Weekly(10, 0, 0, 3), Weekly(3, 0, 5, 2))},
        {"week 6", WithDaylight(-60, -60, Weekly(10, 0, 6, 3), Weekly(3, 0, 5, 2))},
        {"weekday 7", WithDaylight(-60, -60, Weekly(10, 7, 5, 3), Weekly(3, 0, 5, 2))},
        {"month 13", WithDaylight(-60, -60, Weekly(13, 0, 5, 3), Weekly(3, 0, 5, 2))},
        {"hour 24", WithDaylight(-60, -60, Weekly(10, 0, 5, 24), Weekly(3, 0, 5, 2))},
        {"minute 60", WithDaylight(-60, -60, Weekly(10, 0, 5, 3, 60), Weekly(3, 0, 5, 2))},
        {"February 30", WithDaylight(-60, -60, Absolute(2025, 2, 30, 3), Weekly(3, 0, 5, 2))},
        {"bias of days", NoDaylight(100000)},
    };
    for (const Damage& d : damaged) {
        EXPECT_FALSE(AreZoneRulesValid(d.rules)) << d.what;
    }
}

TEST(ZoneTimeAt, ReadsTheRulesOfTheZonesOwnYear)
{
    // Different biases per year show which year's rules were read.
    FakeZones zones;
    // East is at UTC+5:30 in 2025 and UTC+5:00 in 2026. At 20:00 UTC on 31 December the 2025 rules
    // read 1:30 on 1 January, so the 2026 rules are needed and give 1:00.
    zones.AddYear("East", 2025, NoDaylight(-330));
    zones.AddYear("East", 2026, NoDaylight(-300));
    zones.AddYear("West", 2025, NoDaylight(300));
    zones.AddYear("West", 2026, NoDaylight(240));

    // 20:00 UTC on New Year's Eve is already 2026 east of UTC...
    EXPECT_EQ(Text(ZoneTimeAt(zones, "East", At("2025-12-31 20:00"))), "2026-01-01 01:00");
    // ...and 02:00 UTC on New Year's Day still 2025 west of it.
    EXPECT_EQ(Text(ZoneTimeAt(zones, "West", At("2026-01-01 02:00"))), "2025-12-31 21:00");
    EXPECT_EQ(Text(ZoneTimeAt(zones, "East", At("2025-07-01 00:00"))), "2025-07-01 05:30");
    // The rules of the UTC year are asked for first, and those of a second year only if the
    // reading falls in it. The July instant therefore adds a single question.
    const std::vector<std::pair<std::string, int>> asked = {
        {"East", 2025}, {"East", 2026}, {"West", 2026}, {"West", 2025}, {"East", 2025}};
    EXPECT_EQ(zones.asked, asked);
}

TEST(ZoneTimeAt, GivesNothingForAnUnknownZoneOrDamagedRules)
{
    FakeZones zones;
    zones.Add("Damaged", WithDaylight(-60, -60, Weekly(10, 0, 0, 3), Weekly(3, 0, 5, 2)));
    // The 2025 rules are valid and lead into 2026, whose rules are not. The result must then be
    // nothing, not the reading by the 2025 rules.
    zones.AddYear("Damaged next year", 2025, NoDaylight(-330));
    zones.AddYear("Damaged next year", 2026, NoDaylight(100000));
    EXPECT_EQ(ZoneTimeAt(zones, "Nowhere", At("2025-07-01 00:00")), std::nullopt);
    EXPECT_EQ(ZoneTimeAt(zones, "Damaged", At("2025-07-01 00:00")), std::nullopt);
    EXPECT_EQ(ZoneTimeAt(zones, "Damaged next year", At("2025-12-31 20:00")), std::nullopt);
}

TEST(ZoneRulesCache, AsksItsSourceOncePerZoneAndYear)
{
    FakeZones zones;
    zones.Add("Sydney", kSydney);
    // The cache is passed to ZoneTimeAt as a source itself and forwards to zones only what it does
    // not hold yet.
    ZoneRulesCache cache(zones);
    // Six readings cause just two questions. The unknown zone is among them, so a failed lookup is
    // remembered as well.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Text(ZoneTimeAt(cache, "Sydney", At("2025-04-05 16:00"))), "2025-04-06 02:00");
        EXPECT_EQ(ZoneTimeAt(cache, "Nowhere", At("2025-04-05 16:00")), std::nullopt);
    }
    EXPECT_EQ(Text(ZoneTimeAt(cache, "Sydney", At("2026-04-05 16:00"))), "2026-04-06 02:00");
    std::vector<std::pair<std::string, int>> asked = {{"Sydney", 2025}, {"Nowhere", 2025}, {"Sydney", 2026}};
    EXPECT_EQ(zones.asked, asked);

    // After Clear the same zone and year must be asked for again, which adds one more entry to the
    // list.
    cache.Clear();
    ZoneTimeAt(cache, "Sydney", At("2025-04-05 16:00"));
    asked.emplace_back("Sydney", 2025);
    EXPECT_EQ(zones.asked, asked);
}

}  // namespace
