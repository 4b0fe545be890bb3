#pragma once

#include <string>
#include <string_view>

// Text is UTF-8 in our own code and UTF-16 only at a W call. The code unit is wchar_t on Windows,
// so that a converted text goes straight to the W functions, and char16_t elsewhere, where
// wchar_t is 32 bits wide.
#ifdef _WIN32
using Utf16Char = wchar_t;
#else
using Utf16Char = char16_t;
#endif
using Utf16String = std::basic_string<Utf16Char>;
using Utf16View = std::basic_string_view<Utf16Char>;

// Both directions keep every character, astral ones as surrogate pairs, and stop at nothing: an
// embedded NUL is a character like any other. Malformed input (a stray UTF-8 byte, an unpaired
// surrogate) becomes U+FFFD, as the Windows conversions do since Vista.
Utf16String Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(Utf16View utf16);
