#pragma once

#include <cstddef>
#include <vector>

#include "PanelView.h"
#include "Utf16.h"

// What the notification-area icon's tooltip holds: NOTIFYICONDATAW's szTip, 128 UTF-16 units with
// its terminator.
inline constexpr size_t kTrayTipUnits = 127;

// The icon's tooltip at the shown instant: one line a row, "Tokyo 19:27 Fri", as many whole rows
// as nMaxUnits UTF-16 units hold. The first row that does not fit whole ends the text, cut
// between graphemes (a surrogate pair, a letter with its accents, a flag stays whole) with "…";
// a row of which not even one grapheme fits is left out.
Utf16String TrayTipText(const std::vector<RowView>& rows, size_t nMaxUnits = kTrayTipUnits);
