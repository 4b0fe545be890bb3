#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "Utf16.h"

// The longest name a row shows, in characters (code points: one outside the Basic Multilingual
// Plane counts as one and is never split).
inline constexpr int kCityNameMaxChars = 31;

// Unicode's control characters: U+0000..U+001F and U+007F..U+009F.
bool IsControlCharacter(char32_t point);

// A name as a row shows it: control characters dropped, then cut to kCityNameMaxChars. UTF-8 in and out; a malformed
// byte becomes U+FFFD.
std::string CleanCityName(std::string_view name);

// The first place a Windows zone display name names: the text after its "(UTC+05:30) " or
// "(UTC) " prefix, up to the first comma, cleaned.
// "(UTC+05:30) Chennai, Kolkata, Mumbai, New Delhi" -> "Chennai";
// "(UTC) Coordinated Universal Time" -> "Coordinated Universal Time".
std::string FirstPlaceOfDisplayName(std::string_view display);

// The name of a row with a chosen zone: the typed name cleaned, or the zone's first place when
// nothing of it remains.
std::string ChooseCityName(std::string_view typed, std::string_view zoneDisplay);

// The name after its row's zone changes from oldDisplay (empty: the built-in city) to newDisplay:
// an empty name, or one that is still the old zone's first place, becomes the new zone's first
// place; a name of the user's own stays as it is.
std::string NameForNewZone(std::string_view name, std::string_view oldDisplay, std::string_view newDisplay);

// How many UTF-16 units of a name field's text hold its first kCityNameMaxChars characters. The
// field is cut while it is typed, when the second half of a surrogate pair may not have come yet:
// a pair counts as one character and is never split, and so does a lone surrogate.
size_t CityNameFieldLength(Utf16View text);

// A name field after an insertion (typed or pasted) that ends at the caret, in UTF-16 units. When
// it made the field longer than kCityNameMaxChars characters, the characters just before the
// caret go, as many as it is over, so that what was there stays and the insertion is cut; the
// caret stays after what is left of it.
struct NameField {
    Utf16String text;
    size_t caret = 0;
    friend bool operator==(const NameField&, const NameField&) = default;
};
NameField CutNameField(Utf16View text, size_t caret);

// What a name field of the given width (pixels) shows of name: the name itself when it fits,
// otherwise its longest start in whole characters followed by "…" that fits (the ellipsis
// alone when nothing more does). measure gives the width of a UTF-8 text in the field's font.
std::string FitCityName(std::string_view name, int width, const std::function<int(std::string_view)>& measure);
