#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "CitiesTestSupport.h"
#include "CliCapture.h"
#include "CliJson.h"
#include "CliRun.h"
#include "Territory.h"
#include "UtcText.h"

namespace {

TEST(CliJson, EscapesWhatJsonCannotHoldAndKeepsAnyScript)
{
    struct Case {
        std::string_view text;
        std::string_view want;
    } cases[] = {
        {"Tokyo", "\"Tokyo\""},
        {"", "\"\""},
        {"say \"hi\"", "\"say \\\"hi\\\"\""},
        {"a\\b", "\"a\\\\b\""},
        {"\n\r\t\b\f", "\"\\n\\r\\t\\b\\f\""},
        {std::string_view("\x00\x01\x1f", 3), "\"\\u0000\\u0001\\u001f\""},
        {"\x7f", "\"\\u007f\""},
        {"\xc2\x85", "\"\\u0085\""},                         // NEL, a C1 control
        {"\xe2\x80\xa8\xe2\x80\xa9", "\"\\u2028\\u2029\""},  // line and paragraph separators
        {"Zürich 東京 Київ القاهرة", "\"Zürich 東京 Київ القاهرة\""},
        {"\xf0\x9f\x8c\x8d", "\"\xf0\x9f\x8c\x8d\""},  // beyond the BMP, as it is
        {"/", "\"/\""},
        // Bytes that are not UTF-8 become U+FFFD, one for each.
        {"a\xff"
         "b",
         "\"a\xef\xbf\xbd"
         "b\""},
        {"\x80", "\"\xef\xbf\xbd\""},                                                  // a lone continuation byte
        {"\xc0\x80", "\"\xef\xbf\xbd\xef\xbf\xbd\""},                                  // an overlong NUL
        {"\xed\xa0\x80", "\"\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\""},                  // a surrogate
        {"\xe2\x82", "\"\xef\xbf\xbd\xef\xbf\xbd\""},                                  // cut short at the end
        {"\xf4\x90\x80\x80", "\"\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\""},  // beyond U+10FFFF
    };
    for (const Case& c : cases) {
        std::string out;
        AppendJsonString(out, c.text);
        EXPECT_EQ(out, c.want);
    }
}

// Windows' India zone, the machine's clock an hour east of UTC.
struct JsonZones {
    JsonZones()
    {
        fake.Add("India Standard Time", NoDaylight(-330), "(UTC+05:30) Chennai, Kolkata, Mumbai, New Delhi");
        // A zone the catalog knows, whose record is damaged (month 13).
        fake.Add("Broken Place", WithDaylight(-60, -60, Weekly(13, 0, 5, 3), Weekly(3, 0, 5, 2)), "(UTC+01:00) Broken");
    }

    FakeZones fake;
    CliZones zones{fake,
                   fake,
                   [] { return BuiltInCityChoices(); },
                   WindowsZoneTerritory,
                   [](time_t) { return std::optional<long long>(3600); },
                   [] {
                       return WorkingHours{8 * 60, 20 * 60};
                   }};
};

CliResult RunJson(const std::vector<std::string_view>& args)
{
    JsonZones zones;
    return RunCliCaptured(args, 0, zones.zones);
}

TEST(CliJson, OneObjectForAnInstant)
{
    const CliResult r = RunJson({"--json", "--city", "Mum\"bai=India Standard Time", "--at", "2026-03-27T12:00:30Z"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, "{\"instant\":\"2026-03-27T12:00:30Z\",\"local_offset_minutes\":60,\"rows\":["
                     "{\"name\":\"Mum\\\"bai\",\"zone\":\"India Standard Time\",\"time\":\"17:30\",\"weekday\":\"Fri\","
                     "\"date\":\"2026-03-27\",\"utc_offset_minutes\":330,\"from_local_minutes\":270,\"band\":\"work\","
                     "\"territory\":\"IN\",\"next_change\":null}]}\n");
}

TEST(CliJson, TheBuiltInRowsWithTheirChangesAndOneLineAnInstant)
{
    const CliResult r =
        RunJson({"--json", "--from", "2026-03-07T09:00Z", "--to", "2026-03-08T09:00Z", "--step", "43200"});
    EXPECT_EQ(r.status, 0);
    // Los Angeles on the Saturday before its spring change, at 1:00; Tokyo with no change at all.
    EXPECT_EQ(r.out.substr(0, r.out.find("},{")),
              "{\"instant\":\"2026-03-07T09:00:00Z\",\"local_offset_minutes\":60,\"rows\":["
              "{\"name\":\"Los Angeles\",\"zone\":null,\"time\":\"01:00\",\"weekday\":\"Sat\",\"date\":\"2026-03-07\","
              "\"utc_offset_minutes\":-480,\"from_local_minutes\":-540,\"band\":\"night\",\"territory\":\"US\","
              "\"next_change\":{\"at\":\"2026-03-08T10:00:00Z\",\"offset_after_minutes\":-420}");
    EXPECT_NE(
        r.out.find("{\"name\":\"Tokyo\",\"zone\":null,\"time\":\"18:00\",\"weekday\":\"Sat\",\"date\":\"2026-03-07\","
                   "\"utc_offset_minutes\":540,\"from_local_minutes\":480,\"band\":\"weekend\",\"territory\":\"JP\","
                   "\"next_change\":null}"),
        std::string::npos);
    ASSERT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 3);
    // The last line is after the change, which the next is now months away.
    const std::string last = r.out.substr(r.out.rfind('\n', r.out.size() - 2) + 1);
    EXPECT_EQ(last.substr(0, last.find("},{")),
              "{\"instant\":\"2026-03-08T09:00:00Z\",\"local_offset_minutes\":60,\"rows\":["
              "{\"name\":\"Los Angeles\",\"zone\":null,\"time\":\"01:00\",\"weekday\":\"Sun\",\"date\":\"2026-03-08\","
              "\"utc_offset_minutes\":-480,\"from_local_minutes\":-540,\"band\":\"night\",\"territory\":\"US\","
              "\"next_change\":{\"at\":\"2026-03-08T10:00:00Z\",\"offset_after_minutes\":-420}");
}

TEST(CliJson, NextChangeOnlyWithinTheYearsTheCliTakes)
{
    // Los Angeles' built-in row late in 9999: its autumn change, then none, for the spring change
    // after it falls in 10000, which no instant of the cli can name.
    struct Case {
        std::string_view at;
        std::string_view want;
    } cases[] = {
        {"9999-11-01T12:00Z", "\"next_change\":{\"at\":\"9999-11-07T09:00:00Z\",\"offset_after_minutes\":-480}"},
        {"9999-12-31T23:59:59Z", "\"next_change\":null"},
        {"9999-11-20T12:00Z", "\"next_change\":null"},
    };
    for (const Case& c : cases) {
        const CliResult r = RunJson({"--json", "--at", c.at});
        EXPECT_EQ(r.status, 0);
        const std::string first = r.out.substr(0, r.out.find("},{"));
        EXPECT_EQ(first.substr(first.find("\"next_change\"")), c.want) << c.at;
    }
}

TEST(CliJson, NextCommonPrintsTheInstantOrSaysThereIsNone)
{
    // Working hours 8:00-20:00: Kolkata's are 2:30-14:30 UTC, on Friday too.
    CliResult r = RunJson({"--next-common", "--city", "=India Standard Time", "--at", "2026-01-09T12:00Z"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "2026-01-10T02:30:00Z\n");  // India works on Saturdays
    EXPECT_EQ(r.err, "");
    // The built-in five: Los Angeles and Tokyo never meet within the hours.
    r = RunJson({"--next-common", "--at", "2026-01-09T12:00Z"});
    EXPECT_EQ(r.status, CLI_EXIT_NO_COMMON_HOUR);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "tallimer-cli: no common working hour in the 14 days after 2026-01-09T12:00:00Z\n");
    // India's next start, on 1 January 10000, is past the last instant the cli takes.
    r = RunJson({"--next-common", "--city", "=India Standard Time", "--at", "9999-12-31T12:00Z"});
    EXPECT_EQ(r.status, CLI_EXIT_NO_COMMON_HOUR);
    EXPECT_EQ(r.err, "tallimer-cli: no common working hour in the 14 days after 9999-12-31T12:00:00Z\n");
    r = RunJson({"--next-common", "--city", "=India Standard Time", "--at", "9999-12-29T12:00Z"});
    EXPECT_EQ(r.out, "9999-12-30T02:30:00Z\n");
}

TEST(CliJson, RefusesAGivenZoneWhoseRulesCannotBeRead)
{
    for (const std::string_view option : {"--json", "--next-common"}) {
        const CliResult r = RunJson({option, "--city", "B=Broken Place", "--at", "2026-07-01T12:00Z"});
        EXPECT_EQ(r.status, CLI_EXIT_UNREADABLE_ZONE) << option;
        EXPECT_EQ(r.out, "") << option;
        EXPECT_EQ(r.err, "tallimer-cli: cannot read the rules of time zone 'Broken Place'\n") << option;
    }
}

TEST(CliJson, RefusesWhatCannotGoTogether)
{
    struct Case {
        std::vector<std::string_view> args;
        std::string_view err;
    } cases[] = {
        {{"--json", "--json"}, "tallimer-cli: --json is given twice\n"},
        {{"--next-common", "--next-common"}, "tallimer-cli: --next-common is given twice\n"},
        {{"--next-common", "--json"}, "tallimer-cli: --json cannot be used with --next-common\n"},
        {{"--next-common", "--from", "2026-01-01T00:00Z", "--to", "2026-01-02T00:00Z", "--step", "60"},
         "tallimer-cli: --from cannot be used with --next-common\n"},
        {{"--json", "--help"}, "tallimer-cli: --help cannot be used with other arguments\n"},
    };
    for (const Case& c : cases) {
        const CliResult r = RunJson(c.args);
        EXPECT_EQ(r.status, CLI_EXIT_USAGE);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, c.err);
    }
}

}  // namespace
