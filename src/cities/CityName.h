#pragma once

#include <functional>
#include <string>
#include <string_view>

// The longest name a row shows, in characters (code points: one outside the Basic Multilingual
// Plane counts as one and is never split).
inline constexpr int kCityNameMaxChars = 31;

// Unicode's control characters: U+0000..U+001F and U+007F..U+009F.
bool IsControlCharacter(char32_t point);

// A name as a row shows it: control characters dropped, then cut to kCityNameMaxChars. UTF-8 in and out; a malformed byte becomes U+FFFD.
std::string CleanCityName(std::string_view name);

// The first place a Windows zone display name names: the text after its "(UTC+05:30) " or
// "(UTC) " prefix, up to the first comma, cleaned.
// "(UTC+05:30) Chennai, Kolkata, Mumbai, New Delhi" -> "Chennai";
// "(UTC) Coordinated Universal Time" -> "Coordinated Universal Time".
std::string FirstPlaceOfDisplayName(std::string_view display);

// The name of a row with a chosen zone: the typed name cleaned, or the zone's first place when
// nothing of it remains.
std::string ChooseCityName(std::string_view typed, std::string_view zoneDisplay);

// What a name field of the given width (pixels) shows of name: the name itself when it fits,
// otherwise its longest start in whole characters followed by "…" that fits (the ellipsis
// alone when nothing more does). measure gives the width of a UTF-8 text in the field's font.
std::string FitCityName(std::string_view name, int width, const std::function<int(std::string_view)>& measure);
