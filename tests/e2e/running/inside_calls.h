#pragma once

// What only a thread of the program itself can do under Wine, done through a hook of the probe
// DLL (inside_probe.h): messages that answer with a handle or point to memory, the pictures of
// the program's icons, and text measured in its controls' own fonts.

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "e2e_support.h"

namespace e2e {

// Sends the message from the window's own thread; nothing when the hook could not be set or the
// window did not answer in time.
std::optional<LRESULT> SendFromInside(HWND hwnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

// The same with lParam pointing to a copy of `rect` in the program (WM_DPICHANGED's suggested
// rectangle); the copy as the window left it comes back in `rect`.
std::optional<LRESULT> SendRectFromInside(HWND hwnd, UINT message, WPARAM wParam, RECT& rect);

// WM_DPICHANGED from inside (Wine never sends it) with the rectangle a monitor of nToDpi suggests
// for the window as it stands at nFromDpi: the same top-left corner, the size scaled. False when
// the probe could not send it.
bool ChangeDpiFromInside(HWND hwnd, int nFromDpi, int nToDpi);

// A window's icon (WM_GETICON with ICON_BIG or ICON_SMALL) drawn at its own size, once on black
// and once on white, top row first.
struct IconDrawing {
    int width = 0;
    int height = 0;
    std::vector<RGBQUAD> onBlack;
    std::vector<RGBQUAD> onWhite;
};
// Nothing when the window has no such icon or the probe could not draw it.
std::optional<IconDrawing> IconFromInside(HWND hwnd, WPARAM which);

// Texts measured in a control's own font (WM_GETFONT) and the fonts the system links to it, against the room the
// control gives text: an edit control's formatting rectangle, any other control's client area.
struct TextMeasure {
    std::vector<SIZE> extents;       // one per text asked for
    std::vector<int> missingGlyphs;  // for each, its characters drawn as the missing glyph's box
    RECT room{};
};
// An empty text stands for the control's own. At most kMaxTextsMeasured texts of at most 63
// UTF-16 units each; nothing when the control has no font or the probe could not measure.
inline constexpr size_t kMaxTextsMeasured = 32;
std::optional<TextMeasure> MeasureFromInside(HWND control, const std::vector<std::string>& texts);

// High contrast on or off as the program sees it, announced to its windows as the system does
// (inside_probe.h says why it cannot be the system's own switch under Wine). False when the
// probe could not.
bool SetHighContrastInside(HWND hwnd, bool bOn);

// The text the window gives a tooltip of its own for the tool window `tool` (TTN_GETDISPINFOW),
// in UTF-8; nothing when it gave none.
std::optional<std::string> TipTextFromInside(HWND hwnd, HWND tool);

// The text the tooltip control `tooltip` holds for its tool of window `tool` (its first tool with
// none), read in the tooltip's own process, in UTF-8; nothing when it has no such tool.
std::optional<std::string> ToolTextFromInside(HWND tooltip, HWND tool = nullptr);

// The user's time, short time and short date pictures as Windows' region settings write them
// (LOCALE_STIMEFORMAT, LOCALE_SSHORTTIME, LOCALE_SSHORTDATE), in UTF-8.
struct RegionPictures {
    std::string time;
    std::string shortTime;
    std::string shortDate;
    bool operator==(const RegionPictures&) const = default;
};
// Sets the pictures as the program's process sees them and announces the change to its windows
// as the system does (WM_SETTINGCHANGE "intl"); the process writes them to HKCU\Control
// Panel\International, which the caller puts back. Returns the pictures they replaced; nothing
// when the probe could not set them all (the rest may be set).
std::optional<RegionPictures> ChangeRegionInside(HWND hwnd, const RegionPictures& pictures);

}  // namespace e2e
