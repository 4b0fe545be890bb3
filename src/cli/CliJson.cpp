/*
 * Writes instants as lines of JSON, built by appending text straight to the chunk that
 * WriteInChunks hands over. For each instant WriteJsonRange first checks that every row's zone can
 * be read, then writes the line's head and calls AppendRow for each row. Names and zone keys go
 * through AppendJsonString, which decodes them one UTF-8 sequence at a time. Each row has a memo
 * of its next clock change, which lives as long as the range.
 */
#include "CliJson.h"

#include <chrono>
#include <vector>

#include "CliChunks.h"
#include "CliInstant.h"
#include "FromHere.h"

namespace {

constexpr char HEX[] = "0123456789abcdef";

void AppendUnicodeEscape(std::string& out, char32_t ch)
{
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4) {
        out += HEX[ch >> shift & 0xF];
    }
}

// The length of the UTF-8 sequence at text[i] and its code point, or 0 when the bytes there are not
// UTF-8 (an overlong form, a surrogate, beyond U+10FFFF, cut short).
size_t DecodeUtf8(std::string_view text, size_t i, char32_t* pCh)
{
    // Through unsigned char, because a plain char may be negative from 0x80 up and would fail the
    // range tests below. The caller must pass i < text.size().
    const auto lead = static_cast<unsigned char>(text[i]);
    size_t length = 0;
    char32_t ch = 0;
    char32_t least = 0;
    if (lead < 0x80) {
        *pCh = lead;
        return 1;
    } else if (lead >= 0xC2 && lead < 0xE0) {
        // least is the lowest code point that needs this length; anything below it is an overlong
        // form. The leads C0 and C1 could begin nothing else, so the range starts at C2.
        length = 2, ch = lead & 0x1F, least = 0x80;
    } else if (lead >= 0xE0 && lead < 0xF0) {
        length = 3, ch = lead & 0x0F, least = 0x800;
    } else if (lead >= 0xF0 && lead < 0xF5) {
        length = 4, ch = lead & 0x07, least = 0x10000;
    } else {
        return 0;
    }
    // Tested before the loop, which reads up to text[i + length - 1].
    if (i + length > text.size()) {
        return 0;
    }
    for (size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80) {
            return 0;
        }
        // Each further byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        ch = ch << 6 | (next & 0x3F);
    }
    if (ch < least || ch > 0x10FFFF || (ch >= 0xD800 && ch < 0xE000)) {
        return 0;
    }
    *pCh = ch;
    return length;
}

// The first instant past the years the cli takes: a change from there on is none, for it has no
// instant the cli could write (or read back).
constexpr time_t kAfterCliYears =
    std::chrono::sys_seconds{std::chrono::sys_days{std::chrono::year{CLI_LAST_YEAR + 1} / 1 / 1}}
        .time_since_epoch()
        .count();

// The division drops the seconds toward zero: 19800 gives 330, and -17762 gives -296.
void AppendMinutes(std::string& out, long long nSeconds) { out += std::to_string(nSeconds / 60); }

// Pads with zeros on the left, so 7 in two digits is "07"; a longer number is written whole. n
// must not be negative, as its sign would count as a digit.
void AppendDigits(std::string& out, int n, int nDigits)
{
    const std::string digits = std::to_string(n);
    // The sizes are compared first because the subtraction is unsigned and would wrap for a number
    // longer than nDigits.
    out.append(static_cast<size_t>(nDigits) > digits.size() ? nDigits - digits.size() : 0, '0');
    out += digits;
}

void AppendRow(std::string& out, const CityChoice& row, int nRow, time_t t, const std::optional<long long>& local,
               ZoneOffsetSource& zones, const CliJsonFacts& facts, RowChangeMemo& memo)
{
    const RowFacts rowFacts = RowFactsAt(row, nRow, t, zones, facts.territoryOf, facts.hours);
    const WallReading reading = ReadWallClock(rowFacts.tWall);
    out += "{\"name\":";
    AppendJsonString(out, row.strName);
    out += ",\"zone\":";
    if (row.IsBuiltIn()) {
        out += "null";
    } else {
        AppendJsonString(out, row.strZoneKey);
    }
    out += ",\"time\":\"";
    AppendDigits(out, reading.nHour, 2);
    out += ':';
    AppendDigits(out, reading.nMinute, 2);
    out += "\",\"weekday\":\"";
    out += ENGLISH_FROM_HERE_WORDS.weekdays[static_cast<size_t>(reading.nWeekday)];
    out += "\",\"date\":\"";
    AppendDigits(out, reading.nYear, 4);
    out += '-';
    AppendDigits(out, reading.nMonth, 2);
    out += '-';
    AppendDigits(out, reading.nDay, 2);
    out += "\",\"utc_offset_minutes\":";
    AppendMinutes(out, rowFacts.nOffsetSeconds);
    out += ",\"from_local_minutes\":";
    if (local) {
        out += std::to_string(MinutesFromHere(rowFacts.nOffsetSeconds, *local));
    } else {
        out += "null";
    }
    out += ",\"band\":\"";
    // The band and the territory go between the quotes without escaping, unlike the name and the
    // zone, so neither may hold a quote, a backslash or a control character.
    out += DayBandName(rowFacts.band);
    out += "\",\"territory\":\"";
    out += rowFacts.territory;
    out += "\",\"next_change\":";
    const std::optional<ClockChange>& change = memo.NextChange(row, nRow, t, zones);
    // A change exactly 400 days ahead is still told; a later one, or one from the year 10000 on,
    // becomes null.
    if (change && change->tAt - t <= JSON_CHANGE_HORIZON_SECONDS && change->tAt < kAfterCliYears) {
        out += "{\"at\":\"";
        AppendIsoInstant(out, change->tAt);
        out += "\",\"offset_after_minutes\":";
        // Written undivided, unlike the offsets in seconds above: nOffsetAfter is taken to be in
        // minutes already.
        out += std::to_string(change->nOffsetAfter);
        out += '}';
    } else {
        out += "null";
    }
    out += '}';
}

}  // namespace

void AppendJsonString(std::string& out, std::string_view text)
{
    out += '"';
    for (size_t i = 0; i < text.size();) {
        char32_t ch = 0;
        const size_t length = DecodeUtf8(text, i, &ch);
        if (length == 0) {
            out += "\xEF\xBF\xBD";  // U+FFFD for the one byte that is not UTF-8
            // Only one byte is skipped, so that decoding picks up again at the next valid
            // sequence: E2 82 followed by 'A' gives U+FFFD twice and then the 'A'.
            ++i;
            continue;
        }
        switch (ch) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        default:
            if (ch < 0x20 || (ch >= 0x7F && ch < 0xA0) || ch == 0x2028 || ch == 0x2029) {
                AppendUnicodeEscape(out, ch);
            } else {
                out.append(text.substr(i, length));
            }
        }
        i += length;
    }
    out += '"';
}

WriteEnd WriteJsonRange(time_t from, time_t to, long long step, std::span<const CityChoice> rows,
                        ZoneOffsetSource& zones, const CliJsonFacts& facts, const TextSink& out,
                        std::string* pUnreadableZone)
{
    // memos[i] belongs to rows[i] for the whole range, so that what it keeps about one row's next
    // change is not asked of another row.
    std::vector<RowChangeMemo> memos(rows.size());
    return WriteInChunks(from, to, step, out, [&](std::string& chunk, time_t t) {
        for (const CityChoice& row : rows) {
            // All rows are checked before the first byte of the line is appended. WriteInChunks
            // still writes the chunk after a false, so a failure found halfway would leave a
            // broken line at the end of the output.
            if (!row.IsBuiltIn() &&
                !zones.OffsetAt(row.strZoneKey, std::chrono::sys_seconds{std::chrono::seconds{t}})) {
                *pUnreadableZone = row.strZoneKey;
                return false;
            }
        }
        // localOffset may be an empty function, which must not be called; the local offset and
        // each row's from_local_minutes are then null.
        const std::optional<long long> local = facts.localOffset ? facts.localOffset(t) : std::nullopt;
        chunk += "{\"instant\":\"";
        AppendIsoInstant(chunk, t);
        chunk += "\",\"local_offset_minutes\":";
        if (local) {
            AppendMinutes(chunk, *local);
        } else {
            chunk += "null";
        }
        chunk += ",\"rows\":[";
        for (size_t i = 0; i < rows.size(); ++i) {
            if (i > 0) {
                chunk += ',';
            }
            AppendRow(chunk, rows[i], static_cast<int>(i), t, local, zones, facts, memos[i]);
        }
        chunk += "]}\n";
        return true;
    });
}
