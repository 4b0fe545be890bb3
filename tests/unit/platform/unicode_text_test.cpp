#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "UnicodeText.h"

namespace {

// Unicode's own test of grapheme clusters: each line a text, "÷" where a boundary is and "×"
// where none is. TALLIMER_UCD_DIR is the database the tables were generated from.
TEST(GraphemeBoundaries, PassEveryLineOfUnicodesTest)
{
    std::ifstream file(TALLIMER_UCD_DIR "/auxiliary/GraphemeBreakTest.txt");
    ASSERT_TRUE(file) << "GraphemeBreakTest.txt (Debian: unicode-data) is missing";
    int nLines = 0;
    for (std::string line; std::getline(file, line);) {
        line = line.substr(0, line.find('#'));
        std::istringstream tokens(line);
        std::u32string text;
        std::vector<size_t> expected;
        for (std::string token; tokens >> token;) {
            if (token == "\xC3\xB7") {  // ÷
                expected.push_back(text.size());
            } else if (token != "\xC3\x97") {  // ×
                text += static_cast<char32_t>(std::stoul(token, nullptr, 16));
            }
        }
        if (text.empty()) {
            continue;
        }
        ++nLines;
        EXPECT_EQ(GraphemeBoundaries(text), expected) << line;
    }
    // Unicode 15.0's file has 602 cases: a file cut short would pass unread.
    EXPECT_GE(nLines, 600);
}

TEST(GraphemeBoundaries, EmptyTextHasOnlyItsStart) { EXPECT_EQ(GraphemeBoundaries(U""), std::vector<size_t>{0}); }

TEST(UnicodeProperties, ComeFromTheDatabase)
{
    EXPECT_TRUE(IsWhiteSpace(U' '));
    EXPECT_TRUE(IsWhiteSpace(U'\t'));
    EXPECT_TRUE(IsWhiteSpace(0x3000));        // ideographic space
    EXPECT_FALSE(IsWhiteSpace(0x200B));       // zero width space is not white space...
    EXPECT_TRUE(IsDefaultIgnorable(0x200B));  // ...but is drawn as nothing
    EXPECT_TRUE(IsDefaultIgnorable(0xFE0F));
    EXPECT_FALSE(IsDefaultIgnorable(U'a'));
    EXPECT_TRUE(IsNonspacingMark(0x0301));
    EXPECT_FALSE(IsNonspacingMark(U'e'));
}

TEST(StartsRightToLeft, TakesTheFirstStrongCharacter)
{
    EXPECT_TRUE(StartsRightToLeft(U"\u05D9\u05E8\u05D5\u05E9\u05DC\u05D9\u05DD"));     // Hebrew
    EXPECT_TRUE(StartsRightToLeft(U"12 \u0627\u0644\u0642\u0627\u0647\u0631\u0629"));  // digits are weak
    EXPECT_FALSE(StartsRightToLeft(U"Tel Aviv \u05EA\u05DC"));
    EXPECT_FALSE(StartsRightToLeft(U"123"));
    EXPECT_FALSE(StartsRightToLeft(U""));
}

TEST(SearchFolded, DropsAccentsAndCaseInAnyScript)
{
    struct Case {
        std::u32string text;
        std::u32string folded;
    };
    const Case cases[] = {
        {U"Bogot\u00E1", U"bogota"},
        {U"Bogota\u0301", U"bogota"},  // the accent as a mark of its own
        {U"S\u00C3O PAULO", U"sao paulo"},
        {U"\u1EC6", U"e"},                                                       // two accents on one letter
        {U"\u0391\u03B8\u03AE\u03BD\u03B1", U"\u03B1\u03B8\u03B7\u03BD\u03B1"},  // Greek, tonos dropped
        {U"\u041C\u043E\u0441\u043A\u0432\u0430", U"\u043C\u043E\u0441\u043A\u0432\u0430"},
        {U"\u6771\u4EAC", U"\u6771\u4EAC"},  // no case, no accents: unchanged
        {U"Stra\u00DFe", U"stra\u00DFe"},    // simple folding: one code point for one
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SearchFolded(c.text), c.folded);
    }
}

}  // namespace
