/*
 * Builds the tooltip row by row in UTF-16 units, the measure of its limit. Each line is converted
 * whole first, and only one that does not fit goes to CutLine, which works on code points so that
 * it can stop at a grapheme boundary.
 */
#include "TrayTip.h"

#include <string>

#include "UnicodeText.h"

namespace {

constexpr Utf16Char kEllipsis = 0x2026;
constexpr Utf16Char kLineBreak = '\n';

// The longest start of line, ended between graphemes, that leaves room for the "…" within
// nRoom units; white space before the "…" is dropped. Empty when no grapheme fits.
Utf16String CutLine(const std::string& line, size_t nRoom)
{
    const std::u32string points = CodePointsOf(line);
    const std::vector<size_t> boundaries = GraphemeBoundaries(points);
    size_t nEnd = 0;
    size_t nUnits = 0;  // of points[0, nEnd)
    for (size_t i = 1; i < boundaries.size(); ++i) {
        size_t nNext = nUnits;
        for (size_t at = boundaries[i - 1]; at < boundaries[i]; ++at) {
            nNext += points[at] > 0xFFFF ? 2 : 1;
        }
        // The extra unit is kept for the ellipsis: with room for 5, "Tokyo" becomes "Toky…".
        if (nNext + 1 > nRoom) {
            break;
        }
        nEnd = boundaries[i];
        nUnits = nNext;
    }
    // With room for 7 the cut falls after "Tokyo ", and dropping the space gives "Tokyo…".
    while (nEnd > 0 && IsWhiteSpace(points[nEnd - 1])) {
        --nEnd;
    }
    if (nEnd == 0) {
        return {};
    }
    Utf16String cut = Utf16Of(std::u32string_view(points).substr(0, nEnd));
    cut.push_back(kEllipsis);
    return cut;
}

}  // namespace

Utf16String TrayTipText(const std::vector<RowView>& rows, size_t nMaxUnits)
{
    Utf16String text;
    for (const RowView& row : rows) {
        const std::string line = row.strCity + " " + row.strTime.str() + " " + row.strDay.str();
        const Utf16String whole = Utf8ToUtf16(line);
        const size_t nBreak = text.empty() ? 0 : 1;
        if (text.size() + nBreak + whole.size() <= nMaxUnits) {
            text += nBreak ? Utf16String(1, kLineBreak) + whole : whole;
            continue;
        }
        // The strict comparison leaves at least one unit and keeps the unsigned subtraction below
        // from wrapping.
        if (text.size() + nBreak < nMaxUnits) {
            const Utf16String cut = CutLine(line, nMaxUnits - text.size() - nBreak);
            if (!cut.empty()) {
                // Added only once the cut is known to hold something, so the text never ends in a
                // bare line break.
                if (nBreak) {
                    text.push_back(kLineBreak);
                }
                text += cut;
            }
        }
        break;
    }
    return text;
}
