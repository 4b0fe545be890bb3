#include "CityName.h"

#include <algorithm>

#include "UnicodeText.h"
#include "Utf16.h"

namespace {

// Tabs and line breaks: inside a name each run of them is one space.
bool IsBreakOrTab(char32_t point)
{
    return (point >= 0x09 && point <= 0x0D) || point == 0x85 || point == 0x2028 || point == 0x2029;
}

size_t UnitsOf(std::u32string_view points)
{
    return points.size() +
           static_cast<size_t>(std::count_if(points.begin(), points.end(), [](char32_t p) { return p >= 0x10000; }));
}

// The longest start of text in whole grapheme clusters within limit code points. A first
// cluster longer than the limit alone (a letter under dozens of marks) keeps its first limit.
size_t ClusterCut(std::u32string_view text, size_t limit)
{
    if (text.size() <= limit) {
        return text.size();
    }
    const std::vector<size_t> boundaries = GraphemeBoundaries(text);
    const auto past = std::upper_bound(boundaries.begin(), boundaries.end(), limit);
    const size_t cut = *(past - 1);
    return cut == 0 ? limit : cut;
}

void TrimWhiteSpaceEnd(std::u32string& text)
{
    while (!text.empty() && IsWhiteSpace(text.back())) {
        text.pop_back();
    }
}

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
    std::u32string kept;
    bool bBreak = false;
    for (const char32_t point : CodePointsOf(name)) {
        // A run of white space that holds a tab or a line break is one space.
        if (IsBreakOrTab(point)) {
            TrimWhiteSpaceEnd(kept);
            bBreak = true;
            continue;
        }
        if (IsControlCharacter(point) || (bBreak && IsWhiteSpace(point))) {
            continue;
        }
        if (bBreak && !kept.empty()) {
            kept += U' ';
        }
        bBreak = false;
        kept += point;
    }
    const auto first = std::find_if_not(kept.begin(), kept.end(), IsWhiteSpace);
    kept.erase(kept.begin(), first);
    TrimWhiteSpaceEnd(kept);
    if (std::all_of(kept.begin(), kept.end(), [](char32_t p) { return IsWhiteSpace(p) || IsDefaultIgnorable(p); })) {
        return std::string();
    }
    kept.resize(ClusterCut(kept, kCityNameMaxChars));
    TrimWhiteSpaceEnd(kept);
    return Utf8Of(kept);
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

NameField CutNameField(Utf16View before, Utf16View after)
{
    const std::u32string old = CodePointsOf(before);
    std::u32string text = CodePointsOf(after);
    // The edit replaced what lay between the common start and the common end with the insertion.
    const size_t shorter = std::min(old.size(), text.size());
    size_t start = 0;
    while (start < shorter && old[start] == text[start]) {
        ++start;
    }
    size_t tail = 0;
    while (tail < shorter - start && old[old.size() - 1 - tail] == text[text.size() - 1 - tail]) {
        ++tail;
    }
    const size_t inserted = text.size() - tail - start;
    constexpr auto kMax = static_cast<size_t>(kCityNameMaxChars);
    size_t end = start + inserted;
    if (text.size() > kMax) {
        const size_t keep = inserted - std::min(inserted, text.size() - kMax);
        const std::vector<size_t> boundaries = GraphemeBoundaries(text);
        // The insertion's last boundary that leaves room; none (it begins with a mark): all of it goes.
        const auto past = std::upper_bound(boundaries.begin(), boundaries.end(), start + keep);
        const size_t cut = past != boundaries.begin() && *(past - 1) >= start ? *(past - 1) : start;
        text.erase(cut, end - cut);
        end = cut;
        // It was too long before the edit: its end goes too.
        text.resize(ClusterCut(text, kMax));
        end = std::min(end, text.size());
    }
    return NameField{Utf16Of(text), UnitsOf(std::u32string_view(text).substr(0, end))};
}

std::string FitCityName(std::string_view name, int width, const std::function<int(std::string_view)>& measure)
{
    if (measure(name) <= width) {
        return std::string(name);
    }
    const std::u32string points = CodePointsOf(name);
    const std::string ellipsis = StartsRightToLeft(points) ? std::string("\u2026") + kRightToLeftMark : "\u2026";
    std::string fitted = ellipsis;
    const std::vector<size_t> boundaries = GraphemeBoundaries(points);
    for (size_t i = 1; i + 1 < boundaries.size(); ++i) {
        std::u32string start = points.substr(0, boundaries[i]);
        TrimWhiteSpaceEnd(start);
        std::string candidate = Utf8Of(start) + ellipsis;
        if (measure(candidate) > width) {
            break;
        }
        fitted = std::move(candidate);
    }
    return fitted;
}
