#pragma once

#include "Commands.h"
#include "Win32.h"

// The panel's own entries at the end of its system menu, from the command table in its order,
// each shown one for the facts. An entry whose text the string table lacks is left out (a radio
// group without its first entry's text: the whole group).
void AppendPanelEntries(HMENU hSystemMenu, const CommandFacts& facts);

// The marks and enabled states of the entries from the facts, as the menu opens.
void ShowCommandStates(HMENU hSystemMenu, const CommandFacts& facts);

// The notification-area icon's menu: the same entries, their marks for the facts, then a line and
// "&Close" (SC_CLOSE). Each of its commands goes to the panel as the system menu's would, as
// WM_SYSCOMMAND. The caller destroys it.
HMENU MakeTrayMenu(const CommandFacts& facts);
