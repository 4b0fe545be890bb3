#include "CliRun.h"

#include <algorithm>
#include <optional>
#include <string>

#include "CityTable.h"
#include "CityTexts.h"
#include "CliInstant.h"
#include "CliQuote.h"
#include "WallClock.h"

namespace {

constexpr std::string_view USAGE =
    "Usage: tallimer-cli [--at INSTANT | --from INSTANT --to INSTANT --step SECONDS]\n"
    "Prints the clock's city times as its panel shows them.\n"
    "  (no options)       the UTC line, then each city's name, time and weekday, for now\n"
    "  --at INSTANT       the same for INSTANT\n"
    "  --from A --to B --step S\n"
    "                     one tab-separated line per instant from A to B inclusive, every S seconds:\n"
    "                     the instant, then each city's time and weekday\n"
    "  --help             this text\n"
    "  --version          the program's version\n"
    "INSTANT is in UTC: YYYY-MM-DDTHH:MM[:SS]Z, years 1970 to 9999.\n"
    "Every year is shown with the clock's built-in daylight-saving rules, which match the cities' real\n"
    "history only from 1996 (Los Angeles and New York from 1987).\n";

// TALLIMER_VERSION comes from the project's version in CMake.
constexpr std::string_view VERSION_LINE = "tallimer-cli " TALLIMER_VERSION "\n";

// Options that print their text and do nothing else; each stands alone.
constexpr std::string_view LONE_OPTIONS[] = {"--help", "--version"};

// Larger steps are no use: the whole range of instants is shorter.
constexpr long long MAX_STEP = 1000000000000LL;

constexpr size_t CHUNK_SIZE = 1 << 16;

struct Options {
    std::string_view lone;  // one of LONE_OPTIONS, or empty
    std::optional<time_t> at;
    std::optional<time_t> from;
    std::optional<time_t> to;
    std::optional<long long> step;
    std::string_view fromText;
    std::string_view toText;
};

// Each parser gives the reason for a bad value, or an empty text when the value is good.
std::string ParseInstantOption(std::string_view option, std::string_view value, std::optional<time_t>* pInstant)
{
    std::string why;
    *pInstant = ParseInstant(value, &why);
    return *pInstant ? std::string() : std::string(option) + ": bad instant " + QuoteArgument(value) + ": " + why;
}

std::string ParseStep(std::string_view value, std::optional<long long>* pStep)
{
    long long step = 0;
    bool bDigits = !value.empty() && value.size() <= 13;
    for (char ch : value) {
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

std::string ParseValue(std::string_view option, std::string_view value, Options* pOptions)
{
    if (option == "--at") {
        return ParseInstantOption(option, value, &pOptions->at);
    }
    if (option == "--from") {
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
    return option == "--at" ? options.at.has_value()
         : option == "--from" ? options.from.has_value()
         : option == "--to" ? options.to.has_value()
                              : options.step.has_value();
}

// Fills the options and gives the reason they are bad, or an empty text.
std::string ParseOptions(const std::vector<std::string_view>& args, Options* pOptions)
{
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
        if (arg != "--at" && arg != "--from" && arg != "--to" && arg != "--step") {
            return (arg.starts_with("-") ? "unknown option " : "unexpected argument ") + QuoteArgument(arg);
        }
        // An option where the value should be means the value is missing, not that it is bad.
        if (i + 1 == args.size() || args[i + 1].starts_with("--")) {
            return std::string(arg) + " needs a value";
        }
        if (IsGiven(arg, *pOptions)) {
            return std::string(arg) + " is given twice";
        }
        std::string why = ParseValue(arg, args[++i], pOptions);
        if (!why.empty()) {
            return why;
        }
    }
    const Options& o = *pOptions;
    const bool bRange = o.from || o.to || o.step;
    if (o.at && bRange) {
        return std::string(o.from ? "--from" : o.to ? "--to" : "--step") + " cannot be used with --at";
    }
    if (bRange && !(o.from && o.to && o.step)) {
        return std::string(!o.from ? "--from" : !o.to ? "--to" : "--step")
               + " is missing: a range needs --from, --to and --step";
    }
    if (bRange && *o.to < *o.from) {
        return "--to: " + QuoteArgument(o.toText) + " is before --from " + QuoteArgument(o.fromText);
    }
    return std::string();
}

void AppendCityTexts(std::string& out, const CityRowTexts& texts)
{
    out += '\t';
    out += texts.strTime.str();
    out += '\t';
    out += texts.strDay.str();
}

}  // namespace

bool WriteSnapshot(time_t now, const TextSink& out)
{
    const CTime tUtcWall = GetUtcWallTime(now);
    const YearTransitions transitions = FindYearTransitions(ReadWallClock(tUtcWall).nYear);
    std::string text = FormatUtcLine(tUtcWall).str();
    text += '\n';
    for (const CityRow& row : CITY_TABLE) {
        text += row.szName;
        AppendCityTexts(text, FormatCityRow(row, tUtcWall, transitions));
        text += '\n';
    }
    return out(text);
}

bool WriteRange(time_t from, time_t to, long long step, const TextSink& out)
{
    std::string chunk;
    chunk.reserve(CHUNK_SIZE + 256);
    std::optional<YearTransitions> transitions;
    for (time_t t = from;; t += step) {
        const CTime tUtcWall = GetUtcWallTime(t);
        const int nYear = ReadWallClock(tUtcWall).nYear;
        if (!transitions || transitions->nYear != nYear) {
            transitions = FindYearTransitions(nYear);
        }
        AppendIsoInstant(chunk, t);
        for (const CityRow& row : CITY_TABLE) {
            AppendCityTexts(chunk, FormatCityRow(row, tUtcWall, *transitions));
        }
        chunk += '\n';
        if (chunk.size() >= CHUNK_SIZE) {
            // A closed pipe or a full disk: the rest of a range could take a day to write to nowhere.
            if (!out(chunk)) {
                return false;
            }
            chunk.clear();
        }
        // Tested before the step, so that t never runs past the end of time_t.
        if (to - t < step) {
            break;
        }
    }
    return chunk.empty() || out(chunk);
}

int RunCli(const std::vector<std::string_view>& args, time_t now, const TextSink& out, const TextSink& err)
{
    Options options;
    const std::string why = ParseOptions(args, &options);
    if (!why.empty()) {
        err("tallimer-cli: " + why + "\n");
        return CLI_EXIT_USAGE;
    }
    const bool bWritten = options.lone == "--help"      ? out(USAGE)
                          : options.lone == "--version" ? out(VERSION_LINE)
                          : options.from                ? WriteRange(*options.from, *options.to, *options.step, out)
                                                        : WriteSnapshot(options.at ? *options.at : now, out);
    if (!bWritten) {
        err("tallimer-cli: cannot write the output\n");
        return CLI_EXIT_WRITE_FAILED;
    }
    return CLI_EXIT_OK;
}
