#pragma once

#include "Win32.h"

// Ends every loop that runs inside one of the panel's own messages: the system menu's, a modal
// dialog's (options, Cities, a message box: every owned dialog of the thread but the panel) and
// a move's. The panel's own loop notices its end only at its next message: the caller posts one.
void EndInnerLoops(HWND hPanel);
