#pragma once

// The options dialog as every test tier expects it, written out here rather than taken from the
// program's own table, so that a slip there shows against it.

namespace expected {

inline constexpr char kOptionsCaption[] = "Corvanta Tallimer 1.3";

// One radio button: a click stores `code` under `key` of the Config key.
struct OptionButton {
    int id;
    const char* key;
    int code;
    const char* label;  // its text in the template
};

// All twenty-one, in id order: within a group the id is the code plus 1026, 1030 or 1034.
inline constexpr OptionButton kOptionButtons[] = {
    {1027, "radio", 1, "Grey on &black"},
    {1028, "radio", 2, "Black on &grey"},
    {1029, "radio", 3, "Black on &creme"},
    {1030, "radio", 4, "Black on &white"},
    {1031, "face", 5, "&Black"},
    {1032, "face", 6, "&Grey"},
    {1033, "face", 7, "&Dark blue"},
    {1034, "face", 8, "&None"},
    {1039, "hands", 9, "&Black"},
    {1040, "hands", 10, "&White"},
    {1041, "hands", 11, "&Creme"},
    {1042, "hands", 12, "&Red"},
    {1043, "show", 13, "N&o seconds"},
    {1044, "show", 14, "&Show seconds"},
    {1045, "show", 15, "&None"},
    {1046, "show", 16, "S&pecial"},
    {1051, "aboutpos", 17, "Top &left"},
    {1052, "aboutpos", 18, "Top &right"},
    {1053, "aboutpos", 19, "&Bottom left"},
    {1054, "aboutpos", 20, "Botto&m right"},
    {1055, "aboutpos", 21, "&Custom"},
};

// What an empty store opens with, one button per group in the order the dialog reads them:
// "Black on &creme", "&Dark blue", "&Creme", "N&o seconds", "&Custom".
inline constexpr int kDefaultChecked[] = {1029, 1033, 1041, 1043, 1055};

// The button of this id, or nullptr.
constexpr const OptionButton* ButtonWithId(int id)
{
    for (const OptionButton& button : kOptionButtons) {
        if (button.id == id) {
            return &button;
        }
    }
    return nullptr;
}

}  // namespace expected
