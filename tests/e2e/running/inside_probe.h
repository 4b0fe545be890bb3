#pragma once

// Requests that the probe carries out on the program's own user-interface thread. Wine cannot
// carry the messages that answer with a handle (WM_GETICON, WM_QUERYDRAGICON, WM_GETFONT) or
// point to memory (WM_DPICHANGED) from one process to another, and a handle of the program's is
// of no use in another process; on the thread that owns the window they are plain calls.
//
// The driver shares one InsideMessage under kProbeMemory, hooks the window's thread with
// kProbeHook from the probe DLL, and posts it the kProbeTrigger message. The hook, run by that
// thread as it takes the message from its queue, does what the request asks and fills in the
// answer.

#include <windows.h>

#include <commctrl.h>

namespace e2e {

enum class InsideRequest : LONG {
    kSend,         // sends the message with wParam and lParam; the answer in result
    kSendRect,     // the same with lParam pointing to a copy of rect, written back afterwards
    kIcon,         // WM_GETICON(wParam), drawn at its own size on black and on white
    kTextExtents,  // each text's extent in control hwnd's own font, and the room it gives text
    // Makes the program's SPI_GETHIGHCONTRAST say on (wParam 1) or off (0), then tells each of the
    // thread's top-level windows as the system does when the user switches: WM_SETTINGCHANGE and
    // WM_SYSCOLORCHANGE. Wine 8 can turn high contrast neither on (SPI_SETHIGHCONTRAST fails
    // with ERROR_INVALID_SPI_VALUE) nor through its registry, so the program's own import of
    // SystemParametersInfoW is pointed at the probe, which stays loaded for the rest of the run.
    kHighContrast,
    kTipText,  // what hwnd answers a tooltip's TTN_GETDISPINFOW for the tool wParam, in tipText
    // Sets the user's time, short time and short date pictures (pictures, in that order) with
    // SetLocaleInfoW in the program's process and tells each of the thread's top-level windows as
    // the system does when the user changes the region: WM_SETTINGCHANGE(0, "intl"). Wine 8 keeps
    // each process's own copy of those values, so a change made from outside is never seen. The
    // pictures the program had before come back in pictures.
    kRegionChange,
    // The text a tooltip control hwnd holds for its tool of window wParam (the first tool when
    // wParam is 0), in tipText: a notification area's tooltip, read in the process that shows it.
    kToolText,
};

inline constexpr int kMaxInsideIcon = 256;
inline constexpr int kMaxInsideTexts = 32;
inline constexpr int kMaxInsideText = 64;
inline constexpr int kMaxInsideTip = 1024;
inline constexpr int kInsidePictures = 3;
inline constexpr int kMaxInsidePicture = 80;  // the longest picture a locale value takes

struct InsideMessage {
    InsideRequest request;
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    // kSendRect: in and out. kTextExtents: out, the control's formatting rectangle (edit
    // controls) or client area (any other).
    RECT rect;
    LRESULT result;
    BOOL answered;  // the window answered in time, or the request was carried out
    // kTextExtents: in, the texts (an empty one stands for the control's own); out, their sizes.
    int textCount;
    wchar_t texts[kMaxInsideTexts][kMaxInsideText];
    SIZE extents[kMaxInsideTexts];
    // kTextExtents: out, how many characters of each text draw as the missing glyph's box.
    int missingGlyphs[kMaxInsideTexts];
    // kIcon: out, the icon's size and its pixels drawn on each background, top row first.
    int iconWidth;
    int iconHeight;
    RGBQUAD onBlack[kMaxInsideIcon * kMaxInsideIcon];
    RGBQUAD onWhite[kMaxInsideIcon * kMaxInsideIcon];
    // kTipText: out, the text, cut to the array.
    wchar_t tipText[kMaxInsideTip];
    // kRegionChange: in, the pictures to set; out, those they replaced.
    wchar_t pictures[kInsidePictures][kMaxInsidePicture];
    LONG done;  // set last, once the hook has run
};

inline constexpr wchar_t kProbeMemory[] = L"TallimerE2EInsideProbe";
inline constexpr wchar_t kProbeTrigger[] = L"TallimerE2EInsideProbeTrigger";
// A WH_GETMESSAGE hook procedure.
inline constexpr char kProbeHook[] = "ProbeHook";

}  // namespace e2e
