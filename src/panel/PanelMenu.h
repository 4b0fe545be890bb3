#pragma once

#include "Win32.h"

// The panel's own entries at the end of its system menu: the rows' three formats, then
// "&Options...", "C&ities...", "Copy &times" and, with bStartWithWindows, "Start with &Windows".
// An entry whose text the string table lacks is left out (a format without its first entry: all
// three). True when the format entries were added.
bool AppendPanelEntries(HMENU hSystemMenu, bool bStartWithWindows);
