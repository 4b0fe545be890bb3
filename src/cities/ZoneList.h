#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One zone of the system's database as the Cities dialog lists it.
struct ZoneEntry {
    std::string strKey;      // "India Standard Time": what ZoneN stores
    std::string strDisplay;  // "(UTC+05:30) Chennai, Kolkata, Mumbai, New Delhi"
    int nBias = 0;           // the zone's Bias (minutes, UTC = local + bias), for a display without offset
};

// Minutes east of UTC that a display name's "(UTC+05:30)" or "(UTC)" prefix states; nullopt
// without such a prefix.
std::optional<int> DisplayOffsetMinutes(std::string_view display);

// The order of Windows' own list: by offset from UTC, west to east (the display name's prefix, or
// -nBias without one), then by display name.
void SortZoneList(std::vector<ZoneEntry>& zones);

// How a list's lines become others with the fewest lines removed and added: the lines that the two
// have in the same order stay (the longest common subsequence). Lines are compared as numbers (a
// Cities list's entries).
struct ListEdits {
    std::vector<int> removeLines;  // lines of the old list to remove, last first
    std::vector<int> addLines;     // lines of the new list to add, first first, once the removals are done
};
ListEdits EditsBetween(const std::vector<int>& from, const std::vector<int>& to);
