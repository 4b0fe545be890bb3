#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "Utf16.h"

// The longest name a row keeps, in code points (one outside the Basic Multilingual Plane counts
// as one). A name is only ever cut between grapheme clusters, what a reader sees as one
// character: an accent stays with its letter, a ZWJ sequence, a flag or an emoji with its
// modifier stays whole.
inline constexpr int kCityNameMaxChars = 31;

// Unicode's control characters: U+0000..U+001F and U+007F..U+009F.
bool IsControlCharacter(char32_t point);

// A name as a row shows it: each run of tabs and line breaks becomes one space, other control
// characters go, white space at either end is trimmed, a name with nothing visible left (white
// space and characters drawn as nothing) is empty, and the rest is cut to its longest start of
// whole grapheme clusters within kCityNameMaxChars. UTF-8 in and out; a malformed byte becomes
// U+FFFD.
std::string CleanCityName(std::string_view name);

// The first place a Windows zone display name names: the text after its "(UTC+05:30) " or
// "(UTC) " prefix, up to the first comma, cleaned.
// "(UTC+05:30) Chennai, Kolkata, Mumbai, New Delhi" -> "Chennai";
// "(UTC) Coordinated Universal Time" -> "Coordinated Universal Time".
std::string FirstPlaceOfDisplayName(std::string_view display);

// The name of a row with a chosen zone: the typed name cleaned, or the zone's first place when
// nothing of it remains.
std::string ChooseCityName(std::string_view typed, std::string_view zoneDisplay);

// A name field after an edit (typed or pasted), from its text before the edit. When the field
// now holds more than kCityNameMaxChars code points, what the edit inserted is cut to its longest
// start of whole grapheme clusters that fits, so that what was there stays, and the caret stands
// after what is left of the insertion (UTF-16 units). A lone surrogate (the second half of a pair
// may not have come yet) counts as one code point.
struct NameField {
    Utf16String text;
    size_t caret = 0;
    friend bool operator==(const NameField&, const NameField&) = default;
};
NameField CutNameField(Utf16View before, Utf16View after);

// What a name field of the given width (pixels) shows of name: the name itself when it fits,
// otherwise its longest start in whole grapheme clusters, white space trimmed, followed by "…",
// that fits (the ellipsis alone when nothing more does). A right-to-left name's ellipsis is
// followed by a right-to-left mark, so that it shows at the end the name is read towards.
// measure gives the width of a UTF-8 text as the field draws it.
std::string FitCityName(std::string_view name, int width, const std::function<int(std::string_view)>& measure);

// The right-to-left mark (U+200F) that follows the ellipsis of a right-to-left name.
inline constexpr char kRightToLeftMark[] = "\u200F";
