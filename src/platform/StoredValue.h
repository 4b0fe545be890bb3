#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A registry value as the registry gave it, and what a string value says. Portable, so that the
// rules over stored values are tested natively.

// The registry's type code of a string value (REG_SZ).
inline constexpr std::uint32_t kStoredStringType = 1;

struct StoredValue {
    bool bPresent = false;
    std::uint32_t nType = 0;
    std::vector<std::uint8_t> data;  // a string: UTF-16LE, with or without its terminator
};

// The text of a REG_SZ value, as UTF-8: up to its first NUL (an odd last byte is ignored); nullopt
// when the value is absent or of another type.
std::optional<std::string> DecodeStoredString(const StoredValue& value);
