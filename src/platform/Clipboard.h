#pragma once

#include "Win32.h"

#include <string_view>

// Puts UTF-8 text on the clipboard as CF_UNICODETEXT, owned by hOwner. False when the clipboard
// could not be opened or the memory not had; the clipboard then keeps what it held.
bool SetClipboardText(HWND hOwner, std::string_view utf8);
