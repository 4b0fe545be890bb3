#pragma once

// The settings file's bytes as the ini tests make and read them.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Utf16.h"

using Bytes = std::vector<std::uint8_t>;

// The bytes as a readable text: "LE:" and the text after a UTF-16LE mark, or "other".
inline std::string AsText(const std::optional<Bytes>& bytes)
{
    if (!bytes || bytes->size() < 2 || (*bytes)[0] != 0xFF || (*bytes)[1] != 0xFE || bytes->size() % 2) {
        return "other";
    }
    Utf16String units;
    for (size_t i = 2; i < bytes->size(); i += 2) {
        units += static_cast<Utf16Char>((*bytes)[i] | (*bytes)[i + 1] << 8);
    }
    return "LE:" + Utf16ToUtf8(units);
}

// UTF-16LE with its mark, of a UTF-8 text.
inline Bytes Utf16Le(std::string_view utf8)
{
    Bytes bytes{0xFF, 0xFE};
    for (const Utf16Char unit : Utf8ToUtf16(utf8)) {
        bytes.push_back(static_cast<std::uint8_t>(unit & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(static_cast<unsigned>(unit) >> 8));
    }
    return bytes;
}
