#pragma once

#include <string>
#include <string_view>

// UTF-16 text from Windows (the command line) as UTF-8, the cli's own encoding. A lone surrogate,
// which no UTF-8 can carry, becomes U+FFFD.
std::string ToUtf8(std::wstring_view text);
