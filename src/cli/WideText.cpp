/*
 * Converts in two calls over the same text: the first, given no buffer, returns the byte count
 * that sizes the string the second fills.
 */
#include "WideText.h"

#include <windows.h>

std::string ToUtf8(std::wstring_view text)
{
    if (text.empty()) {
        return std::string();  // WideCharToMultiByte takes no empty input
    }
    const int nWide = static_cast<int>(text.size());
    const int nBytes = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), nWide, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<size_t>(nBytes), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), nWide, utf8.data(), nBytes, nullptr, nullptr);
    return utf8;
}
