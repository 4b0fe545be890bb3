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
        if (button.nID >= group.nFirstID && button.nID <= group.nLastID && button.nCode == nStored) {
            return button.nID;
        }
    }
    return group.nFallbackID;
}
