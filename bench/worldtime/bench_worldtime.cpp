#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ChangeNotice.h"
#include "CityChoice.h"
#include "CityTable.h"
#include "CityTexts.h"
#include "CliInstant.h"
#include "CliRun.h"
#include "PanelModel.h"
#include "RowFacts.h"
#include "Territory.h"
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

// The cli run with these arguments, over and over, into a sink that only counts the bytes; each
// run writes `instants` lines.
void RunCliCounting(benchmark::State& state, const std::vector<std::string_view>& args, CliZones& zones,
                    int64_t instants)
{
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
    state.SetItemsProcessed(state.iterations() * instants);
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
}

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
    RunCliCounting(state, args, zones, 525600);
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

// The five zones of the benchmarks below: half and quarter hours, both hemispheres' changes.
CityChoices BenchChoices()
{
    return {{{"Kolkata", "Asia/Kolkata"},
             {"Sydney", "Australia/Sydney"},
             {"Kathmandu", "Asia/Kathmandu"},
             {"Santiago", "America/Santiago"},
             {"Chatham", "Pacific/Chatham"}}};
}

const time_t YEAR_START = 1735689600;  // 2025-01-01 00:00 UTC
const time_t YEAR_END = 1767225600;    // 2026-01-01 00:00 UTC

// What is added to the minute update for working hours and clock changes, as a panel model keeps
// it: each row's weekend days, found when the row is set, and its next change, kept while ahead.
// Each minute a row's band comes from the wall time it shows, and its marker from the kept change.
struct BandsAndMarkers {
    explicit BandsAndMarkers(const CityChoices& choices)
    {
        for (int i = 0; i < CITY_COUNT; ++i) {
            weekends[static_cast<size_t>(i)] =
                WeekendOf(RowTerritory(choices[static_cast<size_t>(i)], i, TzdbZoneTerritory));
        }
    }

    void Update(const CityChoice& choice, int nRow, WallTime tWall, time_t now, ZoneOffsetSource& zones)
    {
        const auto row = static_cast<size_t>(nRow);
        const DayBand band = DayBandAt(tWall, weekends[row], DEFAULT_WORKING_HOURS);
        const bool bMarker = IsChangeMarkerOn(now, memos[row].NextChange(choice, nRow, now, zones));
        nOn += (band == DayBand::kWork) + bMarker;
    }

    std::array<WeekendDays, CITY_COUNT> weekends{};
    std::array<RowChangeMemo, CITY_COUNT> memos;
    int nOn = 0;
};

// The panel's minute update with five zones of the user's choice, without bands and markers
// (bands:0) and with them (bands:1), each row asking the tz database for its offset at the minute,
// as the panel asks its zone database. The minutes go round one year.
void BM_PanelFullUpdateChosenZones(benchmark::State& state)
{
    CityChoices choices = BenchChoices();
    TzdbZoneDatabase zones;
    for (const CityChoice& choice : choices) {
        if (!zones.OffsetAt(choice.strZoneKey, std::chrono::sys_seconds{})) {
            state.SkipWithError("no such zone in the tz database");
            return;
        }
    }
    const bool bBands = state.range(0) != 0;
    BandsAndMarkers extra(choices);
    time_t now = 1751371200;  // 2025-07-01 12:00 UTC
    for (auto _ : state) {
        const WallTime tUtcWall = GetUtcWallTime(now);
        const YearTransitions transitions = FindYearTransitions(ReadWallClock(tUtcWall).nYear);
        CString line = FormatUtcLine(tUtcWall);
        benchmark::DoNotOptimize(line);
        // As the panel does: a zone it cannot read makes its row the built-in city.
        benchmark::DoNotOptimize(KeepReadableCities(choices, tUtcWall, zones));
        for (int i = 0; i < CITY_COUNT; ++i) {
            const CityChoice& choice = choices[static_cast<size_t>(i)];
            const WallTime tWall = CityChoiceWallTime(choice, i, tUtcWall, transitions, zones);
            CityRowTexts texts{FormatRowTime(tWall), FormatCityDay(tWall)};
            benchmark::DoNotOptimize(texts);
            if (bBands) {
                extra.Update(choice, i, tWall, now, zones);
            }
        }
        benchmark::DoNotOptimize(extra.nOn);
        now += 60;
        if (now >= YEAR_END) {
            now = YEAR_START;
        }
    }
}
BENCHMARK(BM_PanelFullUpdateChosenZones)->ArgName("bands")->Arg(0)->Arg(1);

// The band and marker computation alone for the five rows, once a minute round the year.
void BM_BandsAndMarkersFiveRows(benchmark::State& state)
{
    const CityChoices choices = BenchChoices();
    TzdbZoneDatabase zones;
    BandsAndMarkers extra(choices);
    std::array<std::chrono::seconds, CITY_COUNT> offsets{};
    for (size_t i = 0; i < choices.size(); ++i) {
        offsets[i] = zones.OffsetAt(choices[i].strZoneKey, std::chrono::sys_seconds{std::chrono::seconds{YEAR_START}})
                         .value_or(std::chrono::seconds{});
    }
    time_t now = 1751371200;
    for (auto _ : state) {
        for (int i = 0; i < CITY_COUNT; ++i) {
            const WallTime tWall =
                WallTimeAt(std::chrono::sys_seconds{std::chrono::seconds{now}}, offsets[static_cast<size_t>(i)]);
            extra.Update(choices[static_cast<size_t>(i)], i, tWall, now, zones);
        }
        benchmark::DoNotOptimize(extra.nOn);
        now += 60;
        if (now >= YEAR_END) {
            now = YEAR_START;
        }
    }
}
BENCHMARK(BM_BandsAndMarkersFiveRows);

// The cli's --json over a week of minutes for the five zones: 10 080 objects.
void BM_CliJsonWeekOfMinutes(benchmark::State& state)
{
    TzdbZoneDatabase database;
    CliZones zones{database,
                   database,
                   [] { return BuiltInCityChoices(); },
                   TzdbZoneTerritory,
                   [](time_t) { return std::optional<long long>(0); },
                   nullptr};
    const std::vector<std::string_view> args = {"--json",
                                                "--city",
                                                "=Asia/Kolkata",
                                                "--city",
                                                "=Australia/Sydney",
                                                "--city",
                                                "=Asia/Kathmandu",
                                                "--city",
                                                "=America/Santiago",
                                                "--city",
                                                "=Pacific/Chatham",
                                                "--from",
                                                "2025-03-30T00:00Z",
                                                "--to",
                                                "2025-04-05T23:59Z",
                                                "--step",
                                                "60"};
    RunCliCounting(state, args, zones, 10080);
}
BENCHMARK(BM_CliJsonWeekOfMinutes)->Unit(benchmark::kMillisecond);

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

// The panel's once-a-minute update as its model gives it, for the number of rows in the argument
// (five and twelve): the UTC line, the title, and each row's time and weekday, every row a zone
// of the tz database, its marker, and with the second argument 1 its band. The minutes go round
// one year.
void BM_PanelModelView(benchmark::State& state)
{
    const char* zoneKeys[] = {"Asia/Kolkata",     "Australia/Sydney", "Asia/Kathmandu", "America/Santiago",
                              "Pacific/Chatham",  "Europe/Kyiv",      "America/Denver", "Asia/Tehran",
                              "Pacific/Auckland", "Pacific/Honolulu", "Africa/Cairo",   "Europe/London"};
    CityChoices rows;
    for (int i = 0; i < state.range(0); ++i) {
        const char* key = zoneKeys[static_cast<size_t>(i) % std::size(zoneKeys)];
        rows.push_back(CityChoice{key, key});
    }
    TzdbZoneDatabase zones;
    PanelModel model(zones, zones);
    model.SetRows(rows);
    model.SetTerritories(&TzdbZoneTerritory);
    model.ShowWorkingHours(state.range(1) != 0);
    const TwentyFourHourFormat format;
    const PanelTexts texts{format, [](CTime t) { return FormatTitleTime(t); }, ShiftWords{}};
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
BENCHMARK(BM_PanelModelView)->Args({5, 0})->Args({5, 1})->Args({12, 0})->Args({12, 1});

// F3 on the panel: the next common working hour of five rows, the whole 14 days searched when the
// rows never work at once (argument 0: Los Angeles with Europe and Asia) and a few hours when they
// do (1: Europe alone). The answer is due within a frame.
void BM_PanelNextCommonHour(benchmark::State& state)
{
    const std::vector<const char*> never = {"America/Los_Angeles", "Europe/London", "Asia/Tokyo", "Asia/Kolkata",
                                            "Europe/Berlin"};
    const std::vector<const char*> europe = {"Europe/Paris", "Europe/London", "Europe/Berlin", "Europe/Dublin",
                                             "Europe/Madrid"};
    CityChoices rows;
    for (const char* key : state.range(0) == 0 ? never : europe) {
        rows.push_back(CityChoice{key, key});
    }
    TzdbZoneDatabase zones;
    PanelModel model(zones, zones);
    model.SetRows(rows);
    model.SetTerritories(&TzdbZoneTerritory);
    std::chrono::sys_seconds now{std::chrono::seconds{1735689600 + 181 * 86400}};  // 2025-07-01 00:00 UTC
    for (auto _ : state) {
        benchmark::DoNotOptimize(model.NextCommonHour(now));
        now += std::chrono::minutes{17};
    }
}
BENCHMARK(BM_PanelNextCommonHour)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
