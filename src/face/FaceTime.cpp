/*
 * Reads each number from a fixed pair of character positions, and builds the accessible name from
 * those numbers instead of copying the text.
 */
#include "FaceTime.h"

#include <cstdio>

namespace {

int DigitAt(const CString& text, int index)
{
    const char ch = text.GetAt(index);  // '\0' past the end
    return ch >= '0' && ch <= '9' ? ch - '0' : 0;
}

int TwoDigitsAt(const CString& text, int index) { return 10 * DigitAt(text, index) + DigitAt(text, index + 1); }

}  // namespace

int GetHours(const CString& strTime) { return TwoDigitsAt(strTime, 0); }

int GetMinutes(const CString& strTime) { return TwoDigitsAt(strTime, 3); }

int GetSeconds(const CString& strTime) { return TwoDigitsAt(strTime, 6); }

std::string FaceAccessibleName(const CString& strTime, bool bShifted)
{
    // The longest result, "Shifted local time 99:99:99", takes 27 characters and its terminator,
    // so it is never cut.
    char text[40] = {};
    std::snprintf(text, sizeof text, "%s %d:%02d:%02d", bShifted ? "Shifted local time" : "Local time",
                  GetHours(strTime), GetMinutes(strTime), GetSeconds(strTime));
    return text;
}
