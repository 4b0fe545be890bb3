#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "Settings.h"
#include "resource.h"

// One radio button of the options dialog: a click stores nCode under key.
struct OptionButton {
    int nID;
    const char* key;
    int nCode;
};

inline constexpr std::array<OptionButton, 21> kOptionButtons{{
    {IDC_SCHEME_GREY_ON_BLACK, kKeyScheme, SCHEME_GREY_ON_BLACK},
    {IDC_SCHEME_BLACK_ON_GREY, kKeyScheme, SCHEME_BLACK_ON_GREY},
    {IDC_SCHEME_BLACK_ON_CREME, kKeyScheme, SCHEME_BLACK_ON_CREME},
    {IDC_SCHEME_BLACK_ON_WHITE, kKeyScheme, SCHEME_BLACK_ON_WHITE},
    {IDC_FACE_BLACK, kKeyFace, FACE_BLACK},
    {IDC_FACE_GREY, kKeyFace, FACE_GREY},
    {IDC_FACE_DARK_BLUE, kKeyFace, FACE_DARK_BLUE},
    {IDC_FACE_NONE, kKeyFace, FACE_NONE},
    {IDC_HANDS_BLACK, kKeyHands, HANDS_BLACK},
    {IDC_HANDS_WHITE, kKeyHands, HANDS_WHITE},
    {IDC_HANDS_CREME, kKeyHands, HANDS_CREME},
    {IDC_HANDS_RED, kKeyHands, HANDS_RED},
    {IDC_MODE_NO_SECONDS, kKeyMode, MODE_NO_SECONDS},
    {IDC_MODE_SHOW_SECONDS, kKeyMode, MODE_SHOW_SECONDS},
    {IDC_MODE_NONE, kKeyMode, MODE_NONE},
    {IDC_MODE_SPECIAL, kKeyMode, MODE_SPECIAL},
    {IDC_POS_TOP_LEFT, kKeyPosition, POS_TOP_LEFT},
    {IDC_POS_TOP_RIGHT, kKeyPosition, POS_TOP_RIGHT},
    {IDC_POS_BOTTOM_LEFT, kKeyPosition, POS_BOTTOM_LEFT},
    {IDC_POS_BOTTOM_RIGHT, kKeyPosition, POS_BOTTOM_RIGHT},
    {IDC_POS_CUSTOM, kKeyPosition, POS_CUSTOM},
}};

// One group of buttons, as the dialog reads it when it opens. The ids nFirstID..nLastID are the
// range handed to CheckRadioButton; they hold this group's buttons and no other.
struct OptionGroup {
    const char* key;
    int nDefault;
    int nFirstID;
    int nLastID;
    // The button shown for a stored value that matches none of the group's codes; none when empty.
    std::optional<int> nFallbackID;
    // The label above the group, as the template writes it; screen readers hear it with each button.
    const char* szLabel;
};

// In the order the dialog reads the store.
inline constexpr std::array<OptionGroup, 5> kOptionGroups{{
    {kKeyScheme, kDefaultScheme, IDC_SCHEME_GREY_ON_BLACK, IDC_SCHEME_BLACK_ON_WHITE, std::nullopt, "Window colors"},
    {kKeyFace, kDefaultFace, IDC_FACE_BLACK, IDC_FACE_NONE, std::nullopt, "Face color"},
    {kKeyHands, kDefaultHands, IDC_HANDS_BLACK, IDC_HANDS_RED, std::nullopt, "Hands color"},
    {kKeyMode, kDefaultMode, IDC_MODE_NO_SECONDS, IDC_MODE_SPECIAL, std::nullopt, "Analog clock"},
    // The panel is placed at its custom place for any code but a corner's, so the dialog says so.
    {kKeyPosition, kDefaultPosition, IDC_POS_TOP_LEFT, IDC_POS_CUSTOM, IDC_POS_CUSTOM, "Position"},
}};

// The button with this control id, or nullptr for any other control.
const OptionButton* FindOptionButton(int nID);

// The group a button's key belongs to.
const OptionGroup& GroupOf(const OptionButton& button);

// What a screen reader calls a button: its text as shown (the mnemonic's "&" dropped, "&&" read
// as "&"), then its group's label: "Grey on black, Window colors".
std::string OptionAccessibleName(std::string_view buttonText, const OptionGroup& group);

// The button to check when the group's key holds nStored, or none.
std::optional<int> InitialSelection(const OptionGroup& group, int nStored);
