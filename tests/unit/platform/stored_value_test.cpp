// DecodeStoredString over the bytes another tool may have left in a value, written out as the
// registry holds them: UTF-16LE, a terminator or none.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "StoredValue.h"

namespace {

// One table drives the test: each row's value goes through DecodeStoredString, and the optional
// that comes back must equal the row's text. Only type 1 yields text here; the other types give
// nullopt even when their bytes would read as UTF-16.
constexpr std::uint32_t kRegSz = 1;
constexpr std::uint32_t kRegExpandSz = 2;
constexpr std::uint32_t kRegBinary = 3;
constexpr std::uint32_t kRegDword = 4;

TEST(DecodeStoredString, ReadsTheTextOfAStringValueOnly)
{
    const struct {
        // Names the failing row through SCOPED_TRACE, since all rows share one EXPECT_EQ.
        const char* label;
        // Bytes are low byte first: 3C D8 E0 DF is the pair D83C DFE0, thus U+1F3E0, expected as
        // F0 9F 8F A0 in UTF-8.
        StoredValue value;
        // nullopt and "" are different results: an empty string value must still decode to a
        // present, empty text.
        std::optional<std::string> text;
    } cases[] = {
        {"absent", StoredValue{}, std::nullopt},
        {"terminated", {true, kRegSz, {'U', 0, 'T', 0, 'C', 0, 0, 0}}, "UTC"},
        {"empty", {true, kRegSz, {0, 0}}, ""},
        {"no bytes at all", {true, kRegSz, {}}, ""},
        {"any script: u-umlaut, a CJK letter, an emoji's surrogate pair",
         {true, kRegSz, {0xFC, 0x00, 0x71, 0x67, 0x3C, 0xD8, 0xE0, 0xDF, 0, 0}},
         "\xC3\xBC\xE6\x9D\xB1\xF0\x9F\x8F\xA0"},
        {"without its terminator", {true, kRegSz, {'U', 0, 'T', 0, 'C', 0}}, "UTC"},
        {"an odd byte count", {true, kRegSz, {'U', 0, 'T', 0, 'C', 0, 'x'}}, "UTC"},
        {"text after a NUL", {true, kRegSz, {'U', 0, 'T', 0, 'C', 0, 0, 0, 'j', 0, 'k', 0}}, "UTC"},
        {"an unpaired surrogate", {true, kRegSz, {'A', 0, 0x00, 0xD8, 0, 0}}, "A\xEF\xBF\xBD"},
        {"REG_EXPAND_SZ", {true, kRegExpandSz, {'U', 0, 'T', 0, 'C', 0, 0, 0}}, std::nullopt},
        {"REG_BINARY", {true, kRegBinary, {0x41, 0, 0, 0}}, std::nullopt},
        {"REG_DWORD", {true, kRegDword, {1, 0, 0, 0}}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(DecodeStoredString(c.value), c.text);
    }
}

}  // namespace
