/*
 * Checks the text rules for city names: cleaning a name to at most 31 code points, taking a
 * default from a zone's display name, choosing between the two, cutting an edit in a text field,
 * and shortening a name to a pixel width. The cuts share one rule, that a character as a reader
 * sees it stays whole, so accents, joined emoji, flags and skin tones go or stay with their base.
 * Inputs are tables of cases; the width tests bring their own measuring function, so no real font
 * is involved.
 */
#include <gtest/gtest.h>

#include <string>

#include "CityName.h"

namespace {

// The count is in copies, not code points: Repeat(kTokyo, 15) is 30 code points and 90 bytes.
std::string Repeat(const std::string& text, int count)
{
    std::string result;
    for (int i = 0; i < count; ++i) {
        result += text;
    }
    return result;
}

const std::string kHouse = "\xF0\x9F\x8F\xA0";  // U+1F3E0, outside the Basic Multilingual Plane
// Two code points of three bytes each, which tells a limit in code points from one in bytes.
const std::string kTokyo = "\xE6\x9D\xB1\xE4\xBA\xAC";
// Man, ZWJ, woman, ZWJ, girl, ZWJ, boy: seven code points, one character to a reader.
const std::string kFamily =
    "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7\xE2\x80\x8D\xF0\x9F\x91\xA6";
const std::string kFlagJapan = "\xF0\x9F\x87\xAF\xF0\x9F\x87\xB5";  // two regional indicators
const std::string kWaveDark = "\xF0\x9F\x91\x8B\xF0\x9F\x8F\xBF";   // waving hand, dark skin tone

struct NameCase {
    const char* label;
    std::string name;
    std::string expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the label for a parameter;
// otherwise it would dump the raw bytes of the struct.
void PrintTo(const NameCase& c, std::ostream* out) { *out << c.label; }

class CleanName : public testing::TestWithParam<NameCase> {};

TEST_P(CleanName, TrimsJoinsAndCutsBetweenCharactersWithin31CodePoints)
{
    EXPECT_EQ(CleanCityName(GetParam().name), GetParam().expected);
}

// The limit is reached by whole characters. 28 letters and the family make 28 + 7 = 35, so the
// family goes and 28 remain, while 24 + 7 = 31 fits. 29 letters, a space and an accented e make
// 32: the e goes with its accent, then the space now at the end. Only a single character longer
// than the limit is cut inside: a letter with 40 marks keeps 30. The malformed case splits its
// literals because a hex escape would otherwise swallow the B.
INSTANTIATE_TEST_SUITE_P(
    Cases, CleanName,
    testing::Values(
        NameCase{"any script unchanged", "S\xC3\xA3o Paulo", "S\xC3\xA3o Paulo"},
        NameCase{"Cyrillic", "\xD0\x9A\xD0\xB8\xD1\x97\xD0\xB2", "\xD0\x9A\xD0\xB8\xD1\x97\xD0\xB2"},
        NameCase{"astral", "Home " + kHouse, "Home " + kHouse}, NameCase{"empty", "", ""},
        NameCase{"tabs and line breaks at the ends", "\tZ\xC3\xBCrich\r\n", "Z\xC3\xBCrich"},
        NameCase{"DEL and C1 (U+0080)", "Ky\x7Fi\xC2\x80v", "Kyiv"},
        NameCase{"a tab inside is a space", "New\tYork", "New York"},
        NameCase{"a line break inside is a space", "Rio de\r\nJaneiro", "Rio de Janeiro"},
        NameCase{"a run of them is one", "Den\t\n\x0B\x0CHaag", "Den Haag"},
        NameCase{"with the spaces beside them", "Den \r\n  Haag", "Den Haag"},
        NameCase{"NEL and the line separator", "S\xC3\xA3o\xC2\x85Paulo\xE2\x80\xA8X", "S\xC3\xA3o Paulo X"},
        NameCase{"white space trimmed", "  \xE3\x80\x80Lima\xC2\xA0 ", "Lima"}, NameCase{"only spaces", "     ", ""},
        NameCase{"only zero-width characters", "\xE2\x80\x8B\xE2\x80\x8D\xEF\xBB\xBF", ""},
        NameCase{"only a variation selector and spaces", " \xEF\xB8\x8F ", ""},
        NameCase{"31 kept", Repeat("a", 31), Repeat("a", 31)},
        NameCase{"32 cut", Repeat("a", 30) + "bc", Repeat("a", 30) + "b"},
        NameCase{"counted in code points", Repeat(kTokyo, 20), Repeat(kTokyo, 15) + "\xE6\x9D\xB1"},
        NameCase{"astral counts as one", Repeat("a", 30) + kHouse + "b", Repeat("a", 30) + kHouse},
        NameCase{"astral never split", Repeat("a", 30) + kHouse + kHouse, Repeat("a", 30) + kHouse},
        NameCase{"controls dropped before the cut", "\x01\x02\x03" + Repeat("a", 31), Repeat("a", 31)},
        NameCase{"an accent stays with its letter", Repeat("e\xCC\x81", 20), Repeat("e\xCC\x81", 15)},
        NameCase{"a final letter keeps its accent", Repeat("a", 30) + "e\xCC\x81", Repeat("a", 30)},
        NameCase{"a ZWJ family stays whole", Repeat("a", 28) + kFamily, Repeat("a", 28)},
        NameCase{"a ZWJ family that fits", Repeat("a", 24) + kFamily, Repeat("a", 24) + kFamily},
        NameCase{"a flag is two indicators", Repeat("a", 30) + kFlagJapan, Repeat("a", 30)},
        NameCase{"an emoji keeps its modifier", Repeat("a", 30) + kWaveDark, Repeat("a", 30)},
        NameCase{"a variation selector stays", Repeat("a", 30) + "\xE2\x9D\xA4\xEF\xB8\x8F", Repeat("a", 30)},
        NameCase{"white space left by the cut goes", Repeat("a", 29) + " e\xCC\x81", Repeat("a", 29)},
        NameCase{"one letter under more marks than fit", "a" + Repeat("\xCC\x81", 40), "a" + Repeat("\xCC\x81", 30)},
        NameCase{"malformed byte",
                 "A\xFF"
                 "B",
                 "A\xEF\xBF\xBD"
                 "B"}));

struct DisplayCase {
    const char* display;
    const char* firstPlace;
};

class FirstPlace : public testing::TestWithParam<DisplayCase> {};

TEST_P(FirstPlace, IsTheDisplayNameAfterItsOffsetUpToTheFirstComma)
{
    EXPECT_EQ(FirstPlaceOfDisplayName(GetParam().display), GetParam().firstPlace);
}

// Only the offset's parentheses at the start are dropped, so "Yangon (Rangoon)" keeps its own. A
// name without an offset is read from its start, and the result obeys the same limit: the long
// Welsh name stops after 31 letters.
INSTANTIATE_TEST_SUITE_P(
    WindowsNames, FirstPlace,
    testing::Values(DisplayCase{"(UTC+05:30) Chennai, Kolkata, Mumbai, New Delhi", "Chennai"},
                    DisplayCase{"(UTC) Coordinated Universal Time", "Coordinated Universal Time"},
                    DisplayCase{"(UTC+12:00) Coordinated Universal Time+12", "Coordinated Universal Time+12"},
                    DisplayCase{"(UTC+00:00) Dublin, Edinburgh, Lisbon, London", "Dublin"},
                    DisplayCase{"(UTC-03:00) City of Buenos Aires", "City of Buenos Aires"},
                    DisplayCase{"(UTC+06:30) Yangon (Rangoon)", "Yangon (Rangoon)"},
                    DisplayCase{"(UTC+11:00) Solomon Is., New Caledonia", "Solomon Is."},
                    DisplayCase{"(UTC+03:00) Kuwait, Riyadh", "Kuwait"}, DisplayCase{"Sydney", "Sydney"},
                    DisplayCase{"(UTC+01:00) Llanfairpwllgwyngyllgogerychwyrndrobwll, Cardiff",
                                "Llanfairpwllgwyngyllgogerychwyr"},
                    DisplayCase{"", ""}));

// The typed name is cleaned before the choice is made: a tab and line breaks leave nothing and
// give way to Chennai, while "Pune" only loses its line break.
TEST(ChooseCityName, TakesTheTypedNameOrElseTheZonesFirstPlace)
{
    const char* india = "(UTC+05:30) Chennai, Kolkata, Mumbai, New Delhi";
    EXPECT_EQ(ChooseCityName("\xE6\x9D\xB1\xE4\xBA\xAC", india), "\xE6\x9D\xB1\xE4\xBA\xAC");
    EXPECT_EQ(ChooseCityName("", india), "Chennai");
    EXPECT_EQ(ChooseCityName("\t\r\n", india), "Chennai");  // nothing left of it
    EXPECT_EQ(ChooseCityName("Pune\n", india), "Pune");
}

// One edit of the field: its text before and after, then the text and caret expected once the cut
// is made. The text is limited in code points, but the caret counts UTF-16 units: 30 letters and
// the house are 31 code points with the caret at 32.
struct CutCase {
    const char* label;
    std::u16string before;
    std::u16string after;
    std::u16string kept;
    size_t keptCaret;
};

// What was inserted gives way, from its end, and the text around it stays. Pasting xyz before 30
// letters makes 33, so yz goes and the caret stands after the x, at 1. With xyz pasted over the a
// of "Pa" and 29 more letters, only the x finds room, and the caret is at 2. Only a field that was
// too long already loses its own end: 33 before and 34 after still come down to 31.
TEST(CutNameField, CutsWhatWasJustInsertedBetweenCharactersAndKeepsTheRest)
{
    const std::u16string a29(29, u'a');
    const std::u16string a30(30, u'a');
    const std::u16string a31(31, u'a');
    const std::u16string house = u"\U0001F3E0";
    const std::u16string acute = u"e\u0301";
    const CutCase cases[] = {
        {"fits", u"Z\u00FCric", u"Z\u00FCrich", u"Z\u00FCrich", 6},
        {"31 fit", a30, a31, a31, 31},
        {"typed at the end", a31, a31 + u"x", a31, 31},
        {"typed in the middle", a30 + u"c", u"b" + a30 + u"c", a30 + u"c", 0},
        {"pasted in the middle, its end cut", a30, u"xyz" + a30, u"x" + a30, 1},
        {"pasted into a full field, all cut", a31, u"xyz" + a31, a31, 0},
        {"pasted over a selection", u"Pa" + a29, u"Pxyz" + a29, u"Px" + a29, 2},
        {"an astral one typed whole", a30 + u"b", a30 + u"b" + house, a30 + u"b", 31},
        {"its first half typed", a31, a31 + u"\xD83C", a31, 31},
        {"an astral one that fits", a30, a30 + house, a30 + house, 32},
        {"a letter and its accent pasted: both go", a30, a30 + acute, a30, 30},
        {"pasted accented letters: whole ones kept", a29, a29 + acute + acute, a29 + acute, 31},
        {"an accent typed on a full field's letter is refused", a30 + u"e", a30 + acute, a30 + u"e", 31},
        {"a flag pasted where one indicator fits", a30, a30 + u"\U0001F1EF\U0001F1F5", a30, 30},
        {"too long before: the end goes too", a31 + u"xy", a31 + u"xyz", a31, 31},
    };
    for (const CutCase& c : cases) {
        SCOPED_TRACE(c.label);
        // Copied unit by unit, so the lone surrogate of the half-typed case reaches the function
        // as it is.
        const NameField cut =
            CutNameField(Utf16String(c.before.begin(), c.before.end()), Utf16String(c.after.begin(), c.after.end()));
        EXPECT_EQ(cut.text, Utf16String(c.kept.begin(), c.kept.end()));
        EXPECT_EQ(cut.caret, c.keptCaret);
    }
}

}  // namespace

namespace {

// A font of the test's own: every code point 10 pixels wide, the ellipsis 6, combining marks and
// joiners 0 (they draw on their neighbours), and the right-to-left mark 0.
int MeasureTens(std::string_view text)
{
    int width = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // UTF-8 continuation bytes have the form 10xxxxxx; skipping them makes a character count
        // once, at its lead byte, however many bytes it has.
        if ((byte & 0xC0) == 0x80) {
            continue;  // inside a character
        }
        const std::string_view at = text.substr(i);
        width += at.starts_with("\u2026")                                                           ? 6
                 : at.starts_with("\u0301") || at.starts_with("\u200D") || at.starts_with("\u200F") ? 0
                                                                                                    : 10;
    }
    return width;
}

// The name is both the input and the trace label; the width is in the units of MeasureTens.
struct FitCase {
    const char* name;
    int width;
    const char* shown;
};

// The ellipsis counts towards the width: "Home", a space and the house are 6 x 10 + 6 = 66. At 55
// a fifth character would need 56, so four remain. A family measures 4 x 10 with its joiners at 0,
// so at 20 none of it can stay. The ellipsis is shown even where it is itself too wide, 6 in a
// width of 5. It has no direction of its own, so a right-to-left mark follows it after Hebrew.
TEST(FitCityName, CutsBetweenCharactersAndEndsInAnEllipsis)
{
    const FitCase cases[] = {
        {"Zürich", 60, "Zürich"},                 // exactly fits
        {"Zürich", 59, "Züric\u2026"},            // 5 x 10 + 6
        {"Home 🏠 far away", 66, "Home 🏠\u2026"},  // the astral character stays whole
        {"Home 🏠 far away", 55, "Home\u2026"},
        {"東京都庁前", 30, "東京\u2026"},
        {"Київ", 5, "\u2026"},                                         // nothing more fits
        {"e\u0301e\u0301e\u0301e\u0301", 35, "e\u0301e\u0301\u2026"},  // marks measure 0 here: the accent stays
        {"Buenos Aires", 75, "Buenos\u2026"},                          // no space before the ellipsis
        {"👨‍👩‍👧‍👦👨‍👩‍👧‍👦", 20, "\u2026"},
        {"\u05D9\u05E8\u05D5\u05E9\u05DC\u05D9\u05DD", 40,
         "\u05D9\u05E8\u05D5\u2026\u200F"},  // Hebrew: the mark after it
        {"", 0, ""},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FitCityName(c.name, c.width, &MeasureTens), c.shown);
    }
}

}  // namespace
