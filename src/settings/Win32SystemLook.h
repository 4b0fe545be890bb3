#pragma once

#include "SystemLook.h"

// The system's look now: high contrast (SPI_GETHIGHCONTRAST), the apps' theme (the user's
// AppsUseLightTheme, missing before Windows 10 and under Wine: light), the Windows build
// (RtlGetVersion, which no manifest can make lie) and the window, text and highlight colours.
SystemLook ReadSystemLook();
