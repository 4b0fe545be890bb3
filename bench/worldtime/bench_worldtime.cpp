#include <benchmark/benchmark.h>

#include <string_view>

#include "CityChoice.h"
#include "CityTable.h"
#include "CityTexts.h"
#include "CliInstant.h"
#include "CliRun.h"
#include "WallClock.h"

namespace {

// The built-in rows never ask a zone database.
class NoZones : public ZoneRulesSource {
public:
    std::optional<ZoneRules> RulesForYear(const std::string&, int) override { return std::nullopt; }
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
    for (auto _ : state) {
        WriteRange(from, to, 60, rows, zones, [&bytes](std::string_view chunk) {
            bytes += chunk.size();
            return true;
        });
        benchmark::DoNotOptimize(bytes);
    }
    state.SetItemsProcessed(state.iterations() * 525600);
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
}
BENCHMARK(BM_CliRangeYearOfMinutes)->Unit(benchmark::kMillisecond);

// What the panel does once a minute: the year's transitions, the UTC line and five rows.
void BM_PanelFullUpdate(benchmark::State& state)
{
    time_t now = 1120219200;  // 2005-07-01 12:00 UTC
    for (auto _ : state) {
        const CTime tUtcWall = GetUtcWallTime(now);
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

}  // namespace
