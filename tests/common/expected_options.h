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
    const char* name;   // what a screen reader is told: the text as shown, then the group's label
};

// All twenty-one, in id order: within a group the id is the code plus 1026, 1030 or 1034.
inline constexpr OptionButton kOptionButtons[] = {
    {1027, "radio", 1, "Grey on &black", "Grey on black, Window colors"},
    {1028, "radio", 2, "Black on &grey", "Black on grey, Window colors"},
    {1029, "radio", 3, "Black on &creme", "Black on creme, Window colors"},
    {1030, "radio", 4, "Black on &white", "Black on white, Window colors"},
    {1031, "face", 5, "&Black", "Black, Face color"},
    {1032, "face", 6, "&Grey", "Grey, Face color"},
    {1033, "face", 7, "&Dark blue", "Dark blue, Face color"},
    {1034, "face", 8, "&None", "None, Face color"},
    {1039, "hands", 9, "&Black", "Black, Hands color"},
    {1040, "hands", 10, "&White", "White, Hands color"},
    {1041, "hands", 11, "&Creme", "Creme, Hands color"},
    {1042, "hands", 12, "&Red", "Red, Hands color"},
    {1043, "show", 13, "N&o seconds", "No seconds, Analog clock"},
    {1044, "show", 14, "&Show seconds", "Show seconds, Analog clock"},
    {1045, "show", 15, "&None", "None, Analog clock"},
    {1046, "show", 16, "S&pecial", "Special, Analog clock"},
    {1051, "aboutpos", 17, "Top &left", "Top left, Position"},
    {1052, "aboutpos", 18, "Top &right", "Top right, Position"},
    {1053, "aboutpos", 19, "&Bottom left", "Bottom left, Position"},
    {1054, "aboutpos", 20, "Botto&m right", "Bottom right, Position"},
    {1055, "aboutpos", 21, "&Custom", "Custom, Position"},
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
