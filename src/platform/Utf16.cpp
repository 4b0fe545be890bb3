/*
 * Converts between UTF-8 and UTF-16, through the Win32 calls on Windows and by hand elsewhere. The
 * Windows half runs each conversion twice, first for the length and then for the text. The other
 * half works one code point at a time: DecodeUtf8 reads one and moves the position on, AppendUtf8
 * writes one, and the two public functions split and join the surrogate pairs.
 */
#include "Utf16.h"

#ifdef _WIN32

#include "Win32.h"

Utf16String Utf8ToUtf16(std::string_view utf8)
{
    // The Win32 call treats a length of zero as an error, so an empty text is answered here.
    if (utf8.empty()) {
        return {};
    }
    const int size = static_cast<int>(utf8.size());
    // With an explicit size no terminator is expected or counted, so the length is exactly that of
    // the text. Flags of 0 have malformed bytes replaced instead of failing the call. A failure
    // gives 0 and so an empty result.
    const int length = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
    Utf16String utf16(static_cast<size_t>(length > 0 ? length : 0), L'\0');
    if (length > 0) {
        ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, utf16.data(), length);
    }
    return utf16;
}

std::string Utf16ToUtf8(Utf16View utf16)
{
    if (utf16.empty()) {
        return {};
    }
    const int size = static_cast<int>(utf16.size());
    const int length = ::WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<size_t>(length > 0 ? length : 0), '\0');
    if (length > 0) {
        ::WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, utf8.data(), length, nullptr, nullptr);
    }
    return utf8;
}

#else

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The code point at text[pos], advancing pos past it. A malformed sequence gives U+FFFD for its
// longest valid-looking start, as Unicode recommends and the Windows conversion does.
char32_t DecodeUtf8(std::string_view text, size_t& pos)
{
    // Needs pos inside the text. The lead byte is consumed whatever follows, so each call moves on
    // and the caller's loop ends.
    const auto lead = static_cast<unsigned char>(text[pos++]);
    if (lead < 0x80) {
        return lead;
    }
    int count = 0;  // continuation bytes still expected
    char32_t point = 0;
    unsigned char low = 0x80;   // range of the first continuation byte: rules out overlong
    unsigned char high = 0xBF;  // forms, surrogates and points past U+10FFFF
    if (lead >= 0xC2 && lead <= 0xDF) {
        count = 1;
        point = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        count = 2;
        point = lead & 0x0F;
        // After E0 a byte below A0 would spell a point under U+0800, which fits in two bytes.
        low = lead == 0xE0 ? 0xA0 : 0x80;
        // After ED a byte above 9F would spell a surrogate, D800 or higher.
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        count = 3;
        point = lead & 0x07;
        // After F0 a byte below 90 would spell a point under U+10000; after F4 one above 8F would
        // pass U+10FFFF.
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        // A stray continuation byte, C0, C1 or anything from F5 up starts no valid sequence and is
        // replaced alone.
        return kReplacement;
    }
    for (int i = 0; i < count; ++i) {
        if (pos >= text.size()) {
            return kReplacement;
        }
        const auto byte = static_cast<unsigned char>(text[pos]);
        // The offending byte is not consumed, as it may start the next character: E2 82 41 gives
        // one U+FFFD and then the letter A.
        if (i == 0 ? (byte < low || byte > high) : !IsContinuation(byte)) {
            return kReplacement;
        }
        // Each continuation byte adds six bits. E2 82 AC goes from 2 to 0x82 to 0x20AC, the euro
        // sign.
        point = point << 6 | (byte & 0x3F);
        ++pos;
    }
    return point;
}

// Writes one to four bytes, the first carrying the top bits and each later one six more: U+20AC
// becomes E2 82 AC. Surrogates are not checked for here, so Utf16ToUtf8 replaces unpaired ones
// first.
void AppendUtf8(std::string& text, char32_t point)
{
    if (point < 0x80) {
        text += static_cast<char>(point);
    } else if (point < 0x800) {
        text += static_cast<char>(0xC0 | point >> 6);
        text += static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        text += static_cast<char>(0xE0 | point >> 12);
        text += static_cast<char>(0x80 | (point >> 6 & 0x3F));
        text += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | point >> 18);
        text += static_cast<char>(0x80 | (point >> 12 & 0x3F));
        text += static_cast<char>(0x80 | (point >> 6 & 0x3F));
        text += static_cast<char>(0x80 | (point & 0x3F));
    }
}

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

Utf16String Utf8ToUtf16(std::string_view utf8)
{
    Utf16String utf16;
    // Enough for any input: no sequence gives more UTF-16 units than it has bytes.
    utf16.reserve(utf8.size());
    for (size_t pos = 0; pos < utf8.size();) {
        const char32_t point = DecodeUtf8(utf8, pos);
        if (point < 0x10000) {
            utf16 += static_cast<char16_t>(point);
        } else {
            utf16 += static_cast<char16_t>(0xD800 + ((point - 0x10000) >> 10));
            utf16 += static_cast<char16_t>(0xDC00 + ((point - 0x10000) & 0x3FF));
        }
    }
    return utf16;
}

std::string Utf16ToUtf8(Utf16View utf16)
{
    std::string utf8;
    utf8.reserve(utf16.size());
    for (size_t i = 0; i < utf16.size(); ++i) {
        const char16_t unit = utf16[i];
        if (IsHighSurrogate(unit) && i + 1 < utf16.size() && IsLowSurrogate(utf16[i + 1])) {
            AppendUtf8(utf8, 0x10000 + (static_cast<char32_t>(unit - 0xD800) << 10) + (utf16[i + 1] - 0xDC00));
            ++i;
        } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
            // Only this one unit is replaced; the next is then read on its own.
            AppendUtf8(utf8, kReplacement);
        } else {
            AppendUtf8(utf8, unit);
        }
    }
    return utf8;
}

#endif
