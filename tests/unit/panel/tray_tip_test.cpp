// The notification-area icon's tooltip: whole rows while they fit the system's 127 units, the
// first that does not cut between graphemes with "…". Names in any script, astral ones included.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "TrayTip.h"
#include "UnicodeText.h"
#include "Utf16.h"

namespace {

RowView Row(const std::string& name, const char* time = "19:27", const char* day = "Fri")
{
    RowView row;
    row.strCity = name;
    row.strTime = CString(time);
    row.strDay = CString(day);
    return row;
}

std::string Tip(const std::vector<RowView>& rows, size_t nMax = kTrayTipUnits)
{
    return Utf16ToUtf8(TrayTipText(rows, nMax));
}

const std::string kEllipsis = "\xE2\x80\xA6";

TEST(TrayTip, WholeRowsOneALine)
{
    EXPECT_EQ(Tip({}), "");
    EXPECT_EQ(Tip({Row("Los Angeles", "03:27", "Fri"), Row("New York", "06:27", "Fri"), Row("London", "11:27", "Fri"),
                   Row("Berlin", "12:27", "Fri"), Row("Tokyo", "20:27", "Fri")}),
              "Los Angeles 03:27 Fri\nNew York 06:27 Fri\nLondon 11:27 Fri\nBerlin 12:27 Fri\nTokyo 20:27 Fri");
    // The 12-hour clock's and a language's texts as the rows show them.
    EXPECT_EQ(Tip({Row("Tokyo", "8:07 PM", "Fri"), Row("\xE6\x9D\xB1\xE4\xBA\xAC", "20:07", "\xE9\x87\x91")}),
              "Tokyo 8:07 PM Fri\n\xE6\x9D\xB1\xE4\xBA\xAC 20:07 \xE9\x87\x91");
}

// The system's own limit, with twelve rows of the longest names the Cities dialog keeps (31
// code points): the first row past it is cut, the rest left out.
TEST(TrayTip, TwelveLongRowsStopAtTheSystemsLimit)
{
    std::vector<RowView> rows;
    for (int i = 0; i < 12; ++i) {
        rows.push_back(Row(std::string(31, static_cast<char>('A' + i))));
    }
    const std::string line = std::string(31, 'A') + " 19:27 Fri";  // 41 units
    const Utf16String tip = TrayTipText(rows);
    EXPECT_LE(tip.size(), kTrayTipUnits);
    // Three whole rows take 3 * 41 + 2 = 125 units: one more line break and one grapheme with the
    // "…" would take 128.
    EXPECT_EQ(Utf16ToUtf8(tip),
              line + "\n" + std::string(31, 'B') + " 19:27 Fri\n" + std::string(31, 'C') + " 19:27 Fri");
    EXPECT_EQ(Tip(rows, 128), Utf16ToUtf8(tip) + "\nD" + kEllipsis);
}

TEST(TrayTip, ARowThatDoesNotFitIsCutBetweenGraphemes)
{
    struct Case {
        std::string name;
        size_t nMax;
        std::string tip;
    };
    const std::string grinning = "\xF0\x9F\x98\x80";                                // U+1F600, a surrogate pair
    const std::string japan = "\xF0\x9F\x87\xAF\xF0\x9F\x87\xB5";                   // a flag: two pairs
    const std::string cafe = "Cafe\xCC\x81";                                        // e and a combining acute
    const std::string riyadh = "\xD8\xA7\xD9\x84\xD8\xB1\xD9\x8A\xD8\xA7\xD8\xB6";  // Arabic, six letters
    const std::vector<Case> cases{
        // "Tokyo 19:2" and the "…" are 11 units.
        {"Tokyo", 11, "Tokyo 19:2" + kEllipsis},
        // White space before the "…" goes.
        {"Tokyo", 7, "Tokyo" + kEllipsis},
        {"Tokyo", 2, "T" + kEllipsis},
        // Not even one grapheme and the "…": the row is left out.
        {"Tokyo", 1, ""},
        {"Tokyo", 0, ""},
        // A pair is never split: three units hold it and the "…", two do not.
        {grinning + grinning, 4, grinning + kEllipsis},
        {grinning + grinning, 5, grinning + grinning + kEllipsis},
        {grinning + "x", 2, ""},
        // A flag is one grapheme of four units; an accent stays on its letter.
        {japan + japan, 8, japan + kEllipsis},
        {japan + japan, 4, ""},
        {cafe, 5, "Caf" + kEllipsis},
        {cafe, 6, cafe + kEllipsis},
        {riyadh, 4, "\xD8\xA7\xD9\x84\xD8\xB1" + kEllipsis},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " in " << c.nMax);
        EXPECT_EQ(Tip({Row(c.name)}, c.nMax), c.tip);
    }
    // After whole rows the cut row keeps its line break; a row left out leaves none.
    EXPECT_EQ(Tip({Row("Oslo"), Row("Tokyo")}, 14 + 1 + 7), "Oslo 19:27 Fri\nTokyo" + kEllipsis);
    EXPECT_EQ(Tip({Row("Oslo"), Row("Tokyo")}, 14 + 1 + 1), "Oslo 19:27 Fri");
}

// Every limit from none to the whole text, over names in several scripts with pairs, flags and
// accents: the tip fits, holds no half of a pair, begins with the whole rows that fit, and ends
// either whole or in "…" after a start of the next row that ends between its graphemes.
TEST(TrayTip, EveryLimitGivesWholeRowsAndOneCleanCut)
{
    const std::vector<RowView> rows{
        Row("\xF0\x9F\x87\xAF\xF0\x9F\x87\xB5 \xE6\x9D\xB1\xE4\xBA\xAC"),  // flag, space, Tokyo in kanji
        Row("Bogota\xCC\x81", "8:07 PM", "Thu"),
        Row("\xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0"),  // Moscow in Cyrillic
        Row("\xF0\x9D\x94\x84\xF0\x9D\x94\x85\xF0\x9D\x94\x86"),  // three astral letters
        Row("\xD8\xA7\xD9\x84\xD8\xB1\xD9\x8A\xD8\xA7\xD8\xB6", "20:07", "\xD8\xAC"),
    };
    std::vector<Utf16String> lines;
    Utf16String whole;
    for (const RowView& row : rows) {
        lines.push_back(Utf8ToUtf16(row.strCity + " " + row.strTime.str() + " " + row.strDay.str()));
        whole += (whole.empty() ? Utf16String() : Utf16String(1, '\n')) + lines.back();
    }
    for (size_t nMax = 0; nMax <= whole.size() + 1; ++nMax) {
        SCOPED_TRACE(nMax);
        const Utf16String tip = TrayTipText(rows, nMax);
        ASSERT_LE(tip.size(), nMax);
        for (size_t i = 0; i < tip.size(); ++i) {
            const bool bHigh = tip[i] >= 0xD800 && tip[i] < 0xDC00;
            const bool bLow = tip[i] >= 0xDC00 && tip[i] < 0xE000;
            ASSERT_FALSE(bHigh && (i + 1 == tip.size() || tip[i + 1] < 0xDC00 || tip[i + 1] >= 0xE000)) << i;
            ASSERT_FALSE(bLow && (i == 0 || tip[i - 1] < 0xD800 || tip[i - 1] >= 0xDC00)) << i;
        }
        if (nMax >= whole.size()) {
            EXPECT_EQ(tip, whole);
            continue;
        }
        // The whole rows: as many as fit.
        size_t nWhole = 0;
        size_t nUnits = 0;
        while (nWhole < lines.size() && nUnits + (nWhole ? 1 : 0) + lines[nWhole].size() <= nMax) {
            nUnits += (nWhole ? 1 : 0) + lines[nWhole].size();
            ++nWhole;
        }
        ASSERT_EQ(tip.compare(0, nUnits, whole, 0, nUnits), 0);
        if (tip.size() == nUnits) {
            continue;  // nothing of the next row fitted
        }
        ASSERT_EQ(tip.back(), 0x2026);
        const size_t nCutFrom = nUnits + (nWhole ? 1 : 0);
        const Utf16String cut = tip.substr(nCutFrom, tip.size() - 1 - nCutFrom);
        const Utf16String& line = lines[nWhole];
        ASSERT_FALSE(cut.empty());
        ASSERT_EQ(line.compare(0, cut.size(), cut), 0);
        const std::u32string points = CodePointsOf(Utf16View(line));
        const std::vector<size_t> bounds = GraphemeBoundaries(points);
        const size_t nCutPoints = CodePointsOf(Utf16View(cut)).size();
        EXPECT_NE(std::find(bounds.begin(), bounds.end(), nCutPoints), bounds.end()) << "cut inside a grapheme";
        EXPECT_FALSE(IsWhiteSpace(points[nCutPoints - 1]));
        // The longest such cut: one more grapheme (and the spaces before it) would not fit.
        auto next = std::upper_bound(bounds.begin(), bounds.end(), nCutPoints);
        while (next != bounds.end() && IsWhiteSpace(points[*next - 1])) {
            ++next;
        }
        if (next != bounds.end()) {
            const size_t nLonger = Utf16Of(std::u32string_view(points).substr(0, *next)).size();
            EXPECT_GT(nCutFrom + nLonger + 1, nMax);
        }
    }
}

}  // namespace
