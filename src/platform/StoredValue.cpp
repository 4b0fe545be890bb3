/*
 * Turns the raw bytes of a stored string into UTF-8, joining each pair low byte first: 0x41 0x00
 * becomes the letter A.
 */
#include "StoredValue.h"

#include "Utf16.h"

std::optional<std::string> DecodeStoredString(const StoredValue& value)
{
    if (!value.bPresent || value.nType != kStoredStringType) {
        return std::nullopt;
    }
    Utf16String text;
    for (size_t i = 0; i + 1 < value.data.size(); i += 2) {
        const auto unit = static_cast<Utf16Char>(value.data[i] | value.data[i + 1] << 8);
        if (unit == 0) {
            break;
        }
        text += unit;
    }
    return Utf16ToUtf8(text);
}
