#include "CliQuote.h"

#include <algorithm>
#include <vector>

#include "UnicodeText.h"

namespace {

// The length of the UTF-8 sequence that starts text, or 0 when none does: overlong forms,
// surrogates and code points past U+10FFFF are not UTF-8.
size_t GetUtf8Length(std::string_view text)
{
    const auto byteAt = [text](size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0u; };
    const unsigned lead = byteAt(0);
    if (lead < 0x80) {
        return 1;
    }
    size_t length = 0;
    unsigned secondLow = 0x80;  // some leads narrow the range of the byte after them
    unsigned secondHigh = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        secondLow = lead == 0xE0 ? 0xA0 : 0x80;
        secondHigh = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        secondLow = lead == 0xF0 ? 0x90 : 0x80;
        secondHigh = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (byteAt(1) < secondLow || byteAt(1) > secondHigh) {
        return 0;
    }
    for (size_t i = 2; i < length; ++i) {
        if (byteAt(i) < 0x80 || byteAt(i) > 0xBF) {
            return 0;
        }
    }
    return length;
}

void AppendEscape(std::string& out, std::string_view prefix, unsigned value)
{
    constexpr std::string_view HEX_DIGITS = "0123456789abcdef";
    out += prefix;
    out += HEX_DIGITS[value >> 4];
    out += HEX_DIGITS[value & 0xF];
}

// How many bytes of text hold its first kMaxQuotedChars characters, ending between grapheme
// clusters; text.size() when it has no more.
size_t QuotedLength(std::string_view text)
{
    std::vector<size_t> ends;  // the byte after each character
    for (size_t i = 0; i < text.size();) {
        const size_t length = GetUtf8Length(text.substr(i));
        i += length == 0 ? 1 : length;
        ends.push_back(i);
    }
    if (ends.size() <= kMaxQuotedChars) {
        return text.size();
    }
    // Clusters are read where the text is UTF-8 throughout; a byte that is not ends one anyway.
    const size_t room = ends[kMaxQuotedChars - 1];
    const std::string_view start = text.substr(0, ends[std::min(ends.size(), 2 * kMaxQuotedChars) - 1]);
    for (size_t i = 0; i < start.size();) {
        const size_t length = GetUtf8Length(start.substr(i));
        if (length == 0) {
            return room;
        }
        i += length;
    }
    const std::vector<size_t> boundaries = GraphemeBoundaries(CodePointsOf(start));
    const auto past = std::upper_bound(boundaries.begin(), boundaries.end(), kMaxQuotedChars);
    const size_t nChars = *(past - 1);
    return nChars == 0 ? room : ends[nChars - 1];
}

}  // namespace

std::string QuoteArgument(std::string_view whole)
{
    const size_t shown = QuotedLength(whole);
    const std::string_view text = whole.substr(0, shown);
    std::string out = "'";
    for (size_t i = 0; i < text.size();) {
        const unsigned char ch = static_cast<unsigned char>(text[i]);
        const size_t length = GetUtf8Length(text.substr(i));
        if (ch == '\\') {
            out += "\\\\";
        } else if (ch == '\n') {
            out += "\\n";
        } else if (ch == '\t') {
            out += "\\t";
        } else if (ch == '\r') {
            out += "\\r";
        } else if (length == 0 || ch < 0x20 || ch == 0x7F) {
            AppendEscape(out, "\\x", ch);
        } else if (ch == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0) {
            // U+0080..U+009F: controls that some terminals obey.
            AppendEscape(out, "\\u00", static_cast<unsigned char>(text[i + 1]));
        } else {
            out += text.substr(i, length);
        }
        i += length == 0 ? 1 : length;
    }
    if (shown < whole.size()) {
        out += "\u2026";
    }
    out += '\'';
    return out;
}
