#include <gtest/gtest.h>

#include <date/tz.h>

#include <chrono>
#include <cstdio>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "expected_cities.h"
#include "CliRun.h"
#include "TzdbZoneDatabase.h"

// The native tallimer-cli --city against the system's tz database: every reading comes from
// date::zoned_time and is written out here as a row shows it, independently of the cli's own
// conversion through ZoneRules.
namespace {

// Qualified throughout: under C++20 date's names clash with std::chrono's.
using Seconds = std::chrono::seconds;

const char* const ZONES[] = {"Asia/Kolkata",    "Australia/Sydney", "Asia/Kathmandu",    "America/Santiago",
                             "Pacific/Chatham", "Pacific/Auckland", "America/Sao_Paulo", "Australia/Lord_Howe",
                             "Europe/London",   "America/New_York"};

const date::sys_seconds FIRST{date::sys_days{date::year{1996} / 1 / 1}};
const date::sys_seconds END{date::sys_days{date::year{2038} / 1 / 1}};

std::string IsoText(date::sys_seconds t) { return date::format("%Y-%m-%dT%H:%M:%SZ", t); }

// The zone's time and weekday at t as a row shows them: '  9:05' or '14:05', then 'Mon'.
std::string RowTexts(const date::time_zone* zone, date::sys_seconds t)
{
    const date::local_seconds local = date::zoned_time<Seconds>{zone, t}.get_local_time();
    const date::local_days day = date::floor<date::days>(local);
    const date::hh_mm_ss<Seconds> time{local - day};
    const auto& WEEKDAYS = expected::kDays;
    const auto nHour = static_cast<int>(time.hours().count());
    char text[32];
    std::snprintf(text, sizeof text, "\t%s%d:%02d\t%s", nHour < 10 ? "  " : "", nHour,
                  static_cast<int>(time.minutes().count()), WEEKDAYS[date::weekday{day}.c_encoding()]);
    return text;
}

// The cli's range over the given zones, one --city each, and the same lines from the database.
struct RangeCheck {
    std::vector<const char*> zones;
    date::sys_seconds from;
    date::sys_seconds to;
    Seconds step;

    std::string Cli() const
    {
        std::vector<std::string> args;
        for (const char* zone : zones) {
            args.insert(args.end(), {"--city", std::string("=") + zone});
        }
        args.insert(args.end(), {"--from", IsoText(from), "--to", IsoText(to), "--step", std::to_string(step.count())});
        TzdbZoneDatabase database;
        CliZones cliZones{database, database, [] { return BuiltInCityChoices(); }};
        std::string out;
        std::string err;
        const int status = RunCli(
            std::vector<std::string_view>(args.begin(), args.end()), 0, cliZones,
            [&out](std::string_view text) {
                out += text;
                return true;
            },
            [&err](std::string_view text) {
                err += text;
                return true;
            });
        return status == 0 ? out : "status " + std::to_string(status) + ": " + err;
    }

    std::string Database() const
    {
        std::string lines;
        for (date::sys_seconds t = from; t <= to; t += step) {
            lines += IsoText(t);
            for (const char* zone : zones) {
                lines += RowTexts(date::locate_zone(zone), t);
            }
            lines += '\n';
        }
        return lines;
    }
};

// The first line where two texts differ, with the database's line.
std::string FirstDifference(const std::string& cli, const std::string& database)
{
    std::istringstream cliLines(cli);
    std::istringstream databaseLines(database);
    std::string a;
    std::string b;
    while (std::getline(databaseLines, b)) {
        if (!std::getline(cliLines, a) || a != b) {
            return "cli      " + a + "\ndatabase " + b;
        }
    }
    return std::getline(cliLines, a) ? "cli has more: " + a : "";
}

TEST(CliTzdb, AgreesWithTheDatabaseAroundEveryChange)
{
    int nChanges = 0;
    int nFaults = 0;
    for (const char* name : ZONES) {
        const date::time_zone* zone = date::locate_zone(name);
        for (date::sys_info info = zone->get_info(FIRST); info.end < END; info = zone->get_info(info.end)) {
            const RangeCheck check{
                {name}, info.end - std::chrono::minutes{1}, info.end + std::chrono::minutes{1}, Seconds{60}};
            const std::string cli = check.Cli();
            const std::string database = check.Database();
            ++nChanges;
            if (cli != database && ++nFaults <= 10) {
                ADD_FAILURE() << name << " around " << IsoText(info.end) << ":\n" << FirstDifference(cli, database);
            }
        }
    }
    // Sydney alone changes twice a year; Kolkata never after 1945.
    EXPECT_GT(nChanges, 500);
}

TEST(CliTzdb, AgreesWithTheDatabaseOnEveryDayOfTheYears)
{
    // A second short of a day: the instants drift through the hours, one day at a time. Five cities,
    // the most one run takes, read across all the years at once.
    for (const std::vector<const char*>& zones :
         {std::vector<const char*>(ZONES, ZONES + 5), std::vector<const char*>(ZONES + 5, ZONES + 10)}) {
        const RangeCheck check{zones, FIRST, END - Seconds{1}, Seconds{86399}};
        const std::string database = check.Database();
        EXPECT_EQ(FirstDifference(check.Cli(), database), "") << zones[0] << " and the four after it";
        EXPECT_GT(database.size(), 15000u * 60);
    }
}

}  // namespace
