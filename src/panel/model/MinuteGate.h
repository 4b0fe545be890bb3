#pragma once

#include "CString.h"

// The once-a-minute gate of the update cycle. strTime is the HH:MM:SS time text; strMinuteKey
// holds the minute digits of the last full update (two blanks before the first). Returns true,
// and takes the new digits into the key, when a full update is due.
inline bool PassMinuteGate(const CString& strTime, CString& strMinuteKey)
{
    if (strTime.GetAt(3) == strMinuteKey.GetAt(0) && strTime.GetAt(4) == strMinuteKey.GetAt(1)) {
        return false;
    }
    strMinuteKey.SetAt(0, strTime.GetAt(3));
    strMinuteKey.SetAt(1, strTime.GetAt(4));
    return true;
}
