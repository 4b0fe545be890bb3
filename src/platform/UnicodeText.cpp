/*
 * Converts text between UTF-8, UTF-16 and code points, and answers questions about code points by
 * binary search in sorted tables. GraphemeBoundaries walks the text once and carries a little
 * state from one code point to the next, while StartsRightToLeft and SearchFolded look up each
 * code point by itself. The UTF-8 conversions go through the UTF-16 ones, so malformed input is
 * settled there. No state is kept between calls.
 */
#include "UnicodeText.h"

#include <algorithm>
#include <iterator>

#include "Utf16.h"

namespace {

// Both ends belong to the range; Find relies on this.
struct UnicodeRange {
    char32_t first;
    char32_t last;
};

enum class GraphemeBreak : unsigned char {
    Other,
    CR,
    LF,
    Control,
    Extend,
    ZWJ,
    Regional_Indicator,
    Prepend,
    SpacingMark,
    L,
    V,
    T,
    LV,
    LVT,
};

struct GraphemeBreakRange {
    char32_t first;
    char32_t last;
    GraphemeBreak value;
};

struct StrongBidiRange {
    char32_t first;
    char32_t last;
    bool bRightToLeft;
};

struct SearchFold {
    char32_t point;
    char32_t folded;
};

#include "UnicodeTables.inc"

// The range of table that holds point, or nullptr.
template <typename Range, size_t N> const Range* Find(const Range (&table)[N], char32_t point)
{
    const Range* end = std::end(table);
    // upper_bound gives the first range that starts after point, so only the one before it can
    // hold point. This needs a table sorted by first, without overlaps. With ranges 10-20 and
    // 30-40, point 25 finds the second, steps back to the first and misses, as 20 is below 25.
    const Range* found =
        std::upper_bound(std::begin(table), end, point, [](char32_t p, const Range& r) { return p < r.first; });
    // A point before the first range must be caught first, as there is no element to step back to.
    if (found == std::begin(table) || (found - 1)->last < point) {
        return nullptr;
    }
    return found - 1;
}

GraphemeBreak BreakOf(char32_t point)
{
    const GraphemeBreakRange* range = Find(kGraphemeBreakRanges, point);
    return range ? range->value : GraphemeBreak::Other;
}

bool IsPictographic(char32_t point) { return Find(kExtendedPictographicRanges, point) != nullptr; }

bool IsControlLike(GraphemeBreak b)
{
    return b == GraphemeBreak::CR || b == GraphemeBreak::LF || b == GraphemeBreak::Control;
}

}  // namespace

std::u32string CodePointsOf(Utf16View text)
{
    std::u32string points;
    points.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char32_t unit = static_cast<char16_t>(text[i]);
        // Zero stands for the missing unit after the last one. It is no low surrogate, so a high
        // one at the end is kept alone.
        const char32_t next = i + 1 < text.size() ? static_cast<char16_t>(text[i + 1]) : 0;
        if (unit >= 0xD800 && unit <= 0xDBFF && next >= 0xDC00 && next <= 0xDFFF) {
            // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200, which is U+1F600.
            points += 0x10000 + ((unit - 0xD800) << 10) + (next - 0xDC00);
            ++i;
        } else {
            points += unit;
        }
    }
    return points;
}

Utf16String Utf16Of(std::u32string_view points)
{
    Utf16String text;
    text.reserve(points.size());
    for (const char32_t point : points) {
        if (point >= 0x10000) {
            // The way back: U+1F600 less 0x10000 is 0xF600, whose upper bits 0x3D give D83D and
            // whose low ten bits 0x200 give DE00.
            text += static_cast<Utf16Char>(0xD800 + ((point - 0x10000) >> 10));
            text += static_cast<Utf16Char>(0xDC00 + ((point - 0x10000) & 0x3FF));
        } else {
            // A lone surrogate is below 0x10000 and passes through here unchanged.
            text += static_cast<Utf16Char>(point);
        }
    }
    return text;
}

std::u32string CodePointsOf(std::string_view utf8) { return CodePointsOf(Utf8ToUtf16(utf8)); }

std::string Utf8Of(std::u32string_view points) { return Utf16ToUtf8(Utf16Of(points)); }

std::vector<size_t> GraphemeBoundaries(std::u32string_view text)
{
    using enum GraphemeBreak;
    // An empty text returns with this single 0; going on would read text[0] and add the end as a
    // second 0.
    std::vector<size_t> boundaries{0};
    if (text.empty()) {
        return boundaries;
    }
    GraphemeBreak before = BreakOf(text[0]);
    // GB11: an Extended_Pictographic, then Extend*, then ZWJ just before this point.
    bool bPictographic = IsPictographic(text[0]);
    bool bPictographicZwj = false;
    int nRegional = before == Regional_Indicator ? 1 : 0;  // regional indicators in a row so far
    for (size_t i = 1; i < text.size(); ++i) {
        const GraphemeBreak after = BreakOf(text[i]);
        bool bBreak = true;
        // The order of these tests matters. CR LF must come before the control test, which would
        // split it, and the control test before the Extend one, so that a mark after a line break
        // starts a cluster of its own.
        if (before == CR && after == LF) {
            bBreak = false;  // GB3
        } else if (IsControlLike(before) || IsControlLike(after)) {
            bBreak = true;  // GB4, GB5
        } else if (before == L && (after == L || after == V || after == LV || after == LVT)) {
            bBreak = false;  // GB6
        } else if ((before == LV || before == V) && (after == V || after == T)) {
            bBreak = false;  // GB7
        } else if ((before == LVT || before == T) && after == T) {
            bBreak = false;  // GB8
        } else if (after == Extend || after == ZWJ || after == SpacingMark || before == Prepend) {
            bBreak = false;  // GB9, GB9a, GB9b
        } else if (bPictographicZwj && IsPictographic(text[i])) {
            bBreak = false;  // GB11
        } else if (before == Regional_Indicator && after == Regional_Indicator) {
            // nRegional counts the run up to and including before, so an odd count means that
            // before still lacks its partner. Four in a row break only at the third, where the
            // count is 2: the boundaries are 0, 2 and 4.
            bBreak = nRegional % 2 == 0;  // GB12, GB13: flags pair up
        }
        if (bBreak) {
            boundaries.push_back(i);
        }
        // Must be worked out before bPictographic is updated: a ZWJ is not Extend, so it clears
        // that flag just below.
        bPictographicZwj = bPictographic && after == ZWJ;
        if (IsPictographic(text[i])) {
            // Extend leaves the flag as it was, so marks may stand between the pictograph and its
            // ZWJ.
            bPictographic = true;
        } else if (after != Extend) {
            bPictographic = false;
        }
        nRegional = after == Regional_Indicator ? nRegional + 1 : 0;
        before = after;
    }
    boundaries.push_back(text.size());
    return boundaries;
}

bool IsWhiteSpace(char32_t point) { return Find(kWhiteSpaceRanges, point) != nullptr; }

bool IsDefaultIgnorable(char32_t point) { return Find(kDefaultIgnorableRanges, point) != nullptr; }

bool IsNonspacingMark(char32_t point) { return Find(kNonspacingMarkRanges, point) != nullptr; }

bool StartsRightToLeft(std::u32string_view text)
{
    // Points without a strong direction, such as digits and spaces, are in no range and are passed
    // over.
    for (const char32_t point : text) {
        if (const StrongBidiRange* range = Find(kStrongBidiRanges, point)) {
            return range->bRightToLeft;
        }
    }
    return false;
}

std::u32string SearchFolded(std::u32string_view text)
{
    std::u32string folded;
    folded.reserve(text.size());
    for (const char32_t point : text) {
        // Dropped marks make the result shorter than text, so offsets in one do not fit the other.
        if (IsNonspacingMark(point)) {
            continue;
        }
        const SearchFold* end = std::end(kSearchFolds);
        // lower_bound needs kSearchFolds sorted by point. It gives the first entry not below
        // point, which may be a later one, hence the equality test; a point without an entry stays
        // as it is.
        const SearchFold* found = std::lower_bound(std::begin(kSearchFolds), end, point,
                                                   [](const SearchFold& f, char32_t p) { return f.point < p; });
        folded += found != end && found->point == point ? found->folded : point;
    }
    return folded;
}
