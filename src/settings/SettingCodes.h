#pragma once

// The one numbering shared by the six choice groups. Codes are held as plain integers, since
// the settings store may hold any value.
inline constexpr int SCHEME_GREY_ON_BLACK = 1;
inline constexpr int SCHEME_BLACK_ON_GREY = 2;
inline constexpr int SCHEME_BLACK_ON_CREME = 3;
inline constexpr int SCHEME_BLACK_ON_WHITE = 4;

inline constexpr int FACE_BLACK = 5;
inline constexpr int FACE_GREY = 6;
inline constexpr int FACE_DARK_BLUE = 7;
inline constexpr int FACE_NONE = 8;

inline constexpr int HANDS_BLACK = 9;
inline constexpr int HANDS_WHITE = 10;
inline constexpr int HANDS_CREME = 11;
inline constexpr int HANDS_RED = 12;

inline constexpr int MODE_NO_SECONDS = 13;
inline constexpr int MODE_SHOW_SECONDS = 14;
inline constexpr int MODE_NONE = 15;
inline constexpr int MODE_SPECIAL = 16;

inline constexpr int POS_TOP_LEFT = 17;
inline constexpr int POS_TOP_RIGHT = 18;
inline constexpr int POS_BOTTOM_LEFT = 19;
inline constexpr int POS_BOTTOM_RIGHT = 20;
inline constexpr int POS_CUSTOM = 21;

// How the rows write their times and weekdays.
inline constexpr int FORMAT_24_HOUR = 22;  // '20:07' and English weekdays, the panel's first look
inline constexpr int FORMAT_12_HOUR = 23;  // '8:07 PM'
inline constexpr int FORMAT_LOCALE = 24;   // as the user's language and region write them
