/*
 * Picks dialog colours and title bar darkness from the scheme code and the SystemLook passed in.
 */
#include "SystemLook.h"

std::optional<SchemeColours> DialogColoursFor(int nScheme, const SystemLook& look)
{
    if (look.bHighContrast) {
        return SchemeColours{ToColorRef(look.window), ToColorRef(look.windowText), look.window};
    }
    return SchemeColoursFor(nScheme);
}

bool WantsDarkTitleBar(int nScheme, const SystemLook& look)
{
    if (look.bHighContrast || look.nWindowsBuild < kDarkTitleBarBuild) {
        return false;
    }
    if (nScheme == SCHEME_GREY_ON_BLACK) {
        return true;
    }
    // Code 9 with dark apps gives true; codes 2 to 4 give false.
    return !SchemeColoursFor(nScheme) && look.bAppsDark;
}
