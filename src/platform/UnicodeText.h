#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Utf16.h"

// What Unicode's own data says about characters, from tables generated at build time out of the
// Unicode Character Database (make_unicode_tables.py): the same in both builds.

// The code points of a UTF-8 text and back, through the platform's UTF-16 conversion (so a
// malformed byte becomes U+FFFD as it does there).
std::u32string CodePointsOf(std::string_view utf8);
std::string Utf8Of(std::u32string_view points);

// The same for UTF-16, where a lone surrogate (the second half of a pair may not have been typed
// yet) stays a code point of its own, and comes back as it was.
std::u32string CodePointsOf(Utf16View text);
Utf16String Utf16Of(std::u32string_view points);

// Where the extended grapheme clusters of text begin (Unicode's UAX #29): what a reader sees as
// one character, a letter with its accents, a ZWJ emoji sequence, a flag. Ascending offsets in
// code points, from 0 to text.size() inclusive; {0} for an empty text.
std::vector<size_t> GraphemeBoundaries(std::u32string_view text);

bool IsWhiteSpace(char32_t point);        // White_Space
bool IsDefaultIgnorable(char32_t point);  // Default_Ignorable_Code_Point: drawn as nothing
bool IsNonspacingMark(char32_t point);    // General_Category Mn

// True when the first strong character of text is right to left (Bidi_Class R or AL); false
// when it is left to right or there is none.
bool StartsRightToLeft(std::u32string_view text);

// text as a search compares it: accents dropped (canonical decomposition without nonspacing
// marks) and case folded, so that "Bogotá", "BOGOTA" and "bogota" are one text.
std::u32string SearchFolded(std::u32string_view text);
