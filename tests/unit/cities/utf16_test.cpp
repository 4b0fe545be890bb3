/*
 * Checks the conversion between UTF-8 and UTF-16 in both directions, comparing code units as
 * numbers. Well-formed texts must come back byte for byte, and malformed input must turn into
 * U+FFFD without losing its neighbours.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Utf16.h"

namespace {

// Plain numbers let a failure list the units whatever character type Utf16String holds.
std::vector<unsigned> Units(const Utf16String& text) { return std::vector<unsigned>(text.begin(), text.end()); }

// Builds a string unit by unit, so that a test can hold surrogates that form no valid pair.
Utf16String Wide(std::initializer_list<unsigned> units)
{
    Utf16String text;
    for (const unsigned unit : units) {
        text += static_cast<Utf16Char>(unit);
    }
    return text;
}

struct RoundTrip {
    const char* label;
    std::string utf8;
    std::vector<unsigned> utf16;
};

void PrintTo(const RoundTrip& c, std::ostream* out) { *out << c.label; }

// Binds the row type; the rows carry all the data.
class Utf16RoundTrip : public testing::TestWithParam<RoundTrip> {};

TEST_P(Utf16RoundTrip, KeepsEveryCharacterBothWays)
{
    const RoundTrip& c = GetParam();
    const Utf16String wide = Utf8ToUtf16(c.utf8);
    EXPECT_EQ(Units(wide), c.utf16);
    EXPECT_EQ(Utf16ToUtf8(wide), c.utf8);
}

INSTANTIATE_TEST_SUITE_P(
    Names, Utf16RoundTrip,
    testing::Values(RoundTrip{"empty", "", {}},
                    RoundTrip{"Sao Paulo", "S\xC3\xA3o Paulo", {0x53, 0xE3, 0x6F, 0x20, 0x50, 0x61, 0x75, 0x6C, 0x6F}},
                    RoundTrip{"Zurich", "Z\xC3\xBCrich", {0x5A, 0xFC, 0x72, 0x69, 0x63, 0x68}},
                    RoundTrip{"Kyiv", "\xD0\x9A\xD0\xB8\xD1\x97\xD0\xB2", {0x41A, 0x438, 0x457, 0x432}},
                    RoundTrip{"Tokyo", "\xE6\x9D\xB1\xE4\xBA\xAC", {0x6771, 0x4EAC}},
                    // U+1F3E0 HOUSE BUILDING: one surrogate pair.
                    RoundTrip{"Home", "Home \xF0\x9F\x8F\xA0", {0x48, 0x6F, 0x6D, 0x65, 0x20, 0xD83C, 0xDFE0}},
                    RoundTrip{"embedded NUL", std::string("a\0b", 3), {0x61, 0x00, 0x62}}));

TEST(Utf16, MalformedInputBecomesTheReplacementCharacter)
{
    // The literal is split because B is a hex digit and would otherwise join the escape before it.
    // One bad byte gives one U+FFFD, and decoding resumes at the very next byte.
    EXPECT_EQ(Units(Utf8ToUtf16("A\xFF"
                                "B")),
              (std::vector<unsigned>{0x41, 0xFFFD, 0x42}));
    // Two bytes of a three-byte character give a single U+FFFD, not one each.
    EXPECT_EQ(Units(Utf8ToUtf16("F\xE6\x9D")), (std::vector<unsigned>{0x46, 0xFFFD}));  // cut short
    EXPECT_EQ(Utf16ToUtf8(Wide({0x41, 0xD800, 0x42})), "A\xEF\xBF\xBD"
                                                       "B");                     // lone high surrogate
    EXPECT_EQ(Utf16ToUtf8(Wide({0xDFE0, 0xD83C})), "\xEF\xBF\xBD\xEF\xBF\xBD");  // pair in the wrong order
}

}  // namespace
