/*
 * Checks the tables that tie the option buttons to stored settings, without opening a dialog. The
 * expected ids, keys, codes and labels come from a separate list, so a slip in the tables under
 * test shows up as a mismatch. The tests go from single buttons to whole groups, then to the
 * lookups built on them: the accessible name, and the button to check for a stored value. GroupFor
 * finds a group by key, so the selection cases don't depend on table order.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <optional>
#include <string>

#include "OptionsTable.h"
#include "expected_options.h"

namespace {

TEST(OptionsTable, EveryButtonStoresItsCodeUnderItsKey)
{
    // Together with the lookups below, no button is missing, doubled or extra.
    ASSERT_EQ(kOptionButtons.size(), std::size(expected::kOptionButtons));
    for (const expected::OptionButton& c : expected::kOptionButtons) {
        SCOPED_TRACE(c.id);
        const OptionButton* button = FindOptionButton(c.id);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->nID, c.id);
        EXPECT_STREQ(button->key, c.key);
        EXPECT_EQ(button->nCode, c.code);
    }
}

// The last id has 1027 in its low 16 bits, so a lookup that cut ids down to a word would wrongly
// find the first button.
TEST(OptionsTable, OtherControlsAreNoOptionButtons)
{
    // OK, the statics, and the gaps and edges around the groups' ids: a click there writes nothing.
    for (const int id : {0, 1, 2, -1, 1026, 1035, 1038, 1047, 1050, 1056, 0x10000 + 1027}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(FindOptionButton(id), nullptr);
    }
}

struct GroupCase {
    const char* key;
    int defaultCode;
    int firstId;
    int lastId;
    int buttons;
};

TEST(OptionsTable, GroupsInReadOrderEachRangeHoldingOnlyItsOwnButtons)
{
    const GroupCase cases[] = {
        {"radio", 3, 1027, 1030, 4}, {"face", 7, 1031, 1034, 4},      {"hands", 11, 1039, 1042, 4},
        {"show", 13, 1043, 1046, 4}, {"aboutpos", 21, 1051, 1055, 5},
    };
    // Stops the test on a mismatch, since the loop below indexes both arrays with the same i.
    ASSERT_EQ(kOptionGroups.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const GroupCase& c = cases[i];
        const OptionGroup& group = kOptionGroups[i];
        SCOPED_TRACE(c.key);
        EXPECT_STREQ(group.key, c.key);
        EXPECT_EQ(group.nDefault, c.defaultCode);
        EXPECT_EQ(group.nFirstID, c.firstId);
        EXPECT_EQ(group.nLastID, c.lastId);
        // CheckRadioButton clears every button of the range: another group's button in it would
        // lose its selection.
        int inRange = 0;
        // Scans the whole button table rather than one group's part, so a foreign button inside
        // the range fails the key check and a missing one fails the count. For "face", ids 1031 to
        // 1034 must hold exactly 4 buttons.
        for (const OptionButton& button : kOptionButtons) {
            if (button.nID >= group.nFirstID && button.nID <= group.nLastID) {
                EXPECT_STREQ(button.key, c.key) << button.nID;
                ++inRange;
            }
        }
        EXPECT_EQ(inRange, c.buttons);
    }
}

// An unknown key is recorded as a failure, but a reference must still be returned, so the first
// group stands in and the remaining cases run.
const OptionGroup& GroupFor(const char* key)
{
    for (const OptionGroup& group : kOptionGroups) {
        if (std::strcmp(group.key, key) == 0) {
            return group;
        }
    }
    ADD_FAILURE() << "no group for " << key;
    return kOptionGroups[0];
}

struct SelectionCase {
    const char* key;
    int stored;
    std::optional<int> checked;
};

std::string Describe(const SelectionCase& c) { return std::string(c.key) + " = " + std::to_string(c.stored); }

// The label's "&" marks the access key and must not reach the name: "&Custom" in the position
// group reads "Custom, Position".
TEST(OptionsTable, AccessibleNamesAreTheShownTextThenTheGroupsLabel)
{
    for (const expected::OptionButton& c : expected::kOptionButtons) {
        const OptionButton* button = FindOptionButton(c.id);
        ASSERT_NE(button, nullptr) << c.id;
        EXPECT_EQ(OptionAccessibleName(c.label, GroupOf(*button)), c.name) << c.id;
    }
    // "&&" shows one ampersand, and a lone "&" at the end shows itself.
    const OptionGroup& position = GroupOf(*FindOptionButton(1055));
    EXPECT_EQ(OptionAccessibleName("Top && bottom", position), "Top & bottom, Position");
    EXPECT_EQ(OptionAccessibleName("Left &", position), "Left &, Position");
}

TEST(OptionsTable, InitialSelectionForStoredValues)
{
    // An empty optional means no button is checked, which no id, not even 0, could be confused
    // with.
    constexpr std::optional<int> none;
    // Within a group the code's distance from the first code gives the id: "face" starts at code 5
    // and id 1031, so 7 gives 1031 + 2 = 1033.
    const SelectionCase cases[] = {
        // Each group's edges and one past them; a neighbouring group's code selects nothing.
        {"radio", 0, none},
        {"radio", 1, 1027},
        {"radio", 3, 1029},
        {"radio", 4, 1030},
        {"radio", 5, none},
        {"radio", 9, none},
        {"radio", -1, none},
        {"radio", INT_MIN, none},
        {"radio", INT_MAX, none},
        {"face", 4, none},
        {"face", 3, none},
        {"face", 5, 1031},
        {"face", 7, 1033},
        {"face", 8, 1034},
        {"face", 9, none},
        {"hands", 8, none},
        {"hands", 9, 1039},
        {"hands", 11, 1041},
        {"hands", 12, 1042},
        {"hands", 13, none},
        {"hands", 0, none},
        // The column lists "&Show seconds" above "N&o seconds": codes follow the ids, not the rows.
        {"show", 12, none},
        {"show", 13, 1043},
        {"show", 14, 1044},
        {"show", 15, 1045},
        {"show", 16, 1046},
        {"show", 17, none},
        {"show", 0, none},
        // Any value that is no corner shows "&Custom".
        {"aboutpos", 17, 1051},
        {"aboutpos", 18, 1052},
        {"aboutpos", 19, 1053},
        {"aboutpos", 20, 1054},
        {"aboutpos", 21, 1055},
        {"aboutpos", 16, 1055},
        {"aboutpos", 22, 1055},
        {"aboutpos", 0, 1055},
        {"aboutpos", 99, 1055},
        {"aboutpos", -1, 1055},
        {"aboutpos", INT_MIN, 1055},
        {"aboutpos", INT_MAX, 1055},
    };
    for (const SelectionCase& c : cases) {
        SCOPED_TRACE(Describe(c));
        EXPECT_EQ(InitialSelection(GroupFor(c.key), c.stored), c.checked);
    }
}

TEST(OptionsTable, EmptyStoreShowsEachGroupsDefault)
{
    ASSERT_EQ(kOptionGroups.size(), std::size(expected::kDefaultChecked));
    for (size_t i = 0; i < kOptionGroups.size(); ++i) {
        SCOPED_TRACE(kOptionGroups[i].key);
        // The default goes through the same lookup as a stored value. A default outside its
        // group's codes would give an empty result, which never equals an id, and so fail here.
        EXPECT_EQ(InitialSelection(kOptionGroups[i], kOptionGroups[i].nDefault), expected::kDefaultChecked[i]);
    }
}

}  // namespace
