/*
 * Converts between UTC instants and their ISO text. Parsing settles the form first, by positions
 * relative to the dash after the year, then checks the fields from year to second, so the first
 * bad one decides the message. Formatting goes through a wall-clock reading and writes seconds
 * even when they are zero.
 */
#include "CliInstant.h"

#include <chrono>

#include "CityTable.h"
#include "WallClock.h"

namespace {

// Reads exactly nDigits decimal digits at pos.
bool ReadDigits(std::string_view text, size_t pos, size_t nDigits, int* pValue)
{
    if (pos + nDigits > text.size()) {
        return false;
    }
    // Collected locally so that *pValue changes only when all the digits are good; callers ask for
    // six at most, which an int holds.
    int value = 0;
    for (size_t i = pos; i < pos + nDigits; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return false;
        }
        value = value * 10 + (text[i] - '0');
    }
    *pValue = value;
    return true;
}

bool IsAt(std::string_view text, size_t pos, char ch) { return pos < text.size() && text[pos] == ch; }

void AppendTwoDigits(std::string& out, int value)
{
    out += static_cast<char>('0' + value / 10);
    out += static_cast<char>('0' + value % 10);
}

}  // namespace

std::optional<time_t> ParseInstant(std::string_view text, std::string* pWhy)
{
    const size_t yearDigits = text.find('-');
    // The fields as read: year, month, day, hour, minute, second.
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;  // NOLINT(readability-isolate-declaration)
    // Short years and long ones are years out of range, not a broken form.
    const bool bYearDigits = yearDigits != std::string_view::npos && yearDigits > 0 && yearDigits <= 6 &&
                             ReadDigits(text, 0, yearDigits, &y);
    // Without a dash this is npos, but bYearDigits is then false and && stops before p is used. In
    // 2024-03-05T06:07Z p is 4: the month is read at 5, Z stands at 16 and the size must be 17, so
    // trailing text is refused.
    const size_t p = yearDigits;  // the '-' after the year
    const bool bMinutes = bYearDigits && ReadDigits(text, p + 1, 2, &mo) && IsAt(text, p + 3, '-') &&
                          ReadDigits(text, p + 4, 2, &d) && IsAt(text, p + 6, 'T') && ReadDigits(text, p + 7, 2, &h) &&
                          IsAt(text, p + 9, ':') && ReadDigits(text, p + 10, 2, &mi);
    const bool bForm = bMinutes && ((IsAt(text, p + 12, 'Z') && text.size() == p + 13) ||
                                    (IsAt(text, p + 12, ':') && ReadDigits(text, p + 13, 2, &s) &&
                                     IsAt(text, p + 15, 'Z') && text.size() == p + 16));
    if (!bForm) {
        *pWhy = "not of the form YYYY-MM-DDTHH:MM[:SS]Z";
        return std::nullopt;
    }
    // Must precede the chrono date, since a six-digit year can exceed what std::chrono::year
    // holds. The digit count refuses 01970.
    if (yearDigits != 4 || y < CLI_FIRST_YEAR || y > CLI_LAST_YEAR) {
        *pWhy = "the year must be 1970 to 9999";
        return std::nullopt;
    }
    if (mo < 1 || mo > 12) {
        *pWhy = "the month must be 01 to 12";
        return std::nullopt;
    }
    using namespace std::chrono;
    const year_month_day date{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    // Catches day 00 and days past the month's end: 2023-02-29 fails, 2024-02-29 passes.
    if (!date.ok()) {
        *pWhy = "that month has no such day";
        return std::nullopt;
    }
    if (h > 23) {
        *pWhy = "the hour must be 00 to 23";
        return std::nullopt;
    }
    if (mi > 59) {
        *pWhy = "the minute must be 00 to 59";
        return std::nullopt;
    }
    if (s > 59) {
        *pWhy = "the second must be 00 to 59";
        return std::nullopt;
    }
    // s is still 0 when the text gave no seconds; the zero offset reads the wall time as UTC.
    return InstantAt(MakeWallTime(local_days{date}, h, mi, s), seconds{0}).time_since_epoch().count();
}

void AppendIsoInstant(std::string& out, time_t t)
{
    const WallReading r = ReadWallClock(GetUtcWallTime(t));
    // AppendTwoDigits takes 0 to 99, so 2024 goes out as 20 and 24, and the year must lie within 0
    // to 9999.
    AppendTwoDigits(out, r.nYear / 100);
    AppendTwoDigits(out, r.nYear % 100);
    out += '-';
    AppendTwoDigits(out, r.nMonth);
    out += '-';
    AppendTwoDigits(out, r.nDay);
    out += 'T';
    AppendTwoDigits(out, r.nHour);
    out += ':';
    AppendTwoDigits(out, r.nMinute);
    out += ':';
    AppendTwoDigits(out, r.nSecond);
    out += 'Z';
}
