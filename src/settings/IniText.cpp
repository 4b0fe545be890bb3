/*
 * Holds an INI file as a list of lines, each with its own ending, so that what is not changed is
 * written back as it was read. FromBytes decodes the bytes and splits them, and ToBytes joins the
 * lines again as UTF-16. Value, SetValue and RemoveValue share one search: FindSection gives the
 * header's index, and FindValue looks from there to the next header. Names match without regard to
 * ASCII case, and the first match counts for sections and values alike. The two number parsers
 * stand apart and work on a value's text.
 */
#include "IniText.h"

#include <charconv>
#include <limits>

namespace {

constexpr size_t npos = static_cast<size_t>(-1);

// What a written line ends with: the ending Windows' own profile functions write.
const Utf16String kLineEnd{Utf16Char('\r'), Utf16Char('\n')};

bool IsBlank(Utf16Char c) { return c == u' ' || c == u'\t'; }

// The result is a view into the caller's text and is valid only as long as that text.
Utf16View Trimmed(Utf16View text)
{
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Only A to Z are folded, so names that differ in the case of an accented letter stay different.
Utf16Char FoldAscii(Utf16Char c) { return c >= u'A' && c <= u'Z' ? static_cast<Utf16Char>(c - u'A' + u'a') : c; }

bool SameName(Utf16View a, Utf16View b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (FoldAscii(a[i]) != FoldAscii(b[i])) {
            return false;
        }
    }
    return true;
}

// A header's section name, or nothing when the line is not a header.
std::optional<Utf16View> HeaderName(Utf16View line)
{
    line = Trimmed(line);
    if (line.empty() || line.front() != u'[') {
        return std::nullopt;
    }
    const size_t close = line.find(u']');
    // A header without its closing bracket still counts, with the rest of the line as its name;
    // anything after the bracket is ignored. "[ Zones ] x" and "[Zones" both give "Zones".
    return Trimmed(line.substr(1, close == Utf16View::npos ? Utf16View::npos : close - 1));
}

// Strict UTF-8: no overlong form, no surrogate, nothing past U+10FFFF.
bool IsValidUtf8(std::span<const std::uint8_t> bytes)
{
    for (size_t i = 0; i < bytes.size();) {
        const std::uint8_t lead = bytes[i];
        size_t length = 0;
        char32_t cp = 0;
        // The ranges leave out bytes that cannot start a character: 80 to BF only continue one, C0
        // and C1 could only start overlong forms, and F5 on would pass U+10FFFF.
        if (lead < 0x80) {
            ++i;
            continue;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            cp = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            cp = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            cp = lead & 0x07;
        } else {
            return false;
        }
        if (i + length > bytes.size()) {
            return false;
        }
        for (size_t k = 1; k < length; ++k) {
            if ((bytes[i + k] & 0xC0) != 0x80) {
                return false;
            }
            cp = cp << 6 | (bytes[i + k] & 0x3F);
        }
        // The smallest code point that needs this many bytes. E0 80 80 decodes to 0, below 0x800,
        // and is refused as overlong; ED A0 80 gives 0xD800, a surrogate, and is refused too.
        const char32_t least = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
        if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            return false;
        }
        i += length;
    }
    return true;
}

// The order of the tests matters: byte order marks first, then unmarked UTF-8, and the
// byte-by-byte reading last, because it accepts anything and would hide the others.
Utf16String Decode(std::span<const std::uint8_t> bytes)
{
    Utf16String text;
    if (bytes.size() >= 2 && ((bytes[0] == 0xFF && bytes[1] == 0xFE) || (bytes[0] == 0xFE && bytes[1] == 0xFF))) {
        const bool bLittle = bytes[0] == 0xFF;
        text.reserve(bytes.size() / 2);
        // Starts behind the mark and takes whole pairs, so an odd last byte is dropped. FF FE 41
        // 00 and FE FF 00 41 both give "A".
        for (size_t i = 2; i + 1 < bytes.size(); i += 2) {
            const unsigned lo = bLittle ? bytes[i] : bytes[i + 1];
            const unsigned hi = bLittle ? bytes[i + 1] : bytes[i];
            text += static_cast<Utf16Char>(lo | hi << 8);
        }
        return text;
    }
    if (bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF) {
        bytes = bytes.subspan(3);
        return Utf8ToUtf16(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    }
    if (IsValidUtf8(bytes)) {
        return Utf8ToUtf16(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    }
    text.reserve(bytes.size());
    // Each byte becomes the unit of the same value, as in Latin-1: E9 turns into U+00E9.
    for (const std::uint8_t b : bytes) {
        text += static_cast<Utf16Char>(b);
    }
    return text;
}

template <class Number> std::optional<Number> ParseDecimal(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    Number value{};
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value, 10);
    // The number must be the whole text and fit its type. " 12 " gives 12; an empty text, "12px"
    // and "+5" give nothing, as from_chars takes no plus sign.
    if (text.empty() || ec != std::errc() || ptr != end) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

IniText IniText::FromBytes(std::span<const std::uint8_t> bytes)
{
    IniText ini;
    const Utf16String text = Decode(bytes);
    size_t start = 0;
    // Text that ends with a line ending gives no extra empty line after it.
    while (start < text.size()) {
        size_t stop = start;
        while (stop < text.size() && text[stop] != u'\r' && text[stop] != u'\n') {
            ++stop;
        }
        size_t next = stop;
        if (next < text.size()) {
            // CR LF counts as one ending, a lone CR or LF as one of its own. In "a\r\nb" the first
            // line stops at 1 and the next starts at 3.
            next += text[next] == u'\r' && next + 1 < text.size() && text[next + 1] == u'\n' ? 2 : 1;
        }
        ini.m_lines.push_back(Line{text.substr(start, stop - start), text.substr(stop, next - stop)});
        start = next;
    }
    return ini;
}

std::vector<std::uint8_t> IniText::ToBytes() const
{
    // The output is little-endian UTF-16 with its mark, whatever encoding was read; Decode knows
    // it by these two bytes.
    std::vector<std::uint8_t> bytes{0xFF, 0xFE};
    const auto put = [&bytes](const Utf16String& units) {
        for (const Utf16Char unit : units) {
            bytes.push_back(static_cast<std::uint8_t>(unit & 0xFF));
            bytes.push_back(static_cast<std::uint8_t>(static_cast<unsigned>(unit) >> 8 & 0xFF));
        }
    };
    for (const Line& line : m_lines) {
        put(line.text);
        put(line.end);
    }
    return bytes;
}

size_t IniText::FindSection(std::string_view section) const
{
    const Utf16String wanted = Utf8ToUtf16(section);
    for (size_t i = 0; i < m_lines.size(); ++i) {
        if (const auto name = HeaderName(m_lines[i].text); name && SameName(*name, wanted)) {
            return i;
        }
    }
    return npos;
}

// The header argument must be the index of a header line. *last receives the section's last line,
// which is the header itself when nothing follows it.
size_t IniText::FindValue(size_t header, std::string_view name, size_t* last) const
{
    const Utf16String wanted = Utf8ToUtf16(name);
    size_t found = npos;
    size_t i = header + 1;
    // Runs on after a match, because *last needs the end of the section.
    for (; i < m_lines.size() && !HeaderName(m_lines[i].text); ++i) {
        const Utf16View line = m_lines[i].text;
        const size_t equals = line.find(u'=');
        if (found == npos && equals != Utf16View::npos && SameName(Trimmed(line.substr(0, equals)), wanted)) {
            found = i;
        }
    }
    *last = i - 1;
    return found;
}

std::optional<std::string> IniText::Value(std::string_view section, std::string_view name) const
{
    const size_t header = FindSection(section);
    if (header == npos) {
        return std::nullopt;
    }
    size_t last = 0;
    const size_t line = FindValue(header, name, &last);
    if (line == npos) {
        return std::nullopt;
    }
    const Utf16View text = m_lines[line].text;
    // Only the first equals sign divides the line, so a value may contain more of them: "a = b=c"
    // gives "b=c".
    return Utf16ToUtf8(Trimmed(text.substr(text.find(u'=') + 1)));
}

bool IniText::SetValue(std::string_view section, std::string_view name, std::string_view value)
{
    Utf16String text = Utf8ToUtf16(name);
    text += u'=';
    for (Utf16Char c : Utf8ToUtf16(value)) {
        // A line break inside a value would split it into two lines at the next reading, so breaks
        // and null characters become spaces.
        text += c == u'\r' || c == u'\n' || c == 0 ? u' ' : c;
    }
    // A last line without its ending gets one before anything follows it.
    const auto endLastLine = [this] {
        if (!m_lines.empty() && m_lines.back().end.empty()) {
            m_lines.back().end = kLineEnd;
        }
    };
    size_t header = FindSection(section);
    if (header == npos) {
        endLastLine();
        Utf16String headerText(1, u'[');
        headerText += Utf8ToUtf16(section);
        headerText += u']';
        m_lines.push_back(Line{headerText, kLineEnd});
        m_lines.push_back(Line{text, kLineEnd});
        return true;
    }
    size_t last = 0;
    const size_t line = FindValue(header, name, &last);
    if (line != npos) {
        const Utf16View old = m_lines[line].text;
        const Utf16View written = text;
        // Blanks around the value are left out, as Value does not return them either. "x= 5" set
        // to "5" is no change: the line stays as it is and the caller learns that nothing needs
        // writing.
        if (Trimmed(old.substr(old.find(u'=') + 1)) == Trimmed(written.substr(written.find(u'=') + 1))) {
            return false;
        }
        // Only the text is replaced, with the name spelt as the caller gives it; the line keeps
        // its ending.
        m_lines[line].text = std::move(text);
        return true;
    }
    // After the section's last line that holds anything, so that a blank line before the next
    // section stays where it was.
    size_t after = last;
    // Stops at the header at the latest. With the header at 4, a value at 5, a blank line at 6 and
    // the next header at 7, last is 6, after becomes 5 and the new line goes in at 6.
    while (after > header && Trimmed(m_lines[after].text).empty()) {
        --after;
    }
    // Without an ending on the file's last line, the new line would run on in the same line.
    if (after == m_lines.size() - 1) {
        endLastLine();
    }
    m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(after + 1), Line{text, kLineEnd});
    return true;
}

bool IniText::RemoveValue(std::string_view section, std::string_view name)
{
    const size_t header = FindSection(section);
    if (header == npos) {
        return false;
    }
    size_t last = 0;
    const size_t line = FindValue(header, name, &last);
    if (line == npos) {
        return false;
    }
    // Takes out one line only. If the name stands there twice, the second line is then the one
    // that Value finds.
    m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(line));
    return true;
}

// Nothing for a number outside the range of int, such as "2147483648" where int has 32 bits.
std::optional<int> ParseIniInt(std::string_view text) { return ParseDecimal<int>(text); }

std::optional<std::uint32_t> ParseIniDword(std::string_view text)
{
    if (text.find('-') != std::string_view::npos) {
        return std::nullopt;
    }
    // Takes values up to 4294967295; a larger one gives nothing instead of wrapping round.
    return ParseDecimal<std::uint32_t>(text);
}
