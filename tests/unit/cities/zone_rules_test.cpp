#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CitiesTestSupport.h"
#include "RecordOffsets.h"
#include "ZoneRules.h"

namespace {

// Hand-written in the shape Windows gives them. The expected readings are the system tz
// database's for the zone whose rules these are; those of kMidnight are worked out by hand.
const ZoneRules kLosAngeles = WithDaylight(480, -60, Weekly(11, 0, 1, 2), Weekly(3, 0, 2, 2));
const ZoneRules kBerlin = WithDaylight(-60, -60, Weekly(10, 0, 5, 3), Weekly(3, 0, 5, 2));
const ZoneRules kSydney = WithDaylight(-600, -60, Weekly(4, 0, 1, 3), Weekly(10, 0, 1, 2));
const ZoneRules kSantiago2025 = WithDaylight(240, -60, Weekly(4, 0, 1, 0), Weekly(9, 0, 1, 0));
const ZoneRules kLordHowe = WithDaylight(-630, -30, Weekly(4, 0, 1, 2), Weekly(10, 0, 1, 2));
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
    const ZoneRules* rules;  // the same every year
    const char* utc;
    const char* expected;  // the zone's wall reading
    bool daylight;
};

void PrintTo(const ReadingCase& c, std::ostream* out) { *out << c.zone << " at " << c.utc; }

class ZoneReading : public testing::TestWithParam<ReadingCase> {};

TEST_P(ZoneReading, FollowsTheRulesOneMinuteBeforeAndAtEachChange)
{
    const ReadingCase& c = GetParam();
    FakeZones zones;
    zones.Add(c.zone, *c.rules);
    EXPECT_EQ(Text(ZoneTimeAt(zones, c.zone, At(c.utc))), c.expected);
    const std::optional<ZonePeriod> period = zones.PeriodAt(c.zone, Instant(At(c.utc)));
    ASSERT_TRUE(period);
    const int nBias = c.rules->nBias + (c.daylight ? c.rules->nDaylightBias : c.rules->nStandardBias);
    EXPECT_EQ(period->offset, std::chrono::minutes{HasDaylightTime(*c.rules) ? -nBias : -c.rules->nBias});
}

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

INSTANTIATE_TEST_SUITE_P(
    NoDaylightTime, ZoneReading,
    testing::Values(ReadingCase{"Kathmandu", &kKathmandu, "2025-06-01 00:00", "2025-06-01 05:45", false},
                    ReadingCase{"Kathmandu", &kKathmandu, "2025-12-01 00:00", "2025-12-01 05:45", false},
                    ReadingCase{"Kolkata", &kKolkata, "2025-12-31 18:29", "2025-12-31 23:59", false},
                    ReadingCase{"Kolkata", &kKolkata, "2025-12-31 18:30", "2026-01-01 00:00", false}));

TEST(ZoneRules, AChangeAtTheLastMillisecondOfADayTakesEffectAtMidnight)
{
    // 21:59:59 UTC is 23:59:59 on the standard clock: still before 23:59:59.999.
    FakeZones zones;
    zones.Add("Midnight", kMidnight);
    const WallTime lastSecond = At("2025-03-27 21:59") + std::chrono::seconds{59};
    EXPECT_EQ(zones.OffsetAt("Midnight", Instant(lastSecond)), std::chrono::hours{2});
    EXPECT_EQ(zones.OffsetAt("Midnight", Instant(lastSecond + std::chrono::seconds{1})), std::chrono::hours{3});
}

TEST(ZoneRules, ANoDaylightZoneIgnoresItsBiasesOfStandardAndDaylightTime)
{
    // As in Windows: without daylight time the offset is the Bias alone.
    FakeZones zones;
    zones.Add("Kolkata", ZoneRules{-330, 15, -60, ZoneDate{}, ZoneDate{}});
    EXPECT_EQ(Text(ZoneTimeAt(zones, "Kolkata", At("2025-07-01 00:00"))), "2025-07-01 05:30");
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

// Records as Wine 8 gives them for the years around a New Year; the expected readings are the tz
// database's, which agrees with the records on either side.
struct NewYearCase {
    const char* what;
    std::vector<std::pair<int, ZoneRules>> records;
    std::vector<std::pair<const char*, const char*>> readings;  // UTC, then the zone's wall reading
};

class NewYear : public testing::TestWithParam<NewYearCase> {};

TEST_P(NewYear, MakesNoChangeWhereTheRecordsAgreeAndOneWhereTheyDiffer)
{
    FakeZones zones;
    for (const auto& [nYear, rules] : GetParam().records) {
        zones.AddYear("Zone", nYear, rules);
    }
    for (const auto& [utc, expected] : GetParam().readings) {
        EXPECT_EQ(Text(ZoneTimeAt(zones, "Zone", At(utc))), expected) << GetParam().what << " at " << utc << " UTC";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Records, NewYear,
    testing::Values(
        // +4 all of 2013; 2014 states +3 with "daylight time" (+4) from 1 January to 26 October.
        NewYearCase{
            "Volgograd 2013",
            {{2013, NoDaylight(-240)}, {2014, WithDaylight(-180, -60, Weekly(10, 0, 5, 2), Weekly(1, 3, 1, 0))}},
            {{"2013-12-31 19:30", "2013-12-31 23:30"},
             {"2013-12-31 20:00", "2014-01-01 00:00"},
             {"2013-12-31 20:30", "2014-01-01 00:30"},
             {"2013-12-31 21:00", "2014-01-01 01:00"},
             {"2013-12-31 21:30", "2014-01-01 01:30"},
             {"2014-10-25 21:59", "2014-10-26 01:59"},
             {"2014-10-25 22:00", "2014-10-26 01:00"}}},
        NewYearCase{
            "Volgograd 2019",
            {{2019, NoDaylight(-240)}, {2020, WithDaylight(-180, -60, Weekly(12, 0, 5, 2), Weekly(1, 3, 1, 0))}},
            {{"2019-12-31 19:30", "2019-12-31 23:30"},
             {"2019-12-31 20:00", "2020-01-01 00:00"},
             {"2019-12-31 20:30", "2020-01-01 00:30"},
             {"2019-12-31 21:00", "2020-01-01 01:00"},
             {"2020-12-26 21:59", "2020-12-27 01:59"},
             {"2020-12-26 22:00", "2020-12-27 01:00"}}},
        // +9 in 2014; 2015 states +8:30 with "daylight time" (+9) from 1 January to 15 August.
        NewYearCase{"North Korea 2014",
                    {{2014, NoDaylight(-540)}, {2015, WithDaylight(-510, -30, Weekly(8, 6, 3, 0), Weekly(1, 4, 1, 0))}},
                    {{"2014-12-31 14:30", "2014-12-31 23:30"},
                     {"2014-12-31 14:45", "2014-12-31 23:45"},
                     {"2014-12-31 15:00", "2015-01-01 00:00"},
                     {"2014-12-31 15:15", "2015-01-01 00:15"},
                     {"2014-12-31 15:30", "2015-01-01 00:30"},
                     {"2015-08-14 14:59", "2015-08-14 23:59"},
                     {"2015-08-14 15:00", "2015-08-14 23:30"}}},
        // Hand-made: a real change of standard offset at New Year, forward and back, each once at
        // the first moment that is the new year on either clock.
        NewYearCase{"forward",
                    {{2025, NoDaylight(0)}, {2026, NoDaylight(-60)}},
                    {{"2025-12-31 22:59", "2025-12-31 22:59"},
                     {"2025-12-31 23:00", "2026-01-01 00:00"},
                     {"2026-01-01 00:00", "2026-01-01 01:00"}}},
        NewYearCase{"back",
                    {{2025, NoDaylight(-60)}, {2026, NoDaylight(0)}},
                    {{"2025-12-31 22:59", "2025-12-31 23:59"},
                     {"2025-12-31 23:00", "2025-12-31 23:00"},
                     {"2026-01-01 00:00", "2026-01-01 00:00"}}},
        // A change to standard time written at the year's last millisecond is made at New Year on
        // the old clock (Bangladesh 2009).
        NewYearCase{"Dhaka 2009",
                    {{2009, WithDaylight(-360, -60, Weekly(12, 4, 5, 23, 59, 59, 999), Weekly(6, 5, 3, 23))},
                     {2010, NoDaylight(-360)}},
                    {{"2009-12-31 16:59", "2009-12-31 23:59"},
                     {"2009-12-31 17:00", "2009-12-31 23:00"},
                     {"2009-12-31 18:00", "2010-01-01 00:00"}}},
        // Samoa's records, which know nothing of the day it skipped in December 2011: -10 until
        // the new year begins on the new clock (+14), the tz database's offset from then on.
        NewYearCase{"Apia 2011",
                    {{2011, WithDaylight(660, -60, Weekly(4, 6, 1, 4), Weekly(9, 6, 5, 3))},
                     {2012, WithDaylight(-780, -60, Weekly(4, 0, 1, 4), Weekly(9, 0, 5, 3))}},
                    {{"2011-12-30 12:00", "2011-12-30 02:00"},
                     {"2011-12-31 09:59", "2011-12-30 23:59"},
                     {"2011-12-31 10:00", "2012-01-01 00:00"}}}),
    [](const testing::TestParamInfo<NewYearCase>& info) {
        std::string name;
        for (const char ch : std::string(info.param.what)) {
            if ((ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9')) {
                name += ch;
            }
        }
        return name;
    });

TEST(RecordPeriod, RunsAcrossNewYearsWhereTheOffsetGoesOn)
{
    FakeZones zones;
    zones.Add("Sydney", kSydney);
    zones.Add("Kolkata", kKolkata);
    // Daylight time from October into April; the bounds are the changes, in UTC.
    EXPECT_EQ(zones.PeriodAt("Sydney", Instant(At("2026-01-01 00:00"))),
              (ZonePeriod{Instant(At("2025-10-04 16:00")), Instant(At("2026-04-04 16:00")), std::chrono::hours{11}}));
    // What a tooltip asks: the next change and the offset after it.
    const std::optional<ZonePeriod> next =
        NextPeriod(zones, "Sydney", *zones.PeriodAt("Sydney", Instant(At("2026-01-01 00:00"))));
    ASSERT_TRUE(next);
    EXPECT_EQ(next->begin, Instant(At("2026-04-04 16:00")));
    EXPECT_EQ(next->offset, std::chrono::hours{10});
    // Without changes, as far as two years on either side.
    const std::optional<ZonePeriod> india = zones.PeriodAt("Kolkata", Instant(At("2025-07-01 00:00")));
    ASSERT_TRUE(india);
    EXPECT_EQ(india->offset, std::chrono::minutes{330});
    EXPECT_EQ(Text(india->begin), "2022-12-31 18:30");
    EXPECT_EQ(Text(india->end), "2027-12-31 18:30");
}

// Whether a change may come within a week: each change of Berlin's 2026 at the edges of the week
// before it, a zone that keeps its clock all year and across its New Years, and a change of
// standard offset at a New Year, which the next year's record tells.
TEST(RecordMayChangeWithin, TellsAWeekWithoutAChangeFromTheInstantsYearAlone)
{
    FakeZones zones;
    zones.Add("Berlin", kBerlin);
    zones.Add("Kolkata", kKolkata);
    zones.AddYear("Forward", 2025, NoDaylight(0));
    zones.AddYear("Forward", 2026, NoDaylight(-60));
    const std::chrono::seconds week{7 * 86400};
    struct Case {
        const char* zone;
        const char* utc;
        bool bMay;
    } cases[] = {
        // Spring forward at 1:00 UTC on 29 March, back at 1:00 UTC on 25 October.
        {"Berlin", "2026-03-22 00:59", false},
        {"Berlin", "2026-03-22 01:00", true},
        {"Berlin", "2026-03-29 00:59", true},
        {"Berlin", "2026-03-29 01:00", false},
        {"Berlin", "2026-07-01 12:00", false},
        {"Berlin", "2026-10-18 00:59", false},
        {"Berlin", "2026-10-18 01:00", true},
        {"Berlin", "2026-12-28 00:00", false},
        {"Kolkata", "2026-01-01 00:00", false},
        {"Kolkata", "2026-07-01 12:00", false},
        {"Kolkata", "2026-12-28 00:00", false},
        // Forward an hour at 23:00 UTC on 31 December 2025.
        {"Forward", "2025-12-20 00:00", false},
        {"Forward", "2025-12-24 22:59", false},
        {"Forward", "2025-12-24 23:00", true},
        {"Forward", "2025-12-31 23:00", false},
        {"Nowhere", "2026-07-01 12:00", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(zones.MayChangeWithin(c.zone, Instant(At(c.utc)), week), c.bMay) << c.zone << " " << c.utc;
    }
    // Far from a New Year the instant's year is the only record read.
    zones.Forget();
    const size_t nAsked = zones.Asked().size();
    EXPECT_FALSE(zones.MayChangeWithin("Kolkata", Instant(At("2026-07-01 12:00")), week));
    EXPECT_EQ(std::vector(zones.Asked().begin() + static_cast<long>(nAsked), zones.Asked().end()),
              (std::vector<std::pair<std::string, int>>{{"Kolkata", 2026}}));
}

TEST(ZoneTimeAt, ReadsTheRulesOfTheZonesOwnYear)
{
    // Different biases per year show which year's record was read; the new year begins at the
    // first moment it is 1 January on either year's clock.
    FakeZones zones;
    zones.AddYear("East", 2025, NoDaylight(-330));
    zones.AddYear("East", 2026, NoDaylight(-300));
    zones.AddYear("West", 2025, NoDaylight(300));
    zones.AddYear("West", 2026, NoDaylight(240));

    // East the clock goes back half an hour as the old one reaches midnight...
    EXPECT_EQ(Text(ZoneTimeAt(zones, "East", At("2025-12-31 18:29"))), "2025-12-31 23:59");
    EXPECT_EQ(Text(ZoneTimeAt(zones, "East", At("2025-12-31 18:30"))), "2025-12-31 23:30");
    EXPECT_EQ(Text(ZoneTimeAt(zones, "East", At("2025-12-31 19:00"))), "2026-01-01 00:00");
    // ...west it goes forward an hour as the new one reaches it.
    EXPECT_EQ(Text(ZoneTimeAt(zones, "West", At("2026-01-01 03:59"))), "2025-12-31 22:59");
    EXPECT_EQ(Text(ZoneTimeAt(zones, "West", At("2026-01-01 04:00"))), "2026-01-01 00:00");
    // Far from a New Year only the instant's year is read.
    zones.Forget();
    const size_t nAsked = zones.Asked().size();
    EXPECT_EQ(Text(ZoneTimeAt(zones, "East", At("2025-07-01 00:00"))), "2025-07-01 05:30");
    EXPECT_EQ(std::vector(zones.Asked().begin() + static_cast<long>(nAsked), zones.Asked().end()),
              (std::vector<std::pair<std::string, int>>{{"East", 2025}}));
}

TEST(ZoneTimeAt, GivesNothingForAnUnknownZoneOrDamagedRules)
{
    FakeZones zones;
    zones.Add("Damaged", WithDaylight(-60, -60, Weekly(10, 0, 0, 3), Weekly(3, 0, 5, 2)));
    zones.AddYear("Damaged next year", 2025, NoDaylight(-330));
    zones.AddYear("Damaged next year", 2026, NoDaylight(100000));
    EXPECT_EQ(ZoneTimeAt(zones, "Nowhere", At("2025-07-01 00:00")), std::nullopt);
    EXPECT_EQ(ZoneTimeAt(zones, "Damaged", At("2025-07-01 00:00")), std::nullopt);
    // A year without a record has no offset; the year before keeps its own.
    EXPECT_EQ(ZoneTimeAt(zones, "Damaged next year", At("2026-01-02 00:00")), std::nullopt);
    EXPECT_EQ(Text(ZoneTimeAt(zones, "Damaged next year", At("2025-12-31 12:00"))), "2025-12-31 17:30");
}

TEST(ZoneRulesCache, AsksItsSourceOncePerZoneAndYear)
{
    FakeZones zones;
    zones.Add("Sydney", kSydney);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Text(ZoneTimeAt(zones, "Sydney", At("2025-04-05 16:00"))), "2025-04-06 02:00");
        EXPECT_EQ(ZoneTimeAt(zones, "Nowhere", At("2025-04-05 16:00")), std::nullopt);
    }
    EXPECT_EQ(Text(ZoneTimeAt(zones, "Sydney", At("2026-04-05 16:00"))), "2026-04-06 02:00");
    std::vector<std::pair<std::string, int>> asked = {{"Sydney", 2025}, {"Nowhere", 2025}, {"Sydney", 2026}};
    EXPECT_EQ(zones.Asked(), asked);

    zones.Forget();
    ZoneTimeAt(zones, "Sydney", At("2025-04-05 16:00"));
    asked.emplace_back("Sydney", 2025);
    EXPECT_EQ(zones.Asked(), asked);
}

TEST(ZoneOffsetCache, AsksItsSourceOncePerPeriod)
{
    FakeZones zones;
    zones.Add("Sydney", kSydney);
    ZoneOffsetCache cache(zones);
    const size_t nAsked = [&] {
        cache.PeriodAt("Sydney", Instant(At("2025-07-01 00:00")));
        return zones.Asked().size();
    }();
    // Every hour of the winter period: the kept period answers.
    for (WallTime t = At("2025-04-06 00:00"); t < At("2025-10-04 00:00"); t += std::chrono::hours{1}) {
        ASSERT_EQ(cache.OffsetAt("Sydney", Instant(t)), std::chrono::hours{10}) << Text(t);
    }
    EXPECT_EQ(zones.Asked().size(), nAsked);
    EXPECT_EQ(cache.OffsetAt("Sydney", Instant(At("2025-10-04 16:00"))), std::chrono::hours{11});
}

}  // namespace
