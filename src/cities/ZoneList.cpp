/*
 * Orders zones by the offset written in their display names, read at fixed character positions,
 * with the bias as fallback.
 */
#include "ZoneList.h"

#include <algorithm>
#include <tuple>

namespace {

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

// Unchecked: the caller must have found two digits at the front.
int Digits2(std::string_view text) { return (text[0] - '0') * 10 + (text[1] - '0'); }

// Bias counts west of UTC, so its sign is turned: -330 sorts as 330.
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
    // The sign applies to hours and minutes together: "-03:30)" gives 3 * 60 + 30 = 210, returned
    // as -210.
    const int nMinutes = Digits2(rest.substr(1)) * 60 + Digits2(rest.substr(4));
    return rest[0] == '-' ? -nMinutes : nMinutes;
}

void SortZoneList(std::vector<ZoneEntry>& zones)
{
    // The key decides between zones with equal offset and display name, which keeps the order
    // independent of the input's.
    std::stable_sort(zones.begin(), zones.end(), [](const ZoneEntry& a, const ZoneEntry& b) {
        return std::forward_as_tuple(OffsetOf(a), a.strDisplay, a.strKey) <
               std::forward_as_tuple(OffsetOf(b), b.strDisplay, b.strKey);
    });
}
