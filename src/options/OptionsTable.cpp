/*
 * Searches the constant option tables in order, linking control ids, stored codes and groups; the
 * pointers and references handed out point into those tables and stay valid throughout the run.
 */
#include "OptionsTable.h"

const OptionButton* FindOptionButton(int nID)
{
    for (const OptionButton& button : kOptionButtons) {
        if (button.nID == nID) {
            return &button;
        }
    }
    return nullptr;
}

std::optional<int> InitialSelection(const OptionGroup& group, int nStored)
{
    for (const OptionButton& button : kOptionButtons) {
        // The id range comes first in the match, so an equal code in another group is never
        // picked.
        if (button.nID >= group.nFirstID && button.nID <= group.nLastID && button.nCode == nStored) {
            return button.nID;
        }
    }
    return group.nFallbackID;
}

const OptionGroup& GroupOf(const OptionButton& button)
{
    for (const OptionGroup& group : kOptionGroups) {
        if (button.nID >= group.nFirstID && button.nID <= group.nLastID) {
            return group;
        }
    }
    // Every button lies in a group's range (the table's test says so).
    return kOptionGroups.front();
}

std::string OptionAccessibleName(std::string_view buttonText, const OptionGroup& group)
{
    std::string name;
    for (size_t i = 0; i < buttonText.size(); ++i) {
        // A single "&" at the very end precedes nothing and is kept: "A&" stays "A&".
        if (buttonText[i] == '&' && i + 1 < buttonText.size()) {
            ++i;  // "&x" reads as "x", "&&" as "&"
        }
        name += buttonText[i];
    }
    name += ", ";
    name += group.szLabel;
    return name;
}
