/*
 * Copies text as UTF-16 into a movable global block and hands that block to the clipboard. Until
 * the hand-over succeeds the block belongs to this function, which frees it on failure.
 */
#include "Clipboard.h"

#include <cstring>

#include "Utf16.h"

bool SetClipboardText(HWND hOwner, std::string_view utf8)
{
    const Utf16String wide = Utf8ToUtf16(utf8);
    // The closing zero is part of the format, so "abc" takes 8 bytes.
    const size_t bytes = (wide.size() + 1) * sizeof(Utf16Char);
    HGLOBAL hMemory = ::GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (!hMemory) {
        return false;
    }
    if (void* pText = ::GlobalLock(hMemory)) {
        std::memcpy(pText, wide.c_str(), bytes);
        ::GlobalUnlock(hMemory);
    } else {
        ::GlobalFree(hMemory);
        return false;
    }
    if (!::OpenClipboard(hOwner)) {
        ::GlobalFree(hMemory);
        return false;
    }
    // Once SetClipboardData takes the memory, the clipboard owns it.
    const bool bSet = ::EmptyClipboard() && ::SetClipboardData(CF_UNICODETEXT, hMemory);
    ::CloseClipboard();
    if (!bSet) {
        ::GlobalFree(hMemory);
    }
    return bSet;
}
