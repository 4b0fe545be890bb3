#include <benchmark/benchmark.h>

#include <chrono>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "CityChoice.h"
#include "CityTable.h"
#include "CityTexts.h"
#include "CliInstant.h"
#include "CliRun.h"
#include "PanelModel.h"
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

// The panel's once-a-minute update as its model gives it, for the number of rows in the argument
// (five and twelve): the UTC line, the title, and each row's time and weekday, every row a zone
// of the tz database. The minutes go round one year.
void BM_PanelModelView(benchmark::State& state)
{
    const char* zoneKeys[] = {"Asia/Kolkata",   "Australia/Sydney", "Asia/Kathmandu", "America/Santiago",
                              "Pacific/Chatham", "Europe/Kyiv",     "America/Denver", "Asia/Tehran",
                              "Pacific/Auckland", "Pacific/Honolulu", "Africa/Cairo",  "Europe/London"};
    CityChoices rows;
    for (int i = 0; i < state.range(0); ++i) {
        const char* key = zoneKeys[static_cast<size_t>(i) % std::size(zoneKeys)];
        rows.push_back(CityChoice{key, key});
    }
    TzdbZoneDatabase zones;
    PanelModel model(zones, zones);
    model.SetRows(rows);
    const TwentyFourHourFormat format;
    const PanelTexts texts{format, &FormatTitleTime, ShiftWords{"day", "days"}};
    const std::chrono::sys_seconds yearStart{std::chrono::seconds{1735689600}};  // 2025-01-01 00:00 UTC
    std::chrono::sys_seconds now = yearStart + std::chrono::days{181};
    for (auto _ : state) {
        benchmark::DoNotOptimize(model.KeepReadableRows(now));
        PanelView view = model.View(now, texts);
        benchmark::DoNotOptimize(view);
        now += std::chrono::minutes{1};
        if (now >= yearStart + std::chrono::days{365}) {
            now = yearStart;
        }
    }
}
BENCHMARK(BM_PanelModelView)->Arg(5)->Arg(12);

}  // namespace
