/*
 * Orders the zone list and works out how to turn one list into another with few edits. Sorting
 * takes each zone's offset from its display text, or from its bias when the text has none. The
 * edit computation is separate and works on plain numbers.
 */
#include "ZoneList.h"

#include <algorithm>
#include <tuple>

namespace {

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

// The caller must have checked that the first two characters are digits; what follows them is
// ignored.
int Digits2(std::string_view text) { return (text[0] - '0') * 10 + (text[1] - '0'); }

// Bias is UTC minus local time, hence the sign change: -330 becomes 330 minutes east.
int OffsetOf(const ZoneEntry& zone) { return DisplayOffsetMinutes(zone.strDisplay).value_or(-zone.nBias); }

}  // namespace

std::optional<int> DisplayOffsetMinutes(std::string_view display)
{
    if (!display.starts_with("(UTC") && !display.starts_with("(GMT")) {
        return std::nullopt;
    }
    const std::string_view rest = display.substr(4);
    if (rest.starts_with(")")) {
        return 0;
    }
    // "+hh:mm)"
    if (rest.size() < 7 || (rest[0] != '+' && rest[0] != '-') || !IsDigit(rest[1]) || !IsDigit(rest[2]) ||
        rest[3] != ':' || !IsDigit(rest[4]) || !IsDigit(rest[5]) || rest[6] != ')') {
        return std::nullopt;
    }
    const int nMinutes = Digits2(rest.substr(1)) * 60 + Digits2(rest.substr(4));
    return rest[0] == '-' ? -nMinutes : nMinutes;
}

void SortZoneList(std::vector<ZoneEntry>& zones)
{
    std::stable_sort(zones.begin(), zones.end(), [](const ZoneEntry& a, const ZoneEntry& b) {
        // The tuples refer to OffsetOf's temporaries, which live only to the end of this
        // expression.
        return std::forward_as_tuple(OffsetOf(a), a.strDisplay, a.strKey) <
               std::forward_as_tuple(OffsetOf(b), b.strDisplay, b.strKey);
    });
}

ListEdits EditsBetween(const std::vector<int>& from, const std::vector<int>& to)
{
    // common[i][j]: the longest common subsequence of from[i..] and to[j..]; a few hundred lines.
    const size_t n = from.size();
    const size_t m = to.size();
    std::vector<std::vector<unsigned short>> common(n + 1, std::vector<unsigned short>(m + 1, 0));
    // Filled from the end, since each cell needs its right and lower neighbours.
    for (size_t i = n; i-- > 0;) {
        for (size_t j = m; j-- > 0;) {
            common[i][j] = from[i] == to[j] ? static_cast<unsigned short>(common[i + 1][j + 1] + 1)
                                            : std::max(common[i + 1][j], common[i][j + 1]);
        }
    }
    ListEdits edits;
    size_t i = 0;
    size_t j = 0;
    while (i < n || j < m) {
        if (i < n && j < m && from[i] == to[j]) {
            ++i;
            ++j;
        } else if (j == m || (i < n && common[i + 1][j] >= common[i][j + 1])) {
            edits.removeLines.push_back(static_cast<int>(i++));
        } else {
            edits.addLines.push_back(static_cast<int>(j++));
        }
    }
    // Removing from the bottom up keeps the remaining line numbers valid.
    std::reverse(edits.removeLines.begin(), edits.removeLines.end());
    return edits;
}
