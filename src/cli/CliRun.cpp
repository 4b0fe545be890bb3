/*
 * Runs the command line: it parses the arguments, picks the rows, writes the output asked for and
 * returns an exit status. ParseOptions fills Options or gives the reason it cannot, and RunCli
 * then sends the rows to one of the writers, all reading zones through one ZoneOffsetCache. The
 * writers for a snapshot, a range and JSON report a WriteEnd, which RunCli turns into a message
 * and a status, while WriteNextCommon returns its status itself. Results go to out and messages to
 * err.
 */
#include "CliRun.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>

#include "CityName.h"
#include "CityTable.h"
#include "CityTexts.h"
#include "CliChunks.h"
#include "CliInstant.h"
#include "CliJson.h"
#include "CommonHour.h"
#include "CliQuote.h"
#include "RowsText.h"
#include "WallClock.h"

namespace {

// The limits in this text (twelve cities, 400 days, 14 days, years 1970 to 9999) are written out,
// not taken from constants such as MAX_CITY_ROWS, JSON_CHANGE_HORIZON_SECONDS and CLI_LAST_YEAR.
// Whoever changes one of those must change it here too.
constexpr std::string_view USAGE =
    "Usage: tallimer-cli [--city NAME=ZONE]... [--json] [--at INSTANT | --from INSTANT --to INSTANT --step SECONDS]\n"
    "       tallimer-cli [--city NAME=ZONE]... --next-common [--at INSTANT]\n"
    "Prints the clock's city times as its panel shows them.\n"
    "  (no options)       the UTC line, then each city's name, time and weekday, for now\n"
    "  --at INSTANT       the same for INSTANT\n"
    "  --from A --to B --step S\n"
    "                     one tab-separated line per instant from A to B inclusive, every S seconds:\n"
    "                     the instant, then each city's time and weekday\n"
    "  --json             the rows as JSON, one object per instant (a line each): instant, the\n"
    "                     machine's offset (local_offset_minutes) and per row its name, zone (null for\n"
    "                     a built-in city), time (HH:MM), weekday, date, utc_offset_minutes,\n"
    "                     from_local_minutes, band (night, weekend, work or off), territory and\n"
    "                     next_change (the first change of its clocks within 400 days, or null)\n"
    "  --next-common      the first quarter hour of UTC after INSTANT (or now) that starts a time\n"
    "                     in which every city is in its working hours, within 14 days; exit\n"
    "                     status 1 when there is none\n"
    "  --city NAME=ZONE   a city of your own, by the zone database; up to twelve, and the cities given\n"
    "                     are the rows, in the order given. An empty NAME takes the zone's first place.\n"
    "                     ZONE in tallimer-cli.exe: a Windows time zone's key, as tzutil /l lists them\n"
    "                     (\"AUS Eastern Standard Time\"); in the native build: an IANA name\n"
    "                     (\"Australia/Sydney\")\n"
    "  --help             this text\n"
    "  --version          the program's version\n"
    "INSTANT is in UTC: YYYY-MM-DDTHH:MM[:SS]Z, years 1970 to 9999.\n"
    "Without --city the rows are the panel's: in tallimer-cli.exe the cities chosen with Cities... in\n"
    "the clock's system menu, in the native build the built-in five. A zone's row follows the zone\n"
    "database. In tallimer-cli.exe: Windows' record of the zone for the instant's year, as\n"
    "GetTimeZoneInformationForYear gives it (a year past a zone's last record takes the last one's\n"
    "rules); its rows agree with Windows' own conversion at every change of 1970-9999. In the\n"
    "native build: the system's tz database, each zone's listed changes and then the rule at the end\n"
    "of its file, in every year 1970 to 9999; its rows agree with python's zoneinfo at every half-hour\n"
    "of 1970-2100 and 9990-9999, all zones and links. A built-in city's row follows the clock's built-in\n"
    "daylight-saving rules in every year, which match the cities' real history only from 1996\n"
    "(Los Angeles and New York from 1987).\n"
    "A city's band: night from 22:00 to 7:00, else weekend on its country's weekend days (CLDR),\n"
    "else work within the working hours (9:00-17:00 unless set beside the panel's cities), else off.\n";

// TALLIMER_VERSION comes from the project's version in CMake.
constexpr std::string_view VERSION_LINE = "tallimer-cli " TALLIMER_VERSION "\n";

// Options that print their text and do nothing else; each stands alone.
constexpr std::string_view LONE_OPTIONS[] = {"--help", "--version"};

// Larger steps are no use: the whole range of instants is shorter.
constexpr long long MAX_STEP = 1000000000000LL;

// An optional without a value means that the option was not given, which IsGiven and the checks on
// combinations rely on. The string_views point into the arguments, which must outlive this.
struct Options {
    std::string_view lone;           // one of LONE_OPTIONS, or empty
    std::vector<CityChoice> cities;  // --city, in the order given
    std::optional<time_t> at;
    std::optional<time_t> from;
    std::optional<time_t> to;
    std::optional<long long> step;
    // The texts of --from and --to as typed, kept for the message about a range that ends before
    // it starts.
    std::string_view fromText;
    std::string_view toText;
    bool bJson = false;
    bool bNextCommon = false;
};

// Each parser gives the reason for a bad value, or an empty text when the value is good.
std::string ParseInstantOption(std::string_view option, std::string_view value, std::optional<time_t>* pInstant)
{
    std::string why;
    *pInstant = ParseInstant(value, &why);
    return *pInstant ? std::string() : std::string(option) + ": bad instant " + QuoteArgument(value) + ": " + why;
}

// Takes plain digits only, so a sign, a space or a decimal point is refused.
std::string ParseStep(std::string_view value, std::optional<long long>* pStep)
{
    long long step = 0;
    // MAX_STEP has 13 digits, and a longer text is refused before any arithmetic, so step stays
    // below 10^13 and cannot overflow. Leading zeros count toward the length too.
    bool bDigits = !value.empty() && value.size() <= 13;
    for (char ch : value) {
        // Once false, bDigits stays false, and the digits after a bad character are no longer
        // added up.
        bDigits = bDigits && ch >= '0' && ch <= '9';
        if (bDigits) {
            step = step * 10 + (ch - '0');
        }
    }
    if (!bDigits || step < 1 || step > MAX_STEP) {
        return "--step: bad value " + QuoteArgument(value) + ": a whole number of seconds, 1 to 1000000000000";
    }
    *pStep = step;
    return std::string();
}

// NAME=ZONE, split at the last '=': a name may hold one, a zone's name never does.
std::string ParseCity(std::string_view value, ZoneCatalog& catalog, std::vector<CityChoice>* pCities)
{
    // Tested before the value is looked at, so a thirteenth city is refused for its number even
    // when its value is bad as well.
    if (pCities->size() == static_cast<size_t>(MAX_CITY_ROWS)) {
        return "--city is given more than twelve times: the panel has at most twelve rows";
    }
    // "A=B=Asia/Tokyo" gives the name "A=B" and the zone "Asia/Tokyo". Without any '=' there is no
    // telling a name from a zone, so the value is refused.
    const size_t equals = value.rfind('=');
    if (equals == std::string_view::npos) {
        return "--city: bad value " + QuoteArgument(value) + ": not of the form NAME=ZONE";
    }
    const std::string zoneKey(value.substr(equals + 1));
    if (zoneKey.empty()) {
        return "--city: bad value " + QuoteArgument(value) + ": no zone after '='";
    }
    // One lookup serves two ends: it shows that the catalog knows the zone, and it gives the
    // display name from which ChooseCityName can fill in an empty name.
    const std::optional<std::string> display = catalog.DisplayName(zoneKey);
    if (!display) {
        return "--city: unknown time zone " + QuoteArgument(zoneKey);
    }
    pCities->push_back(CityChoice{ChooseCityName(value.substr(0, equals), *display), zoneKey});
    return std::string();
}

// Whatever is not --at, --from or --to is read as --step, so the caller must have turned away
// every other option before. IsGiven works the same way, and a new option with a value has to be
// added to both.
std::string ParseValue(std::string_view option, std::string_view value, Options* pOptions)
{
    if (option == "--at") {
        return ParseInstantOption(option, value, &pOptions->at);
    }
    if (option == "--from") {
        // Stored before parsing, and used only if the whole command line parses.
        pOptions->fromText = value;
        return ParseInstantOption(option, value, &pOptions->from);
    }
    if (option == "--to") {
        pOptions->toText = value;
        return ParseInstantOption(option, value, &pOptions->to);
    }
    return ParseStep(value, &pOptions->step);
}

bool IsGiven(std::string_view option, const Options& options)
{
    return option == "--at"     ? options.at.has_value()
           : option == "--from" ? options.from.has_value()
           : option == "--to"   ? options.to.has_value()
                                : options.step.has_value();
}

// Fills the options and gives the reason they are bad, or an empty text.
std::string ParseOptions(const std::vector<std::string_view>& args, ZoneCatalog& catalog, Options* pOptions)
{
    // This pass comes before all other parsing and also looks at arguments that would be another
    // option's value: "--city --help" is refused here, not read as a city.
    for (const std::string_view lone : LONE_OPTIONS) {
        if (std::ranges::find(args, lone) != args.end()) {
            // Wherever it stands, one with anything else is refused, rather than some of it ignored.
            if (args.size() > 1) {
                return std::string(lone) + " cannot be used with other arguments";
            }
            pOptions->lone = lone;
            return std::string();
        }
    }
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--json" || arg == "--next-common") {
            // A reference to the flag that was named, so that the test for a repeat and the
            // setting below serve both options.
            bool& bFlag = arg == "--json" ? pOptions->bJson : pOptions->bNextCommon;
            if (bFlag) {
                return std::string(arg) + " is given twice";
            }
            bFlag = true;
            continue;
        }
        if (arg != "--at" && arg != "--from" && arg != "--to" && arg != "--step" && arg != "--city") {
            // A leading '-' decides the wording only: "-x" is an unknown option, "x" an unexpected
            // argument.
            return (arg.starts_with("-") ? "unknown option " : "unexpected argument ") + QuoteArgument(arg);
        }
        // Whatever follows an option is its value, "--x=Asia/Tokyo" too: a city's name may begin so.
        if (i + 1 == args.size()) {
            return std::string(arg) + " needs a value";
        }
        if (arg == "--city") {
            // ++i takes the value along, so that the loop does not read it as an option. --city is
            // handled before the test for repeats because it may be given many times.
            std::string why = ParseCity(args[++i], catalog, &pOptions->cities);
            if (!why.empty()) {
                return why;
            }
            continue;
        }
        // Tested before the value is parsed, so a repeat is refused whatever its value. A bad
        // first value has already ended the parsing, so an option seen before always has its value
        // here.
        if (IsGiven(arg, *pOptions)) {
            return std::string(arg) + " is given twice";
        }
        std::string why = ParseValue(arg, args[++i], pOptions);
        if (!why.empty()) {
            return why;
        }
    }
    const Options& o = *pOptions;
    // The combinations are checked after the loop, so the options may come in any order. One
    // option of a range is enough to make this true.
    const bool bRange = o.from || o.to || o.step;
    if (o.at && bRange) {
        // Names the first range option present, in the order --from, --to, --step, whatever order
        // they were typed in.
        return std::string(o.from ? "--from" : o.to ? "--to" : "--step") + " cannot be used with --at";
    }
    // From here on bRange means that all three have a value, which the comparison of *o.to with
    // *o.from and RunCli's dereferences depend on.
    if (bRange && !(o.from && o.to && o.step)) {
        return std::string(!o.from ? "--from"
                           : !o.to ? "--to"
                                   : "--step") +
               " is missing: a range needs --from, --to and --step";
    }
    // --at is not refused here: it sets the instant after which the common hour is sought.
    if (o.bNextCommon && (o.bJson || bRange)) {
        return std::string(o.bJson ? "--json" : o.from ? "--from" : o.to ? "--to" : "--step") +
               " cannot be used with --next-common";
    }
    // Equal ends are allowed and give a single instant.
    if (bRange && *o.to < *o.from) {
        return "--to: " + QuoteArgument(o.toText) + " is before --from " + QuoteArgument(o.fromText);
    }
    return std::string();
}

// The first row whose zone has no offset at U, or nullptr.
const CityChoice* FindUnreadableRow(std::span<const CityChoice> rows, WallTime tUtcWall, ZoneOffsetSource& zones)
{
    for (const CityChoice& row : rows) {
        // Built-in rows are passed over, as they have no zone key to look up.
        if (!row.IsBuiltIn() && !ZoneTimeAt(zones, row.strZoneKey, tUtcWall)) {
            return &row;
        }
    }
    return nullptr;
}

// --next-common: the instant on out, or one line on err when there is none.
int WriteNextCommon(time_t shown, std::span<const CityChoice> rows, ZoneOffsetSource& zones, const CliJsonFacts& facts,
                    const TextSink& out, const TextSink& err)
{
    // The search itself knows nothing of rows: it is handed a test that says whether every row is
    // at work at an instant.
    std::optional<time_t> common = NextCommonWorkingHour(
        shown, [&](time_t t) { return IsEveryRowAtWork(rows, t, zones, facts.territoryOf, facts.hours); });
    // An instant past the last year the cli takes could not be given back to --at.
    using namespace std::chrono;
    // The last second of 9999, reached as one second before 1 January 10000.
    const time_t last = (sys_days{year{CLI_LAST_YEAR + 1} / January / 1} - seconds{1}).time_since_epoch().count();
    if (common && *common > last) {
        // A result past that is treated as none at all, with the same message and status.
        common.reset();
    }
    std::string text;
    if (!common) {
        text = "tallimer-cli: no common working hour in the 14 days after ";
        AppendIsoInstant(text, shown);
        err(text + "\n");
        return CLI_EXIT_NO_COMMON_HOUR;
    }
    AppendIsoInstant(text, *common);
    if (!out(text + "\n")) {
        err("tallimer-cli: cannot write the output\n");
        return CLI_EXIT_WRITE_FAILED;
    }
    return CLI_EXIT_OK;
}

}  // namespace

WriteEnd WriteSnapshot(time_t now, std::span<const CityChoice> rows, ZoneOffsetSource& zones, const TextSink& out,
                       std::string* pUnreadableZone)
{
    const WallTime tUtcWall = GetUtcWallTime(now);
    // Every row is checked before anything is written, so a zone that cannot be read leaves out
    // without any output.
    if (const CityChoice* unreadable = FindUnreadableRow(rows, tUtcWall, zones)) {
        *pUnreadableZone = unreadable->strZoneKey;
        return WriteEnd::kUnreadableZone;
    }
    // The UTC line and the rows go out in a single call, so there is one result to check.
    const bool bWritten = out(FormatUtcLine(tUtcWall).str() + '\n' + FormatRowsText(rows, tUtcWall, zones, "\n"));
    return bWritten ? WriteEnd::kWritten : WriteEnd::kWriteFailed;
}

WriteEnd WriteRange(time_t from, time_t to, long long step, std::span<const CityChoice> rows, ZoneOffsetSource& zones,
                    const TextSink& out, std::string* pUnreadableZone)
{
    // The transitions of one UTC year are kept from instant to instant and looked up again only
    // when the year changes. With a step of a minute, a whole year of lines needs them once.
    std::optional<YearTransitions> transitions;
    return WriteInChunks(from, to, step, out, [&](std::string& chunk, time_t t) {
        const WallTime tUtcWall = GetUtcWallTime(t);
        const int nYear = ReadWallClock(tUtcWall).nYear;
        if (!transitions || transitions->nYear != nYear) {
            transitions = FindYearTransitions(nYear);
        }
        // Before the line is begun, for WriteInChunks writes what the chunk holds even after a
        // false: the output then ends with the last whole line.
        if (const CityChoice* unreadable = FindUnreadableRow(rows, tUtcWall, zones)) {
            *pUnreadableZone = unreadable->strZoneKey;
            return false;
        }
        AppendIsoInstant(chunk, t);
        for (size_t i = 0; i < rows.size(); ++i) {
            AppendRowTexts(chunk, FormatCityChoiceRow(rows[i], static_cast<int>(i), tUtcWall, *transitions, zones));
        }
        chunk += '\n';
        return true;
    });
}

int RunCli(const std::vector<std::string_view>& args, time_t now, CliZones& zones, const TextSink& out,
           const TextSink& err)
{
    Options options;
    const std::string why = ParseOptions(args, zones.catalog, &options);
    // Nothing has been written to out at this point, so a usage error gives a message and no
    // results.
    if (!why.empty()) {
        err("tallimer-cli: " + why + "\n");
        return CLI_EXIT_USAGE;
    }
    WriteEnd end = WriteEnd::kWritten;
    std::string unreadableZone;
    if (!options.lone.empty()) {
        end = out(options.lone == "--help" ? USAGE : VERSION_LINE) ? WriteEnd::kWritten : WriteEnd::kWriteFailed;
    } else {
        // A range asks for each row's offset at every instant: each zone's periods are read once.
        ZoneOffsetCache offsets(zones.offsets);
        // The start of a range, the instant of --at, or now. It is also the one instant at which
        // stored cities are tested below.
        const time_t first = options.from ? *options.from : options.at ? *options.at : now;
        std::vector<CityChoice> rows = std::move(options.cities);
        // The stored rows are asked for only when no --city was given; the two are never mixed.
        if (rows.empty()) {
            // The panel's rows, as the panel shows them: a stored zone it cannot read is its built-in city.
            CityChoices stored = zones.defaultRows();
            // Must come before the rows are copied, or they would keep the zones that cannot be
            // read. In a range this settles only the first instant: a zone that fails at a later
            // one still ends the run.
            KeepReadableCities(stored, GetUtcWallTime(first), offsets);
            rows.assign(stored.begin(), stored.end());
        }
        // workingHours may be an empty function, and the default hours then apply.
        const CliJsonFacts facts{zones.territoryOf, zones.localOffset,
                                 zones.workingHours ? zones.workingHours() : DEFAULT_WORKING_HOURS};
        if (options.bNextCommon) {
            // A --city zone is refused as in every other run; a stored one is already its built-in city.
            const CityChoice* unreadable = FindUnreadableRow(rows, GetUtcWallTime(first), offsets);
            // Checked ahead of the search, so that an unreadable zone gets its own message and
            // status rather than the one for no common hour.
            if (unreadable == nullptr) {
                return WriteNextCommon(first, rows, offsets, facts, out, err);
            }
            unreadableZone = unreadable->strZoneKey;
            end = WriteEnd::kUnreadableZone;
        } else if (options.bJson) {
            // A value in from implies one in to and step, as ParseOptions let the range through. A
            // single instant is a range from first to first, whose loop ends after one pass
            // because 0 is less than the step of 1.
            end = options.from ? WriteJsonRange(*options.from, *options.to, *options.step, rows, offsets, facts, out,
                                                &unreadableZone)
                               : WriteJsonRange(first, first, 1, rows, offsets, facts, out, &unreadableZone);
        } else {
            end = options.from
                      ? WriteRange(*options.from, *options.to, *options.step, rows, offsets, out, &unreadableZone)
                      : WriteSnapshot(first, rows, offsets, out, &unreadableZone);
        }
    }
    // In a range, the lines before the failing instant are already on out when this message is
    // given.
    if (end == WriteEnd::kUnreadableZone) {
        err("tallimer-cli: cannot read the rules of time zone " + QuoteArgument(unreadableZone) + "\n");
        return CLI_EXIT_UNREADABLE_ZONE;
    }
    if (end == WriteEnd::kWriteFailed) {
        err("tallimer-cli: cannot write the output\n");
        return CLI_EXIT_WRITE_FAILED;
    }
    return CLI_EXIT_OK;
}
