#pragma once

#include "RgbTriple.h"
#include "Settings.h"

// What the system says about its look, read at start and again whenever it announces a change.
struct SystemLook {
    bool bHighContrast = false;  // a high-contrast theme is on
    bool bAppsDark = false;      // the user chose the dark theme for apps
    unsigned nWindowsBuild = 0;  // 0 when unknown
    RgbTriple window{255, 255, 255};
    RgbTriple windowText{0, 0, 0};
    RgbTriple highlight{0, 120, 215};
    friend bool operator==(const SystemLook&, const SystemLook&) = default;
};

// The first build of Windows 11, the first whose title bar follows a request to be dark.
inline constexpr unsigned kDarkTitleBarBuild = 22000;

// The colours every dialog and the panel take. In high contrast the system's window colours,
// whatever the scheme, so a user's theme is never overridden; otherwise the scheme's (none for a
// code outside 1 to 4, which keeps the platform's standard colours). The stored scheme is the
// same either way, so turning high contrast off brings the user's colours back.
std::optional<SchemeColours> DialogColoursFor(int nScheme, const SystemLook& look);

// Whether to ask for a dark title bar: with "grey on black", and with a code that keeps the
// system's colours when the user's apps are dark; never in high contrast, whose theme draws the
// title bar, nor before Windows 11, which ignores the request.
bool WantsDarkTitleBar(int nScheme, const SystemLook& look);
