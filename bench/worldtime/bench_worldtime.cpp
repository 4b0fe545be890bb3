#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "CityChoice.h"
#include "CityTable.h"
#include "CityTexts.h"
#include "CliInstant.h"
#include "CliRun.h"
#include "TzdbZoneDatabase.h"
#include "WallClock.h"

namespace {

// The built-in rows never ask a zone database.
class NoZones : public ZoneOffsetSource {
public:
    std::optional<ZonePeriod> PeriodAt(const std::string&, std::chrono::sys_seconds) override { return std::nullopt; }
};

// The cli's year of minutes, 525 600 lines, into a sink that only counts the bytes.
void BM_CliRangeYearOfMinutes(benchmark::State& state)
{
    std::string why;
    const time_t from = *ParseInstant("2005-01-01T00:00Z", &why);
    const time_t to = *ParseInstant("2005-12-31T23:59Z", &why);
    const CityChoices rows = BuiltInCityChoices();
    NoZones zones;
    size_t bytes = 0;
    std::string unreadable;
    for (auto _ : state) {
        WriteRange(
            from, to, 60, rows, zones,
            [&bytes](std::string_view chunk) {
                bytes += chunk.size();
                return true;
            },
            &unreadable);
        benchmark::DoNotOptimize(bytes);
    }
    state.SetItemsProcessed(state.iterations() * 525600);
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
}
BENCHMARK(BM_CliRangeYearOfMinutes)->Unit(benchmark::kMillisecond);

// The same year with five --city zones of the tz database, as the native cli runs it: each zone's
// periods read once.
void BM_CliRangeYearOfMinutesChosenZones(benchmark::State& state)
{
    TzdbZoneDatabase database;
    CliZones zones{database, database, [] { return BuiltInCityChoices(); }};
    const std::vector<std::string_view> args = {"--city", "=Asia/Kolkata",     "--city", "=Australia/Sydney",
                                                "--city", "=Asia/Kathmandu",   "--city", "=America/Santiago",
                                                "--city", "=Pacific/Chatham",  "--from", "2025-01-01T00:00Z",
                                                "--to",   "2025-12-31T23:59Z", "--step", "60"};
    size_t bytes = 0;
    const TextSink count = [&bytes](std::string_view text) {
        bytes += text.size();
        return true;
    };
    for (auto _ : state) {
        if (RunCli(args, 0, zones, count, count) != CLI_EXIT_OK) {
            state.SkipWithError("the cli refused the run");
            return;
        }
        benchmark::DoNotOptimize(bytes);
    }
    state.SetItemsProcessed(state.iterations() * 525600);
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
}
BENCHMARK(BM_CliRangeYearOfMinutesChosenZones)->Unit(benchmark::kMillisecond);

// What the panel does once a minute: the year's transitions, the UTC line and five rows.
void BM_PanelFullUpdate(benchmark::State& state)
{
    time_t now = 1120219200;  // 2005-07-01 12:00 UTC
    for (auto _ : state) {
        const WallTime tUtcWall = GetUtcWallTime(now);
        const YearTransitions transitions = FindYearTransitions(ReadWallClock(tUtcWall).nYear);
        CString line = FormatUtcLine(tUtcWall);
        benchmark::DoNotOptimize(line);
        for (const CityRow& row : CITY_TABLE) {
            CityRowTexts texts = FormatCityRow(row, tUtcWall, transitions);
            benchmark::DoNotOptimize(texts);
        }
        now += 60;
    }
}
BENCHMARK(BM_PanelFullUpdate);

// The same with five zones of the user's choice, each row asking the tz database for its offset at
// the minute, as the panel asks its zone database. The minutes go round one year.
void BM_PanelFullUpdateChosenZones(benchmark::State& state)
{
    CityChoices choices = {{{"Kolkata", "Asia/Kolkata"},
                            {"Sydney", "Australia/Sydney"},
                            {"Kathmandu", "Asia/Kathmandu"},
                            {"Santiago", "America/Santiago"},
                            {"Chatham", "Pacific/Chatham"}}};
    TzdbZoneDatabase zones;
    for (const CityChoice& choice : choices) {
        if (!zones.OffsetAt(choice.strZoneKey, std::chrono::sys_seconds{})) {
            state.SkipWithError("no such zone in the tz database");
            return;
        }
    }
    const time_t yearStart = 1735689600;  // 2025-01-01 00:00 UTC
    const time_t yearEnd = 1767225600;    // 2026-01-01 00:00 UTC
    time_t now = 1751371200;              // 2025-07-01 12:00 UTC
    for (auto _ : state) {
        const WallTime tUtcWall = GetUtcWallTime(now);
        const YearTransitions transitions = FindYearTransitions(ReadWallClock(tUtcWall).nYear);
        CString line = FormatUtcLine(tUtcWall);
        benchmark::DoNotOptimize(line);
        // As the panel does: a zone it cannot read makes its row the built-in city.
        benchmark::DoNotOptimize(KeepReadableCities(choices, tUtcWall, zones));
        for (int i = 0; i < CITY_COUNT; ++i) {
            CityRowTexts texts = FormatCityChoiceRow(choices[static_cast<size_t>(i)], i, tUtcWall, transitions, zones);
            benchmark::DoNotOptimize(texts);
        }
        now += 60;
        if (now >= yearEnd) {
            now = yearStart;
        }
    }
}
BENCHMARK(BM_PanelFullUpdateChosenZones);

// The zone database itself: the period in force at an instant, and the one after it (what a
// tooltip's next change and a range's new period ask), for the same five zones, at instants that
// go round 2025 and, where the compiled files list no more changes, 2040.
void ZonePeriods(benchmark::State& state, bool next)
{
    const std::string zones[] = {"Asia/Kolkata", "Australia/Sydney", "Asia/Kathmandu", "America/Santiago",
                                 "Pacific/Chatham"};
    TzdbZoneDatabase database;
    const long long yearStart = state.range(0);
    const long long yearLength = 365LL * 86400;
    long long t = 0;
    for (auto _ : state) {
        for (const std::string& zone : zones) {
            const std::optional<ZonePeriod> period =
                database.PeriodAt(zone, std::chrono::sys_seconds{std::chrono::seconds{yearStart + t}});
            if (!period) {
                state.SkipWithError("no such zone in the tz database");
                return;
            }
            if (next) {
                benchmark::DoNotOptimize(NextPeriod(database, zone, *period));
            } else {
                benchmark::DoNotOptimize(period);
            }
        }
        t = (t + 7 * 3600 + 60) % yearLength;
    }
    state.SetItemsProcessed(state.iterations() * 5);
}
void BM_ZonePeriodAt(benchmark::State& state) { ZonePeriods(state, false); }
void BM_ZoneNextPeriod(benchmark::State& state) { ZonePeriods(state, true); }
BENCHMARK(BM_ZonePeriodAt)->Arg(1735689600)->Arg(2208988800);  // 2025, 2040
BENCHMARK(BM_ZoneNextPeriod)->Arg(1735689600)->Arg(2208988800);

}  // namespace
