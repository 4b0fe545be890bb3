// Identifiers of Tallimer's resources and of the controls in its dialog templates.
// Plain #defines only: the resource compiler reads this file, and portable code includes it
// without <windows.h>.
#ifndef TALLIMER_RESOURCE_H
#define TALLIMER_RESOURCE_H

#define IDD_OPTIONS 100
#define IDS_OPTIONS 101
#define IDD_PANEL   102
#define IDD_CITIES  103
#define IDS_CITIES  104
// The system menu's "Start with &Windows", and what the panel says when it cannot change it.
#define IDS_START_WITH_WINDOWS 105
#define IDS_START_NOT_CHANGED  106
// The program's name, as message boxes show it in their caption.
#define IDS_APP_TITLE  107
#define IDS_COPY_TIMES 108
// The system menu's three row formats.
#define IDS_FORMAT_24_HOUR 111
#define IDS_FORMAT_12_HOUR 112
#define IDS_FORMAT_LOCALE  113
// The system menu's "Always on to&p" check entry.
#define IDS_ALWAYS_ON_TOP  114
// The Cities dialog's zone-list line when what was typed finds nothing; %1: what was typed.
#define IDS_CITIES_NOTHING_FOUND 120
// What the Cities dialog says of working hours it cannot take.
#define IDS_CITIES_HOURS_REFUSED 140
// The Cities dialog's name for a row's built-in city in its lists; %1: the city.
#define IDS_CITIES_BUILT_IN 141
// What the Cities dialog says when OK cannot store the rows, or stored the rows but not the hours.
#define IDS_CITIES_STORE_FAILED     142
#define IDS_CITIES_HOURS_NOT_STORED 143
// What a screen reader calls the Cities dialog's name box and zone list; %1: the row's number.
#define IDS_CITIES_ROW_NAME 144
#define IDS_CITIES_ROW_ZONE 145
// What a portable run says once when its settings file cannot be written; %1 is the file's path.
#define IDS_SETTINGS_NOT_STORED 121
// The language's own name ("Deutsch"), and the choice that leaves the language to Windows, for a
// menu of the languages.
#define IDS_LANGUAGE_NAME       122
#define IDS_LANGUAGE_AS_WINDOWS 123
// The system menu's "Lan&guage" submenu.
#define IDS_LANGUAGE 124
// What a screen reader calls a row's fields, %1 the row's city; and the hidden UTC line.
#define IDS_FIELD_CITY    125
#define IDS_FIELD_TIME    126
#define IDS_FIELD_DAY     127
#define IDS_UTC_LINE_NAME 129
// A row's tooltip line when the place has no clock change ahead.
#define IDS_NO_CLOCK_CHANGE 130
// Is it a good time there: the system menu's two entries, the title's word when no hour suits
// everyone, and the tips' and names' words. A text of parts lists them separated by '|' (the order
// its user writes); counted words list the language's plural forms (one, few, many, other).
#define IDS_SHOW_WORKING_HOURS 150
#define IDS_NEXT_COMMON_HOUR   151
#define IDS_NO_COMMON_HOUR     152
#define IDS_BANDS              153
#define IDS_FIELD_TIME_BAND    154
#define IDS_TIP_BAND           155
#define IDS_TIP_WORKING_HOURS  156
#define IDS_DAY_RANGE          157
#define IDS_HOURS              161
#define IDS_MINUTES            162
#define IDS_DAYS               163
#define IDS_FROM_HERE          164
#define IDS_HOURS_MINUTES      165
#define IDS_DATE_THERE         166
#define IDS_SHORT_DATE         167
#define IDS_WHEN               168
#define IDS_MARKER             169
#define IDS_CHANGE_SOON        170
#define IDS_GAP_FROM           171
#define IDS_GAP_NOW            172
#define IDS_BUILT_IN_RULES     173
#define IDS_LONG_DATE          174
#define IDS_CHANGE_ON          175
#define IDS_FIELD_CITY_MARKER  176
#define IDM_SHOW_WORKING_HOURS 0x00B0
#define IDM_NEXT_COMMON_HOUR   0x00C0
// The notification-area icon: its system-menu entry, and the icon menu's last entry, which
// closes the clock.
#define IDS_TRAY                180
#define IDS_TRAY_CLOSE          181
#define IDR_MAINFRAME          128
#define IDB_BANNER             139
// The banner's box in IDD_OPTIONS, in dialog units; the picture itself keeps its 500 x 250 pixels.
#define BANNER_WIDTH_DLU  333
#define BANNER_HEIGHT_DLU 154

// System-menu command of the "&Options..." entry; the low four bits stay clear for the system.
#define IDM_OPTIONS 0x0010
// ... and of "C&ities..." (its access key is the I: the C is the system's "&Close").
#define IDM_CITIES 0x0040
// 0x0020 and 0x0030 stay unused: commands that must do nothing.
// The "Start with &Windows" check entry, last in the system menu.
#define IDM_START_WITH_WINDOWS 0x0050
// "Copy &times": the rows at the shown instant to the clipboard.
#define IDM_COPY_TIMES 0x0060
// The rows' format, three radio entries above "&Options..." in this order.
#define IDM_FORMAT_24_HOUR 0x0070
#define IDM_FORMAT_12_HOUR 0x0080
#define IDM_FORMAT_LOCALE  0x0090
// "Always on to&p", a check entry just above the notification-area icon's.
#define IDM_ALWAYS_ON_TOP  0x00A0
// "Show in the noti&fication area", a check entry just above "Start with &Windows".
#define IDM_TRAY           0x00D0
// The "Lan&guage" submenu's items, the submenu just below "C&ities...": "As &Windows" here, each language 0x10 further (up to 0x01F0).
#define IDM_LANGUAGE       0x0100

#ifndef IDC_STATIC
#define IDC_STATIC (-1)
#endif

// Panel (IDD_PANEL)
#define IDC_GMT_LINE    1000
#define IDC_BAR_TOGGLE  1001
#define IDC_LA_TIME     1002
#define IDC_LOCAL_LABEL 1003
#define IDC_NY_TIME     1004
#define IDC_LA_NAME     1005
#define IDC_FACE_AREA   1006
#define IDC_NY_NAME     1007
#define IDC_LONDON_TIME 1008
#define IDC_LONDON_NAME 1009
#define IDC_BERLIN_TIME 1010
#define IDC_BERLIN_NAME 1011
#define IDC_TOKYO_TIME  1012
#define IDC_TOKYO_NAME  1013
#define IDC_LA_DAY      1014
#define IDC_NY_DAY      1018
#define IDC_LONDON_DAY  1020
#define IDC_BERLIN_DAY  1022
#define IDC_TOKYO_DAY   1024
// The panel makes its rows at run time: rows 1 to 5 keep the ids above, row 6 on takes three ids
// a row from here (name, time, day).
#define IDC_ROW_FIELDS_FROM_6 1100

// Options dialog (IDD_OPTIONS). Within a group the id is the stored code plus a fixed amount:
// 1026 for the scheme and the face, 1030 for the hands and the mode, 1034 for the position.
#define IDC_SCHEME_GREY_ON_BLACK  1027
#define IDC_SCHEME_BLACK_ON_GREY  1028
#define IDC_SCHEME_BLACK_ON_CREME 1029
#define IDC_SCHEME_BLACK_ON_WHITE 1030
#define IDC_FACE_BLACK            1031
#define IDC_FACE_GREY             1032
#define IDC_FACE_DARK_BLUE        1033
#define IDC_FACE_NONE             1034
#define IDC_HANDS_BLACK           1039
#define IDC_HANDS_WHITE           1040
#define IDC_HANDS_CREME           1041
#define IDC_HANDS_RED             1042
#define IDC_MODE_NO_SECONDS       1043
#define IDC_MODE_SHOW_SECONDS     1044
#define IDC_MODE_NONE             1045
#define IDC_MODE_SPECIAL          1046
#define IDC_POS_TOP_LEFT          1051
#define IDC_POS_TOP_RIGHT         1052
#define IDC_POS_BOTTOM_LEFT       1053
#define IDC_POS_BOTTOM_RIGHT      1054
#define IDC_POS_CUSTOM            1055

// Cities dialog (IDD_CITIES): the selected row's name box and zone list (the values the five
// rows' first pair had, which tools find the dialog by).
#define IDC_CITY_NAME       1060
#define IDC_CITY_ZONE       1061
#define IDC_CITIES_DEFAULTS 1070
#define IDC_CITIES_NAME_LABEL 1078
#define IDC_CITIES_ZONE_LABEL 1079
// The list of rows, its buttons, and the working hours.
#define IDC_CITIES_ROWS_LABEL  1080
#define IDC_CITIES_ROWS        1081
#define IDC_CITIES_ADD         1082
#define IDC_CITIES_REMOVE      1083
#define IDC_CITIES_MOVE_UP     1084
#define IDC_CITIES_MOVE_DOWN   1085
#define IDC_CITIES_HOURS_LABEL 1086
#define IDC_CITIES_WORK_START  1087
#define IDC_CITIES_HOURS_TO    1088
#define IDC_CITIES_WORK_END    1089

// The options dialog's labels, ids of their own so that their texts can be found by id.
#define IDC_OPTIONS_WEB_SITE     1071
#define IDC_OPTIONS_NEXT_START   1072
#define IDC_OPTIONS_SCHEME_LABEL 1073
#define IDC_OPTIONS_MODE_LABEL   1074
#define IDC_OPTIONS_HANDS_LABEL  1075
#define IDC_OPTIONS_FACE_LABEL   1076
#define IDC_OPTIONS_POS_LABEL    1077

// The two dialogs' texts in the other languages: each control's text is the string of the
// control's own id (an id names one control of the program; IDOK and IDCANCEL, "OK" and "Cancel",
// the same text wherever they stand), a dialog's caption the string IDS_DIALOG_CAPTION_BASE + the
// dialog's id. English has none of them: its texts are the templates'.
#define IDS_DIALOG_CAPTION_BASE 2000

#endif
