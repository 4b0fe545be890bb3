#pragma once

#include <string>

#include "CString.h"

// Hours, minutes and seconds of an HH:MM:SS text, from positions 0-1, 3-4 and 6-7. A character
// that is not a digit, or is missing from a shorter text, counts as 0; the colons are never read.
int GetHours(const CString& strTime);    // 0..99 as the text gives it; 0..23 from the clock
int GetMinutes(const CString& strTime);  // 0..99; 0..59 from the clock
int GetSeconds(const CString& strTime);  // 0..99; 0..59 from the clock

// What a screen reader calls the face at an HH:MM:SS text: "Local time 4:08:15", the hour
// without its leading zero as it is spoken; "Shifted local time 7:23:15" while the panel shows
// another time than now (the title says by how much).
std::string FaceAccessibleName(const CString& strTime, bool bShifted = false);
