/*
 * Runs the command line program's RunCli inside the test process, on made-up time zones and a
 * given clock, and compares exit status, output and error text to the letter. Runs go through
 * RunArgs, which hands a TestZones to RunCliCaptured; the write failure test calls RunCli itself,
 * to make a chosen write fail. A test that changes zones or counts reads keeps its own TestZones,
 * alters it before the run and reads its counters afterwards. The last tests call QuoteArgument
 * and ParseInstant directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "CitiesTestSupport.h"
#include "CliCapture.h"
#include "CliInstant.h"
#include "CliQuote.h"
#include "CliRun.h"
#include "UtcText.h"

namespace {

// Two of Windows' zones, in Windows' shape, and the rows a run shows without --city.
struct TestZones {
    // Offsets are in Windows' sense, minutes to add to local time to reach UTC, so places east of
    // Greenwich are negative. India's -330 makes 12:00 UTC read 17:30; Sydney's -600 makes it
    // 22:00, or 23:00 with the further -60 of daylight time.
    TestZones()
    {
        fake.Add("India Standard Time", NoDaylight(-330), "(UTC+05:30) Chennai, Kolkata, Mumbai, New Delhi");
        // Daylight time from the first Sunday of October at 2:00 to the first Sunday of April at 3:00.
        fake.Add("AUS Eastern Standard Time", WithDaylight(-600, -60, Weekly(4, 0, 1, 3), Weekly(10, 0, 1, 2)),
                 "(UTC+10:00) Canberra, Melbourne, Sydney");
    }

    // Members are initialised in the order declared, so this must stay above zones, which is built
    // from it. Tests add zones to it after construction and the next run sees them.
    FakeZones fake;
    // Read afresh whenever the callback in zones is called, so a test may replace single rows or
    // the whole list between runs.
    CityChoices defaultRows = BuiltInCityChoices();
    int nDefaultReads = 0;
    // The callback holds this object's address. A copied TestZones would go on reading and
    // counting in the one it was copied from, so pass it by reference.
    CliZones zones{fake, fake, [this] {
                       ++nDefaultReads;
                       return defaultRows;
                   }};
};

// Takes the caller's zones by reference, so that reads made during the run can be counted after it
// and several runs can share one setup.
CliResult RunArgs(const std::vector<std::string_view>& args, time_t now, TestZones& zones)
{
    return RunCliCaptured(args, now, zones.zones);
}

// Builds new zones for each call, so no added zone, changed row or count carries over from one run
// to the next.
CliResult RunArgs(const std::vector<std::string_view>& args, time_t now = 0)
{
    TestZones zones;
    return RunArgs(args, now, zones);
}

// July, so daylight time counts: Los Angeles is at UTC-7 and shows 5:00, London at UTC+1 shows
// 13:00, while Tokyo has none and shows 21:00. An hour below ten has two spaces before it. The
// rows are split by tabs, the first line by spaces.
const char* const SNAPSHOT_2005_07_01_1200 = "gmt  12:00  Fri\n"
                                             "Los Angeles\t  5:00\tFri\n"
                                             "New York\t  8:00\tFri\n"
                                             "London\t13:00\tFri\n"
                                             "Berlin\t14:00\tFri\n"
                                             "Tokyo\t21:00\tFri\n";

TEST(Cli, ShowsTheUtcLineAndTheRowsForAnInstant)
{
    const CliResult at = RunArgs({"--at", "2005-07-01T12:00Z"});
    EXPECT_EQ(at.status, 0);
    EXPECT_EQ(at.out, SNAPSHOT_2005_07_01_1200);
    EXPECT_EQ(at.err, "");
    // Seconds are optional; without options the instant is now.
    EXPECT_EQ(RunArgs({"--at", "2005-07-01T12:00:59Z"}).out, SNAPSHOT_2005_07_01_1200);
    // The clock stands at 12:00:30 here and at 12:00:59 in the check above, and both show 12:00:
    // seconds are cut off, not rounded.
    EXPECT_EQ(RunArgs({}, Utc("2005-07-01 12:00") + 30).out, SNAPSHOT_2005_07_01_1200);
}

TEST(Cli, PrintsOneLinePerInstantOfARangeWithBothEndsIncluded)
{
    // Instants are counted from --from: 9:59, 10:00 and 10:01. The next, 10:02, is past 10:01:30,
    // so the range ends without --to being hit exactly. The second step also crosses the start of
    // daylight time in Los Angeles, from 1:59 to 3:00.
    const CliResult range = RunArgs({"--from", "2005-04-03T09:59Z", "--to", "2005-04-03T10:01:30Z", "--step", "60"});
    EXPECT_EQ(range.status, 0);
    EXPECT_EQ(range.out, "2005-04-03T09:59:00Z\t  1:59\tSun\t  5:59\tSun\t10:59\tSun\t11:59\tSun\t18:59\tSun\n"
                         "2005-04-03T10:00:00Z\t  3:00\tSun\t  6:00\tSun\t11:00\tSun\t12:00\tSun\t19:00\tSun\n"
                         "2005-04-03T10:01:00Z\t  3:01\tSun\t  6:01\tSun\t11:01\tSun\t12:01\tSun\t19:01\tSun\n");
    // Equal ends are a valid range of one instant, not an empty one.
    EXPECT_EQ(RunArgs({"--from", "2005-04-03T09:59Z", "--to", "2005-04-03T09:59Z", "--step", "1"}).out,
              "2005-04-03T09:59:00Z\t  1:59\tSun\t  5:59\tSun\t10:59\tSun\t11:59\tSun\t18:59\tSun\n");
}

// Transitions kept from the first line's year would spoil the second: 10:00 UTC would still read
// 2:00 in Los Angeles, though the 2007 rule has already moved the clock to 3:00. The step is 364
// times 86400 seconds, whole weeks, so both days are Sundays.
TEST(Cli, TakesEachYearsOwnTransitionsInARange)
{
    // 364 days on: Los Angeles still in standard time in 2006, already in daylight time in 2007.
    EXPECT_EQ(RunArgs({"--from", "2006-03-12T10:00Z", "--to", "2007-03-11T10:00Z", "--step", "31449600"}).out,
              "2006-03-12T10:00:00Z\t  2:00\tSun\t  5:00\tSun\t10:00\tSun\t11:00\tSun\t19:00\tSun\n"
              "2007-03-11T10:00:00Z\t  3:00\tSun\t  6:00\tSun\t10:00\tSun\t11:00\tSun\t19:00\tSun\n");
}

TEST(Cli, ReachesBothEndsOfTheYearsItTakes)
{
    // The first instant allowed is still 31 December 1969 in the two American rows, so local times
    // before 1970 must work although no such instant can be asked for.
    EXPECT_EQ(RunArgs({"--from", "1970-01-01T00:00Z", "--to", "1970-01-01T00:00Z", "--step", "1"}).out,
              "1970-01-01T00:00:00Z\t16:00\tWed\t19:00\tWed\t  0:00\tThu\t  1:00\tThu\t  9:00\tThu\n");
    // The step is the largest allowed and far longer than the range, so the second instant would
    // lie well past year 9999; the run must end after one line. Berlin and Tokyo are already in
    // year 10000 here.
    EXPECT_EQ(
        RunArgs({"--from", "9999-12-31T23:59:58Z", "--to", "9999-12-31T23:59:59Z", "--step", "1000000000000"}).out,
        "9999-12-31T23:59:58Z\t15:59\tFri\t18:59\tFri\t23:59\tFri\t  0:59\tSat\t  8:59\tSat\n");
}

// A name is fitted to its line before it is printed. A tab inside it becomes a space, since a tab
// ends the column, and the long Welsh name at the end is cut to its first 31 letters. An empty
// name is replaced by the first place in the zone's display text, here Canberra.
TEST(CliCity, ShowsTheGivenCitiesAsTheRowsInTheOrderGiven)
{
    const CliResult at = RunArgs({"--city", "Home \xF0\x9F\x8F\xA0=India Standard Time", "--city",
                                  "=AUS Eastern Standard Time",  // the zone's first place
                                  "--city", "Tab\tbed=India Standard Time", "--at", "2025-07-01T12:00Z"});
    EXPECT_EQ(at.status, 0);
    EXPECT_EQ(at.out, "gmt  12:00  Tue\n"
                      "Home \xF0\x9F\x8F\xA0\t17:30\tTue\n"
                      "Canberra\t22:00\tTue\n"
                      "Tab bed\t17:30\tTue\n");
    EXPECT_EQ(at.err, "");
    // A long name is cut as the panel cuts it.
    EXPECT_EQ(RunArgs({"--city", "A=India Standard Time", "--city", "B=India Standard Time", "--city",
                       "C=India Standard Time", "--city", "D=India Standard Time", "--city",
                       "Llanfairpwllgwyngyllgogerychwyrndrobwllllantysiliogogogoch=AUS Eastern Standard Time", "--at",
                       "2025-07-01T12:00Z"})
                  .out,
              "gmt  12:00  Tue\nA\t17:30\tTue\nB\t17:30\tTue\nC\t17:30\tTue\nD\t17:30\tTue\n"
              "Llanfairpwllgwyngyllgogerychwyr\t22:00\tTue\n");
}

// As many cities as the panel has rows at most: twelve print one line each in the order given, a
// thirteenth is refused with nothing printed.
TEST(CliCity, TakesUpToTwelveCities)
{
    // Thirteen names, one more than is allowed, so that the last count below goes over the limit.
    const std::vector<std::string> names = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m"};
    std::vector<std::string> values;
    for (size_t i = 0; i < names.size(); ++i) {
        // Neighbouring rows get different zones, 17:30 and 22:00 at the instant used, so that a
        // row given its neighbour's time would show up in the comparison.
        values.push_back(names[i] + (i % 2 ? "=AUS Eastern Standard Time" : "=India Standard Time"));
    }
    // The list of values must be complete before this loop: args holds views into its strings, and
    // a later push_back could move them and leave the views dangling.
    for (size_t count : {1u, 5u, 8u, 12u, 13u}) {
        SCOPED_TRACE(count);
        std::vector<std::string_view> args;
        std::string expected = "gmt  12:00  Tue\n";
        for (size_t i = 0; i < count; ++i) {
            args.insert(args.end(), {"--city", values[i]});
            expected += names[i] + (i % 2 ? "\t22:00\tTue\n" : "\t17:30\tTue\n");
        }
        args.insert(args.end(), {"--at", "2025-07-01T12:00Z"});
        const CliResult result = RunArgs(args);
        // Twelve is the last count accepted. With thirteen the run must refuse before it writes
        // anything, rather than print the first twelve rows.
        if (count <= 12) {
            EXPECT_EQ(result.status, 0);
            EXPECT_EQ(result.out, expected);
            EXPECT_EQ(result.err, "");
        } else {
            EXPECT_EQ(result.status, CLI_EXIT_USAGE);
            EXPECT_EQ(result.out, "");
            EXPECT_EQ(result.err,
                      "tallimer-cli: --city is given more than twelve times: the panel has at most twelve rows\n");
        }
    }
}

// Splitting at the last equals sign lets a name hold any number of them: 'a=b=India Standard Time'
// is the name 'a=b' and the zone after it. A name may also begin with dashes, because the argument
// after --city is its value and not another option.
TEST(CliCity, TakesANameUpToTheLastEqualsSignWhateverItBeginsWith)
{
    const CliResult at = RunArgs({"--city", "a=b=India Standard Time", "--city", "--x=India Standard Time", "--city",
                                  "e=mc\xC2\xB2=AUS Eastern Standard Time", "--at", "2025-07-01T12:00Z"});
    EXPECT_EQ(at.err, "");
    EXPECT_EQ(at.status, 0);
    EXPECT_EQ(at.out, "gmt  12:00  Tue\n"
                      "a=b\t17:30\tTue\n"
                      "--x\t17:30\tTue\n"
                      "e=mc\xC2\xB2\t22:00\tTue\n");
}

TEST(CliCity, FollowsEachZoneOverARangeReadingItsRulesOncePerYear)
{
    // Sydney leaves daylight time at 3:00 on 6 April 2025, 16:00 UTC the day before.
    EXPECT_EQ(RunArgs({"--city", "Sydney=AUS Eastern Standard Time", "--city", "Delhi=India Standard Time", "--from",
                       "2025-04-05T15:59Z", "--to", "2025-04-05T16:01Z", "--step", "60"})
                  .out,
              "2025-04-05T15:59:00Z\t  2:59\tSun\t21:29\tSat\n"
              "2025-04-05T16:00:00Z\t  2:00\tSun\t21:30\tSat\n"
              "2025-04-05T16:01:00Z\t  2:01\tSun\t21:31\tSat\n");

    // Across a new year: each zone's next year begins at its own midnight.
    TestZones zones;
    // Uses zones of its own, because the checks below need the record of which zone and year were
    // asked for.
    const CliResult range =
        RunArgs({"--city", "Sydney=AUS Eastern Standard Time", "--city", "Delhi=India Standard Time", "--from",
                 "2025-12-31T00:00Z", "--to", "2026-01-01T23:00Z", "--step", "3600"},
                0, zones);
    // Hourly from 0:00 on 31 December to 23:00 on 1 January with both ends included: 24 lines for
    // each day.
    EXPECT_EQ(std::count(range.out.begin(), range.out.end(), '\n'), 48);
    // Sydney is eleven hours ahead in December, so 13:00 UTC is its midnight and already Thursday,
    // while Delhi is still at 18:30 on Wednesday.
    EXPECT_NE(range.out.find("\n2025-12-31T13:00:00Z\t  0:00\tThu\t18:30\tWed\n"), std::string::npos) << range.out;
    // Each zone's record of each year once, the years around the range's for the periods' bounds.
    std::vector<std::pair<std::string, int>> asked = zones.fake.Asked();
    // Sorting puts equal pairs side by side, which is how adjacent_find detects a record asked for
    // twice; binary_search below needs the order as well.
    std::sort(asked.begin(), asked.end());
    EXPECT_EQ(std::adjacent_find(asked.begin(), asked.end()), asked.end());
    // Only the two years of the range are required. Neighbouring years may be in the list too, as
    // long as none appears twice.
    for (const char* zone : {"AUS Eastern Standard Time", "India Standard Time"}) {
        for (int nYear : {2025, 2026}) {
            EXPECT_TRUE(std::binary_search(asked.begin(), asked.end(), std::pair<std::string, int>(zone, nYear)))
                << zone << " " << nYear;
        }
    }
    // With --city given, the stored rows are not needed and must not be read.
    EXPECT_EQ(zones.nDefaultReads, 0);
}

TEST(CliCity, RefusesAZoneWhoseRulesCannotBeRead)
{
    TestZones zones;
    // A zone the catalog knows, whose record is damaged (month 13), from 2026 on.
    zones.fake.Add("Broken Place", WithDaylight(-60, -60, Weekly(13, 0, 5, 3), Weekly(3, 0, 5, 2)),
                   "(UTC+01:00) Broken");
    // Gives 2025 a readable record of its own, UTC+1 all year, so that the same zone works up to
    // its new year and fails after it.
    zones.fake.AddYear("Broken Place", 2025, NoDaylight(-60));
    const CliResult at = RunArgs({"--city", "B=Broken Place", "--at", "2026-07-01T12:00Z"}, 0, zones);
    EXPECT_EQ(at.status, 2);
    EXPECT_EQ(at.out, "");
    EXPECT_EQ(at.err, "tallimer-cli: cannot read the rules of time zone 'Broken Place'\n");
    // A range stops at its first instant without an offset, after the lines before it.
    const CliResult range = RunArgs(
        {"--city", "B=Broken Place", "--from", "2025-12-31T22:00Z", "--to", "2026-01-01T02:00Z", "--step", "3600"}, 0,
        zones);
    EXPECT_EQ(range.status, 2);
    // 22:00 UTC is 23:00 in the zone, still 2025. An hour later it is midnight there and the
    // damaged 2026 record is needed, so one line stands and the run then fails. Lines already
    // written are not taken back.
    EXPECT_EQ(range.out, "2025-12-31T22:00:00Z\t23:00\tWed\n");
    EXPECT_EQ(range.err, "tallimer-cli: cannot read the rules of time zone 'Broken Place'\n");
    // A stored row of that zone is its built-in city, as the panel shows it.
    zones.defaultRows[1] = {"Broken", "Broken Place"};
    // The damaged zone is in the second row, so New York appears there under its own name and not
    // as 'Broken'. Unlike a zone given with --city, a stored one does not make the run fail.
    EXPECT_EQ(RunArgs({"--at", "2026-07-01T12:00Z"}, 0, zones).out, "gmt  12:00  Wed\n"
                                                                    "Los Angeles\t  5:00\tWed\n"
                                                                    "New York\t  8:00\tWed\n"
                                                                    "London\t13:00\tWed\n"
                                                                    "Berlin\t14:00\tWed\n"
                                                                    "Tokyo\t21:00\tWed\n");
}

// The stored rows as many as they are: one row, or eight of which a zone without rules is left
// out (a row after the fifth has no built-in city to show instead).
TEST(CliCity, WithoutCityShowsEveryStoredRow)
{
    TestZones zones;
    zones.fake.AddYear("Broken Place", 2026, WithDaylight(-60, -60, Weekly(13, 0, 5, 3), Weekly(3, 0, 5, 2)));
    // Replaces the whole list, so the run must show one row and not fill up to the five built-in
    // ones.
    zones.defaultRows = {{"Home", "India Standard Time"}};
    EXPECT_EQ(RunArgs({"--at", "2026-07-01T12:00Z"}, 0, zones).out, "gmt  12:00  Wed\nHome\t17:30\tWed\n");
    zones.defaultRows = BuiltInCityChoices();
    // These become rows six to eight. The damaged one stands between two good ones, so the output
    // also shows that leaving it out does not stop or shift the row after it.
    zones.defaultRows.insert(zones.defaultRows.end(), {{"Sydney", "AUS Eastern Standard Time"},
                                                       {"Broken", "Broken Place"},
                                                       {"Delhi", "India Standard Time"}});
    EXPECT_EQ(RunArgs({"--at", "2026-07-01T12:00Z"}, 0, zones).out, "gmt  12:00  Wed\n"
                                                                    "Los Angeles\t  5:00\tWed\n"
                                                                    "New York\t  8:00\tWed\n"
                                                                    "London\t13:00\tWed\n"
                                                                    "Berlin\t14:00\tWed\n"
                                                                    "Tokyo\t21:00\tWed\n"
                                                                    "Sydney\t22:00\tWed\n"
                                                                    "Delhi\t17:30\tWed\n");
}

TEST(CliCity, WithoutCityShowsTheDefaultRows)
{
    TestZones zones;
    // The third row is London's; the others keep their built-in cities around the changed one.
    zones.defaultRows[2] = {"Home", "India Standard Time"};
    EXPECT_EQ(RunArgs({"--at", "2005-07-01T12:00Z"}, 0, zones).out, "gmt  12:00  Fri\n"
                                                                    "Los Angeles\t  5:00\tFri\n"
                                                                    "New York\t  8:00\tFri\n"
                                                                    "Home\t17:30\tFri\n"
                                                                    "Berlin\t14:00\tFri\n"
                                                                    "Tokyo\t21:00\tFri\n");
    EXPECT_EQ(RunArgs({"--from", "2005-07-01T12:00Z", "--to", "2005-07-01T12:00Z", "--step", "1"}, 0, zones).out,
              "2005-07-01T12:00:00Z\t  5:00\tFri\t  8:00\tFri\t17:30\tFri\t14:00\tFri\t21:00\tFri\n");
    // Two runs, two reads: a run asks for the stored rows once, for a single instant as for a
    // range.
    EXPECT_EQ(zones.nDefaultReads, 2);
    // Read only when shown.
    RunArgs({"--help"}, 0, zones);
    RunArgs({"--at", "2005-13-01T00:00Z"}, 0, zones);
    // Still two: neither the help text nor an instant that is refused needs the rows.
    EXPECT_EQ(zones.nDefaultReads, 2);
}

// The arguments of one run and the whole error text expected, with its final newline.
struct BadCase {
    std::vector<std::string_view> args;
    const char* err;
};

// The table also fixes which complaint wins. A value is checked as it is met, so '--step --1'
// complains of the value and not of the missing --from. --help beats other mistakes even where it
// stands as an option's value, as in '--at --help', and it is named before --version when both are
// given.
TEST(Cli, RejectsBadInputWithOneLineNamingIt)
{
    const std::string_view A = "2005-07-01T12:00Z";
    const std::string_view B = "2005-07-01T13:00Z";
    const BadCase CASES[] = {
        {{"--at", "2005-13-01T00:00Z"},
         "tallimer-cli: --at: bad instant '2005-13-01T00:00Z': the month must be 01 to 12\n"},
        {{"--at", "2005-07-01 12:00Z"},
         "tallimer-cli: --at: bad instant '2005-07-01 12:00Z': not of the form YYYY-MM-DDTHH:MM[:SS]Z\n"},
        {{"--at", "2005-07-01T12:00"},
         "tallimer-cli: --at: bad instant '2005-07-01T12:00': not of the form YYYY-MM-DDTHH:MM[:SS]Z\n"},
        {{"--at", "2005-02-29T12:00Z"},
         "tallimer-cli: --at: bad instant '2005-02-29T12:00Z': that month has no such day\n"},
        {{"--at", "2005-07-01T24:00Z"},
         "tallimer-cli: --at: bad instant '2005-07-01T24:00Z': the hour must be 00 to 23\n"},
        {{"--at", "2005-07-01T12:60Z"},
         "tallimer-cli: --at: bad instant '2005-07-01T12:60Z': the minute must be 00 to 59\n"},
        {{"--at", "2005-07-01T12:00:60Z"},
         "tallimer-cli: --at: bad instant '2005-07-01T12:00:60Z': the second must be 00 to 59\n"},
        {{"--from", "1969-12-31T23:59Z", "--to", B, "--step", "60"},
         "tallimer-cli: --from: bad instant '1969-12-31T23:59Z': the year must be 1970 to 9999\n"},
        {{"--at", "10000-01-01T00:00Z"},
         "tallimer-cli: --at: bad instant '10000-01-01T00:00Z': the year must be 1970 to 9999\n"},
        {{"--at"}, "tallimer-cli: --at needs a value\n"},
        // What follows an option is its value, whatever it begins with.
        {{"--from", "--to", B, "--step", "60"},
         "tallimer-cli: --from: bad instant '--to': not of the form YYYY-MM-DDTHH:MM[:SS]Z\n"},
        {{"--step", "--1"}, "tallimer-cli: --step: bad value '--1': a whole number of seconds, 1 to 1000000000000\n"},
        {{"--from", A, "--to", B, "--step", "0"},
         "tallimer-cli: --step: bad value '0': a whole number of seconds, 1 to 1000000000000\n"},
        {{"--from", A, "--to", B, "--step", "-60"},
         "tallimer-cli: --step: bad value '-60': a whole number of seconds, 1 to 1000000000000\n"},
        {{"--from", A, "--to", B, "--step", "1.5"},
         "tallimer-cli: --step: bad value '1.5': a whole number of seconds, 1 to 1000000000000\n"},
        {{"--from", B, "--to", A, "--step", "60"},
         "tallimer-cli: --to: '2005-07-01T12:00Z' is before --from '2005-07-01T13:00Z'\n"},
        {{"--from", A, "--step", "60"}, "tallimer-cli: --to is missing: a range needs --from, --to and --step\n"},
        {{"--from", A, "--to", B}, "tallimer-cli: --step is missing: a range needs --from, --to and --step\n"},
        {{"--at", A, "--to", B}, "tallimer-cli: --to cannot be used with --at\n"},
        {{"--at", A, "--at", B}, "tallimer-cli: --at is given twice\n"},
        {{"--utc"}, "tallimer-cli: unknown option '--utc'\n"},
        {{"2005-07-01T12:00Z"}, "tallimer-cli: unexpected argument '2005-07-01T12:00Z'\n"},
        // --help and --version stand alone, whatever the order.
        {{"--help", "extra"}, "tallimer-cli: --help cannot be used with other arguments\n"},
        {{"extra", "--help"}, "tallimer-cli: --help cannot be used with other arguments\n"},
        {{"--at", A, "--help"}, "tallimer-cli: --help cannot be used with other arguments\n"},
        {{"--at", "--help"}, "tallimer-cli: --help cannot be used with other arguments\n"},
        {{"--help", "--help"}, "tallimer-cli: --help cannot be used with other arguments\n"},
        {{"--version", "extra"}, "tallimer-cli: --version cannot be used with other arguments\n"},
        {{"--at", A, "--version"}, "tallimer-cli: --version cannot be used with other arguments\n"},
        {{"--version", "--help"}, "tallimer-cli: --help cannot be used with other arguments\n"},
        // What the user typed is shown escaped, so that the error stays one line.
        {{"--at", "2005-07-01T12:00Z\n"},
         "tallimer-cli: --at: bad instant '2005-07-01T12:00Z\\n': not of the form YYYY-MM-DDTHH:MM[:SS]Z\n"},
        {{"--\x1b[2J"}, "tallimer-cli: unknown option '--\\x1b[2J'\n"},
        {{"--city", "Sydney"}, "tallimer-cli: --city: bad value 'Sydney': not of the form NAME=ZONE\n"},
        {{"--city", "Sydney="}, "tallimer-cli: --city: bad value 'Sydney=': no zone after '='\n"},
        {{"--city", "=Mars Standard Time"}, "tallimer-cli: --city: unknown time zone 'Mars Standard Time'\n"},
        // Split at the last '='; the zone's name comes back escaped.
        {{"--city", "India=Standard=Mars"}, "tallimer-cli: --city: unknown time zone 'Mars'\n"},
        {{"--city", "Home=India Standard Time\n"},
         "tallimer-cli: --city: unknown time zone 'India Standard Time\\n'\n"},
        {{"--city"}, "tallimer-cli: --city needs a value\n"},
        {{"--city", "=India Standard Time", "--help"}, "tallimer-cli: --help cannot be used with other arguments\n"},
    };
    for (const BadCase& c : CASES) {
        SCOPED_TRACE(c.err);
        const CliResult result = RunArgs(c.args);
        EXPECT_EQ(result.status, 2);
        // Nothing may reach the output, so that a caller reading it never takes part of a refused
        // run for a result.
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, c.err);
    }
}

TEST(CliErrors, EchoAnArgumentOfAnyLengthInOneReadableLine)
{
    // 100,000 characters of zone: the line shows 64 of them and an ellipsis.
    const std::string city = "Home=" + std::string(100000, 'x');
    const CliResult result = RunArgs({"--city", city});
    EXPECT_EQ(result.status, 2);
    // The ellipsis comes after the 64 characters and inside the closing quote, and the rest of the
    // message follows uncut.
    EXPECT_EQ(result.err, "tallimer-cli: --city: unknown time zone '" + std::string(64, 'x') + "\u2026'\n");
    // 65 is the shortest length that is cut, one character over the limit.
    const std::string instant(65, '9');
    EXPECT_EQ(RunArgs({"--at", instant}).err, "tallimer-cli: --at: bad instant '" + std::string(64, '9') +
                                                  "\u2026': not of the form YYYY-MM-DDTHH:MM[:SS]Z\n");
}

TEST(Cli, PrintsItsUsageOnHelp)
{
    const CliResult help = RunArgs({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.starts_with(
        "Usage: tallimer-cli [--city NAME=ZONE]... [--json] [--at INSTANT | --from INSTANT --to INSTANT --step SECONDS]\n"
        "       tallimer-cli [--city NAME=ZONE]... --next-common [--at INSTANT]\n"))
        << help.out;
    // The newline and two spaces tie the match to the start of an entry in the option list; the
    // usage lines at the top name the same options and would satisfy a looser search.
    EXPECT_NE(help.out.find("\n  --json "), std::string::npos) << help.out;
    EXPECT_NE(help.out.find("\n  --next-common "), std::string::npos) << help.out;
    // Years before 1996 take the built-in rules too: the text must not pass them for history.
    EXPECT_NE(help.out.find("only from 1996\n(Los Angeles and New York from 1987)"), std::string::npos) << help.out;
    EXPECT_NE(help.out.find("\n  --version "), std::string::npos) << help.out;
    EXPECT_NE(help.out.find("\n  --city NAME=ZONE "), std::string::npos) << help.out;
    EXPECT_EQ(help.err, "");
}

TEST(Cli, StopsAtTheFirstWriteThatFails)
{
    // A day of seconds, some 80 chunks: a run that misses the failure writes them all.
    const std::vector<std::string_view> DAY = {"--from", "2005-07-01T00:00Z", "--to", "2005-07-01T23:59:59Z", "--step",
                                               "1"};
    // One command line and the number of its writes that go through. Zero fails the very first
    // write; three fails a long range after some of its output is already out.
    struct FailCase {
        std::vector<std::string_view> args;
        int nAccepted;  // writes that succeed before the one that fails
    };
    const FailCase CASES[] = {
        {DAY, 0},
        {DAY, 3},
        {{"--at", "2005-07-01T12:00Z"}, 0},
        {{"--city", "=India Standard Time", "--at", "2005-07-01T12:00Z"}, 0},
        {{}, 0},
        {{"--help"}, 0},
    };
    for (const FailCase& c : CASES) {
        SCOPED_TRACE(testing::Message() << c.args.size() << " arguments, " << c.nAccepted << " writes accepted");
        int nWrites = 0;
        std::string err;
        TestZones zones;
        // The output callback counts every call, the refused one included, and returns false once
        // the count passes nAccepted. The error callback keeps working, so the message can still
        // be collected.
        const int status = RunCli(
            c.args, 0, zones.zones, [&](std::string_view) { return ++nWrites <= c.nAccepted; },
            [&err](std::string_view text) {
                err += text;
                return true;
            });
        EXPECT_EQ(status, 1);
        // With three writes accepted the fourth fails and the count must be exactly four: a fifth
        // would mean that the run went on after the failure.
        EXPECT_EQ(nWrites, c.nAccepted + 1);
        EXPECT_EQ(err, "tallimer-cli: cannot write the output\n");
    }
}

// These constants are built from one another, and objects in one file are initialised from top to
// bottom, so each must stay below those it uses.
const std::string kA63(63, 'a');
const std::string kA64(64, 'a');
// Counted by code point this has 66: the 63, the e, its combining accent and the x. A cut after 64
// would part the e from its accent, so the whole letter is dropped and 63 characters are shown
// before the ellipsis.
const std::string kA63AcuteE = kA63 + "e\xCC\x81x";  // the 64th a letter with its accent
// The control character is the 65th, so it falls away with the cut and no escape for it appears.
const std::string kA64Escape = kA64 + "\x1b";
const std::string kBytes65(65, '\xff');  // not UTF-8: a character each
// The limit counts characters of the argument and not of the escaped text: 64 bad bytes are all
// shown, as 256 characters.
const std::string kEscaped64 = [] {
    std::string text;
    for (int i = 0; i < 64; ++i) {
        text += "\\xff";
    }
    return text;
}();

TEST(QuoteArgument, EscapesWhatATerminalWouldNotShowAsItIs)
{
    struct QuoteCase {
        std::string_view text;
        std::string quoted;
    };
    const QuoteCase CASES[] = {
        {"2005-07-01T12:00Z", "'2005-07-01T12:00Z'"},
        {"", "''"},
        {"a\nb\tc\rd", "'a\\nb\\tc\\rd'"},
        {"\x1b[31m\x01\x7f", "'\\x1b[31m\\x01\\x7f'"},
        // A backslash of its own is doubled, so that it cannot pass for an escape.
        {"a\\nb", "'a\\\\nb'"},
        // Valid UTF-8 stays, up to four bytes.
        {"K\xc3\xb6ln \xef\xbc\x92\xe2\x88\x92 \xf0\x9f\x95\x90",
         "'K\xc3\xb6ln \xef\xbc\x92\xe2\x88\x92 \xf0\x9f\x95\x90'"},
        {"\xc2\xa0", "'\xc2\xa0'"},
        // C1 controls (U+0085 next line, U+009B the one-byte escape sequence) are UTF-8 but not shown.
        {"\xc2\x85\xc2\x9b", "'\\u0085\\u009b'"},
        // Bytes that are not UTF-8, each escaped: Latin-1, a cut-off sequence, a lone continuation,
        // an overlong '/', a surrogate, a code point past U+10FFFF, a lead byte that never starts one.
        {"caf\xe9", "'caf\\xe9'"},
        {"\xe2\x88", "'\\xe2\\x88'"},
        {"\x80x", "'\\x80x'"},
        {"\xc0\xaf", "'\\xc0\\xaf'"},
        {"\xed\xa0\x80", "'\\xed\\xa0\\x80'"},
        {"\xf4\x90\x80\x80", "'\\xf4\\x90\\x80\\x80'"},
        {"\xff", "'\\xff'"},
        // 64 characters are shown whole; more are cut between clusters, with an ellipsis.
        {kA64, "'" + kA64 + "'"},
        {kA63AcuteE, "'" + kA63 + "\u2026'"},
        {kA64Escape, "'" + kA64 + "\u2026'"},
        {kBytes65, "'" + kEscaped64 + "\u2026'"},
    };
    for (const QuoteCase& c : CASES) {
        EXPECT_EQ(QuoteArgument(c.text), c.quoted);
    }
}

// Results are seconds since the start of 1970 in UTC, so 0 is a proper answer for the first
// instant and not a sign of failure.
TEST(ParseInstant, ReadsTheFirstAndLastInstantsItTakes)
{
    std::string why;
    EXPECT_EQ(ParseInstant("1970-01-01T00:00Z", &why), 0);
    // Utc reads only as far as the minute, so the eight seconds are added by hand. 2004 is a leap
    // year, which makes 29 February valid.
    EXPECT_EQ(ParseInstant("2004-02-29T06:07:08Z", &why), Utc("2004-02-29 06:07") + 8);
    // The last second of 9999 needs more than 32 bits.
    EXPECT_EQ(ParseInstant("9999-12-31T23:59:59Z", &why), 253402300799LL);
}

}  // namespace
