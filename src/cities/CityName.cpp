#include "CityName.h"

#include <algorithm>

#include "Utf16.h"

namespace {

bool IsHighSurrogate(Utf16Char unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(Utf16Char unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

std::string_view TrimSpaces(std::string_view text)
{
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}

}  // namespace

bool IsControlCharacter(char32_t point) { return point < 0x20 || (point >= 0x7F && point <= 0x9F); }

std::string CleanCityName(std::string_view name)
{
    // Counted in UTF-16, where a pair of surrogates is one character; the conversion has already
    // replaced any unpaired one.
    const Utf16String wide = Utf8ToUtf16(name);
    Utf16String kept;
    int nChars = 0;
    for (size_t i = 0; i < wide.size() && nChars < kCityNameMaxChars; ++i) {
        if (IsControlCharacter(wide[i])) {
            continue;
        }
        kept += wide[i];
        if (IsHighSurrogate(wide[i]) && i + 1 < wide.size()) {
            kept += wide[++i];
        }
        ++nChars;
    }
    return Utf16ToUtf8(kept);
}

std::string FirstPlaceOfDisplayName(std::string_view display)
{
    if (display.starts_with("(UTC") || display.starts_with("(GMT")) {
        const size_t close = display.find(')');
        if (close != std::string_view::npos) {
            display.remove_prefix(close + 1);
        }
    }
    return CleanCityName(TrimSpaces(display.substr(0, display.find(','))));
}

std::string ChooseCityName(std::string_view typed, std::string_view zoneDisplay)
{
    std::string name = CleanCityName(typed);
    return name.empty() ? FirstPlaceOfDisplayName(zoneDisplay) : name;
}

std::string NameForNewZone(std::string_view name, std::string_view oldDisplay, std::string_view newDisplay)
{
    const std::string cleaned = CleanCityName(name);
    if (cleaned.empty() || (!oldDisplay.empty() && cleaned == FirstPlaceOfDisplayName(oldDisplay))) {
        return FirstPlaceOfDisplayName(newDisplay);
    }
    return std::string(name);
}

size_t CityNameFieldLength(Utf16View text)
{
    size_t units = 0;
    for (int nChars = 0; units < text.size() && nChars < kCityNameMaxChars; ++nChars) {
        const bool bPair = IsHighSurrogate(text[units]) && units + 1 < text.size() && IsLowSurrogate(text[units + 1]);
        units += bPair ? 2 : 1;
    }
    return units;
}

NameField CutNameField(Utf16View text, size_t caret)
{
    caret = std::min(caret, text.size());
    size_t nChars = 0;
    for (size_t i = 0; i < text.size(); ++i, ++nChars) {
        if (IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            ++i;
        }
    }
    NameField field{Utf16String(text), caret};
    for (; nChars > static_cast<size_t>(kCityNameMaxChars) && field.caret > 0; --nChars) {
        const size_t at = field.caret;
        const bool bPair = at >= 2 && IsLowSurrogate(field.text[at - 1]) && IsHighSurrogate(field.text[at - 2]);
        const size_t units = bPair ? 2 : 1;
        field.text.erase(at - units, units);
        field.caret -= units;
    }
    // Nothing was inserted before the caret: the end goes instead.
    field.text.resize(CityNameFieldLength(field.text));
    field.caret = std::min(field.caret, field.text.size());
    return field;
}

std::string FitCityName(std::string_view name, int width, const std::function<int(std::string_view)>& measure)
{
    if (measure(name) <= width) {
        return std::string(name);
    }
    // Whole characters only: a start never ends inside a UTF-8 sequence.
    std::string fitted = "\u2026";
    for (size_t end = 0; end < name.size();) {
        size_t next = end + 1;
        while (next < name.size() && (static_cast<unsigned char>(name[next]) & 0xC0) == 0x80) {
            ++next;
        }
        std::string candidate = std::string(name.substr(0, next)) + "\u2026";
        if (measure(candidate) > width) {
            break;
        }
        fitted = std::move(candidate);
        end = next;
    }
    return fitted;
}
