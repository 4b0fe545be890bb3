/*
 * Checks how the list of time zones is ordered and how a list already on screen is turned into
 * another. Offsets are read from the prefix of a display name and order the entries, with the name
 * deciding between equal offsets. The edits are tested by replaying them on a copy of the old
 * lines, which must end up equal to the new ones with as many lines kept as each case states.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZoneList.h"

namespace {

TEST(ZoneList, OffsetComesFromTheDisplayNamesPrefix)
{
    struct Case {
        const char* display;
        std::optional<int> minutes;
    };
    // The sign covers hours and minutes together: -03:30 is -(3 * 60 + 30) = -210. A bare (UTC) is
    // zero, while a one-digit hour or a missing bracket gives no offset rather than a guess.
    const Case cases[] = {
        {"(UTC) Coordinated Universal Time", 0},
        {"(UTC+00:00) Dublin, Edinburgh, Lisbon, London", 0},
        {"(UTC+05:45) Kathmandu", 345},
        {"(UTC-03:30) Newfoundland", -210},
        {"(UTC+14:00) Kiritimati Island", 840},
        {"(UTC-12:00) International Date Line West", -720},
        {"(UTC+5:30) Chennai", std::nullopt},
        {"(UTC+05:30 Chennai", std::nullopt},
        {"UTC+05:30 Chennai", std::nullopt},
        {"Somewhere", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DisplayOffsetMinutes(c.display), c.minutes) << c.display;
    }
}

TEST(ZoneList, IsOrderedByOffsetThenByDisplayNameAsWindowsOrdersIt)
{
    // The last field is the Bias in minutes, which has the opposite sign to the offset: -335 sorts
    // as +335, between Sri Lanka's 330 and Nepal's 345.
    std::vector<ZoneEntry> zones = {
        {"Nepal Standard Time", "(UTC+05:45) Kathmandu", -345},
        {"UTC", "(UTC) Coordinated Universal Time", 0},
        {"Line Islands Standard Time", "(UTC+14:00) Kiritimati Island", -840},
        {"Greenwich Standard Time", "(UTC+00:00) Monrovia, Reykjavik", 0},
        {"Sri Lanka Standard Time", "(UTC+05:30) Sri Jayawardenepura", -330},
        {"Cape Verde Standard Time", "(UTC-01:00) Cabo Verde Is.", 60},
        {"Chatham Islands Standard Time", "(UTC+12:45) Chatham Islands", -765},
        {"No Prefix Standard Time", "Somewhere", -335},  // +05:35 by its Bias
        {"GMT Standard Time", "(UTC+00:00) Dublin, Edinburgh, Lisbon, London", 0},
        {"Newfoundland Standard Time", "(UTC-03:30) Newfoundland", 210},
        {"India Standard Time", "(UTC+05:30) Chennai, Kolkata, Mumbai, New Delhi", -330},
        {"Azores Standard Time", "(UTC-01:00) Azores", 60},
        {"Dateline Standard Time", "(UTC-12:00) International Date Line West", 720},
    };
    SortZoneList(zones);
    std::vector<std::string> keys;
    for (const ZoneEntry& zone : zones) {
        keys.push_back(zone.strKey);
    }
    // Three zones share offset 0. UTC leads them because ')' sorts before '+' in the display
    // names.
    const std::vector<std::string> expected = {
        "Dateline Standard Time",
        "Newfoundland Standard Time",
        "Azores Standard Time",
        "Cape Verde Standard Time",
        "UTC",
        "GMT Standard Time",
        "Greenwich Standard Time",
        "India Standard Time",
        "Sri Lanka Standard Time",
        "No Prefix Standard Time",
        "Nepal Standard Time",
        "Chatham Islands Standard Time",
        "Line Islands Standard Time",
    };
    EXPECT_EQ(keys, expected);
}

// The edits, applied as a list box takes them (removals last line first, then additions first
// line first), turn the old lines into the new; the lines the two share in order are not touched.
TEST(ZoneList, EditsKeepTheLinesBothListsShareInOrder)
{
    struct Case {
        std::vector<int> from;
        std::vector<int> to;
        // Length of the longest run of lines found in both lists in the same order, gaps allowed.
        // From whole to narrowed it is 6, so 135 lines go and 2 are added.
        size_t kept;
    };
    std::vector<int> whole(141);
    for (int i = 0; i < 141; ++i) {
        whole[static_cast<size_t>(i)] = i;
    }
    const std::vector<int> narrowed = {3, 17, 40, 41, 90, 140, 5, 60};  // matches at a word first
    const Case cases[] = {
        {whole, whole, 141},
        {whole, narrowed, 6},                 // 5 and 60 come after 140: two of them go and come again
        {narrowed, whole, 6},
        {narrowed, {3, 17, 40, 5}, 4},        // a longer search narrows further
        {{3, 17, 40, 5}, narrowed, 4},        // Backspace widens it again
        {{}, whole, 0},
        {whole, {}, 0},
        {{1, 2, 3}, {3, 2, 1}, 1},
        {{0}, {0}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from.size() << " -> " << c.to.size());
        const ListEdits edits = EditsBetween(c.from, c.to);
        std::vector<int> lines = c.from;
        // Removal numbers refer to the old list. Going downwards, an erase shifts only lines
        // already dealt with, so the remaining numbers stay right.
        for (size_t k = 0; k < edits.removeLines.size(); ++k) {
            if (k > 0) {
                ASSERT_LT(edits.removeLines[k], edits.removeLines[k - 1]) << "removals go last line first";
            }
            lines.erase(lines.begin() + edits.removeLines[k]);
        }
        // Addition numbers are positions in the new list, so each also picks its value from c.to.
        // A number equal to the current size appends.
        for (const int line : edits.addLines) {
            ASSERT_LE(static_cast<size_t>(line), lines.size());
            lines.insert(lines.begin() + line, c.to[static_cast<size_t>(line)]);
        }
        EXPECT_EQ(lines, c.to);
        // Without these counts, removing every line and adding all the new ones would pass too.
        EXPECT_EQ(c.from.size() - edits.removeLines.size(), c.kept);
        EXPECT_EQ(c.to.size() - edits.addLines.size(), c.kept);
    }
}

}  // namespace
