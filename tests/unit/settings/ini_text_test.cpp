/*
 * Checks IniText, which takes a file's bytes apart into lines, looks values up, changes single
 * lines and gives bytes back, and the number parsers that go with it. Reading accepts several
 * encodings while writing gives UTF-16LE with its mark, so the tests feed bytes in and compare the
 * result as text or as widened bytes. Tables of cases pin the lookup rules first, then that a
 * store or a removal leaves the lines around it alone. The later tests send names in many scripts
 * and a block of random bytes through the same path, and try the limits of the number ranges.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "IniBytes.h"
#include "IniText.h"

namespace {

Bytes Ascii(std::string_view text) { return Bytes(text.begin(), text.end()); }

// Writes the mark FE FF and then the high byte of each unit before the low one: U+041C becomes 04
// 1C. A character outside the basic plane, such as the globe in the test text, arrives as two
// units, and each is written this way in its turn.
Bytes Utf16Be(std::string_view utf8)
{
    Bytes bytes{0xFE, 0xFF};
    for (const Utf16Char unit : Utf8ToUtf16(utf8)) {
        bytes.push_back(static_cast<std::uint8_t>(static_cast<unsigned>(unit) >> 8));
        bytes.push_back(static_cast<std::uint8_t>(unit & 0xFF));
    }
    return bytes;
}

struct EncodingCase {
    const char* name;
    Bytes bytes;
    // nullopt means no such value was found, which differs from an empty text: "show=" has a
    // value, and it is "".
    std::optional<std::string> name1;  // [Cities] Name1 as read
};

TEST(IniText, ReadsEveryEncodingAFileMayHave)
{
    const std::string text = "[Cities]\r\nName1=Москва 🌍\r\n";
    // The mark decides first. Without one the bytes are taken as UTF-8 if they are valid, else one
    // byte a character, so 0xCC becomes U+00CC. UTF-16LE without its mark is not recognised: its
    // zero bytes stay in the text as characters, and no section name matches.
    const EncodingCase cases[] = {
        {"UTF-16LE with mark", Utf16Le(text), "Москва 🌍"},
        {"UTF-16BE with mark", Utf16Be(text), "Москва 🌍"},
        {"UTF-8 with mark", Ascii("\xEF\xBB\xBF" + text), "Москва 🌍"},
        {"UTF-8 without mark", Ascii(text), "Москва 🌍"},
        // Windows-1251 bytes are no UTF-8: one byte a character, the ASCII around them intact.
        {"another code page", Ascii("[Cities]\nName1=\xCC\xEE\xF1\xEA\xE2\xE0\nZone1=x"),
         "\u00CC\u00EE\u00F1\u00EA\u00E2\u00E0"},
        {"UTF-16LE without its mark", Bytes{'[', 0, 'C', 0}, std::nullopt},
        {"empty", Bytes{}, std::nullopt},
        {"a mark alone", Bytes{0xFF, 0xFE}, std::nullopt},
        {"an odd last byte",
         [&] {
             Bytes b = Utf16Le("[Cities]\nName1=Oslo");
             // Half a unit at the end is dropped in reading: the value stays "Oslo" and the rest
             // of the file is not lost.
             b.push_back('x');
             return b;
         }(),
         "Oslo"},
    };
    for (const EncodingCase& c : cases) {
        EXPECT_EQ(IniText::FromBytes(c.bytes).Value("Cities", "Name1"), c.name1) << c.name;
    }
}

struct LookupCase {
    const char* section;
    const char* name;
    std::optional<std::string> value;
};

TEST(IniText, FindsValuesAsTheProfileFunctionsDo)
{
    const IniText ini = IniText::FromBytes(Ascii("radio=9\n"  // before any section: in none
                                                 "[config]\r\n"
                                                 "  RADIO  =  2  \r\n"
                                                 "radio=4\n"  // the first of two wins
                                                 "radiox=5\r"
                                                 ";face=1\n"  // a comment, never a name
                                                 "hands\n"    // no '=': no value
                                                 "show=\n"
                                                 "format=a=b\n"
                                                 "[ Cities ]\n"
                                                 "Name1=Oslo\n"
                                                 "[Config]\n"  // a second section of the name is never read
                                                 "face=3\n"
                                                 "aboutpos=7"));  // the last line, without its ending
    // Names match without regard to case or the blanks around them, and a line splits at its first
    // '=', so format holds "a=b". A lone "\r" ends a line as well. A semicolon is simply part of
    // the name: "face" finds nothing, yet asking for ";face" gives "1". The last aboutpos is not
    // found because it stands in the second [Config].
    const LookupCase cases[] = {
        {"Config", "radio", "2"},
        {"CONFIG", "Radio", "2"},
        {"Config", "radiox", "5"},
        {"Config", "face", std::nullopt},
        {"Config", ";face", "1"},
        {"Config", "hands", std::nullopt},
        {"Config", "show", ""},
        {"Config", "format", "a=b"},
        {"Cities", "Name1", "Oslo"},
        {"Cities", "radio", std::nullopt},
        {"Config", "aboutpos", std::nullopt},
        {"Other", "radio", std::nullopt},
    };
    for (const LookupCase& c : cases) {
        EXPECT_EQ(ini.Value(c.section, c.name), c.value) << c.section << "/" << c.name;
    }
    // Shows that the missing line ending was not why aboutpos went unfound above: in a first
    // section such a line is read.
    EXPECT_EQ(IniText::FromBytes(Ascii("[Config]\r\naboutpos=7")).Value("Config", "aboutpos"), "7");
}

// The bytes a text becomes: UTF-16LE with its mark.
struct SetCase {
    const char* name;
    std::string before;
    const char* section;
    const char* key;
    const char* value;
    // What SetValue returns: false when the value read already equals the new one, and then the
    // line keeps even its odd spacing, as "radio = 2 " does.
    bool changed;
    std::string after;
};

TEST(IniText, AStoreChangesItsOwnLineAndNothingElse)
{
    // A replaced line is written anew as name=value without its blanks but keeps its own ending,
    // even a lone "\r"; an added line ends in "\r\n". A last line without an ending must get one
    // first, or "Name1=A" and "Zone1=B" would run together. In "a\r\nb" each of the two break
    // characters becomes a space, because a real break would start a line that could pass for
    // another value or section.
    const SetCase cases[] = {
        {"replaced where it stands, other lines and endings kept",
         "; mine\n[Config]\r\nradio = 1 \rface=3\n\n[X]\n??\n", "Config", "radio", "2", true,
         "; mine\n[Config]\r\nradio=2\rface=3\n\n[X]\n??\n"},
        {"added after the section's last value, before its blank lines", "[Config]\nface=3\n\n\n[Cities]\nName1=A\n",
         "Config", "radio", "2", true, "[Config]\nface=3\nradio=2\r\n\n\n[Cities]\nName1=A\n"},
        {"added to the last section, whose last line gets an ending", "[Cities]\nName1=A", "Cities", "Zone1", "B", true,
         "[Cities]\nName1=A\r\nZone1=B\r\n"},
        {"a new section at the end", "junk without an ending", "Config", "radio", "2", true,
         "junk without an ending\r\n[Config]\r\nradio=2\r\n"},
        {"an empty file", "", "Config", "radio", "-5", true, "[Config]\r\nradio=-5\r\n"},
        {"the same value writes nothing", "[Config]\nradio = 2 \n", "Config", "RADIO", "2", false,
         "[Config]\nradio = 2 \n"},
        {"a line break in a value becomes a space", "[Cities]\n", "Cities", "Name1", "a\r\nb", true,
         "[Cities]\nName1=a  b\r\n"},
        {"the second of two names stays", "[Config]\nradio=1\nradio=4\n", "Config", "radio", "2", true,
         "[Config]\nradio=2\nradio=4\n"},
    };
    for (const SetCase& c : cases) {
        IniText ini = IniText::FromBytes(Utf16Le(c.before));
        EXPECT_EQ(ini.SetValue(c.section, c.key, c.value), c.changed) << c.name;
        EXPECT_EQ(AsText(ini.ToBytes()), "LE:" + std::string(c.after)) << c.name;
    }
}

TEST(IniText, ARemovedValueTakesOnlyItsOwnLine)
{
    IniText ini = IniText::FromBytes(Utf16Le("[Cities]\nName6=A\r\n; mine\nNAME6=B\n[Config]\nName6=C"));
    // Case is ignored here too, and the first match goes together with its "\r\n"; the comment
    // line and the second NAME6 stay.
    EXPECT_TRUE(ini.RemoveValue("Cities", "name6"));
    EXPECT_EQ(AsText(ini.ToBytes()), "LE:[Cities]\n; mine\nNAME6=B\n[Config]\nName6=C");
    EXPECT_EQ(ini.Value("Cities", "Name6"), "B") << "the second of the name is read now";
    EXPECT_TRUE(ini.RemoveValue("Cities", "Name6"));
    // False tells that nothing was there to remove, be it the name or the whole section. The
    // [Cities] header stays when its last value has gone.
    EXPECT_FALSE(ini.RemoveValue("Cities", "Name6"));
    EXPECT_FALSE(ini.RemoveValue("Other", "Name6"));
    EXPECT_EQ(AsText(ini.ToBytes()), "LE:[Cities]\n; mine\n[Config]\nName6=C");
}

TEST(IniText, NamesInAnyScriptComeBackAsTheyWere)
{
    IniText ini = IniText::FromBytes(Bytes{});
    const std::string names[] = {"Санкт-Петербург", "東京", "👩‍👩‍👧 home", "Zürich"};
    for (size_t i = 0; i < std::size(names); ++i) {
        ini.SetValue("Cities", "Name" + std::to_string(i + 1), names[i]);
    }
    const IniText again = IniText::FromBytes(ini.ToBytes());
    for (size_t i = 0; i < std::size(names); ++i) {
        EXPECT_EQ(again.Value("Cities", "Name" + std::to_string(i + 1)), names[i]);
    }
    // Compares the two objects as wholes, not only the four values looked up above.
    EXPECT_EQ(again, ini);
}

TEST(IniText, AMegabyteOfJunkIsKeptCharacterForCharacter)
{
    // Fixed seed: the same junk on every machine. Bytes of every value, line breaks among them.
    std::mt19937 random(36);
    Bytes junk(1 << 20);
    for (auto& b : junk) {
        // The generator gives 32 bits and the cast keeps the lowest eight, so any value from 0 to
        // 255 can come up.
        b = static_cast<std::uint8_t>(random());
    }
    junk[0] = 'x';  // no byte-order mark by chance
    IniText ini = IniText::FromBytes(junk);
    // Read one byte a character (it is no UTF-8), so written back each byte is one UTF-16 unit.
    Bytes widened{0xFF, 0xFE};
    // A byte E9 becomes the unit 00E9, written low byte first as E9 00. The megabyte thus grows to
    // 2 * 1048576 + 2 = 2097154 bytes, mark included.
    for (const std::uint8_t b : junk) {
        widened.push_back(b);
        widened.push_back(0);
    }
    EXPECT_EQ(ini.ToBytes(), widened);
    EXPECT_EQ(ini.Value("Config", "radio"), std::nullopt);

    ASSERT_TRUE(ini.SetValue("Config", "radio", "2"));
    const Bytes after = ini.ToBytes();
    // Must stop the test on failure: the comparison below reads widened.size() bytes from after
    // and would run past the end of a shorter one.
    ASSERT_GT(after.size(), widened.size());
    // The junk stands first and whole, whatever line ending the store added.
    EXPECT_TRUE(std::equal(widened.begin(), widened.end(), after.begin()));
    // Finding the value again proves that the new section header began on a line of its own, not
    // on the tail of the junk.
    EXPECT_EQ(IniText::FromBytes(after).Value("Config", "radio"), "2");
}

struct NumberCase {
    const char* text;
    std::optional<int> value;
};

TEST(IniText, NumbersAreWholeDecimalsWithinRange)
{
    // Blanks around a number are allowed, but what is left must be digits with at most one minus
    // before them. Too large a number is refused and not cut to the nearest limit. The lowest int
    // is written as -2147483647 - 1 because the literal 2147483648 does not fit an int before the
    // minus is applied.
    const NumberCase cases[] = {
        {"0", 0},
        {"21", 21},
        {"-40", -40},
        {" 12\t", 12},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},
        {"99999999999999999999999999", std::nullopt},
        {"12abc", std::nullopt},
        {"0x10", std::nullopt},
        {"+5", std::nullopt},
        {"", std::nullopt},
        {"1 2", std::nullopt},
        {"--1", std::nullopt},
        {"٣", std::nullopt},  // an Arabic-Indic three is no ASCII digit
    };
    for (const NumberCase& c : cases) {
        EXPECT_EQ(ParseIniInt(c.text), c.value) << '"' << c.text << '"';
    }
    // The top of the unsigned range, 2^32 - 1, is beyond ParseIniInt. One more is refused, and -1
    // is not wrapped round to 4294967295.
    EXPECT_EQ(ParseIniDword("4294967295"), std::optional<std::uint32_t>(4294967295u));
    EXPECT_EQ(ParseIniDword("4294967296"), std::nullopt);
    EXPECT_EQ(ParseIniDword("-1"), std::nullopt);
    EXPECT_EQ(ParseIniDword("12"), std::optional<std::uint32_t>(12u));
}

}  // namespace
