#pragma once

#include <cstdint>

// A colour as three signed channels, each 0 to 255.
struct RgbTriple {
    std::int32_t red;
    std::int32_t green;
    std::int32_t blue;
    friend constexpr bool operator==(const RgbTriple&, const RgbTriple&) = default;
};

// The platform colour value: the low 8 bits of each channel, red lowest.
constexpr std::uint32_t ToColorRef(const RgbTriple& c)
{
    return (static_cast<std::uint32_t>(c.red) & 0xFFu) | ((static_cast<std::uint32_t>(c.green) & 0xFFu) << 8) |
           ((static_cast<std::uint32_t>(c.blue) & 0xFFu) << 16);
}
