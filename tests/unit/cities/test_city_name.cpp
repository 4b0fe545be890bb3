/*
 * Checks how a city name is cleaned, chosen, limited to 31 characters and shortened to a width on
 * screen. Stored names are UTF-8 and are cut by code point; the text of an edit field is UTF-16,
 * where one character may take two units, so the same limit can mean up to 62 units. The name
 * follows the zone's first place until the user types another. The tests are tables of cases, and
 * the shortening is measured with a made-up font to make the widths exact.
 */
#include <gtest/gtest.h>

#include <string>

#include "CityName.h"

namespace {

// The count is of copies, not of characters: a text of two code points repeated 20 times gives 40.
std::string Repeat(const std::string& text, int count)
{
    std::string result;
    for (int i = 0; i < count; ++i) {
        result += text;
    }
    return result;
}

// Four bytes in UTF-8 and two units in UTF-16, yet one code point, so it shows which of the three
// a function counts.
const std::string kHouse = "\xF0\x9F\x8F\xA0";  // U+1F3E0, outside the Basic Multilingual Plane
const std::string kTokyo = "\xE6\x9D\xB1\xE4\xBA\xAC";

struct NameCase {
    const char* label;
    std::string name;
    std::string expected;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of NameCase. Without
// it a failing case would be printed as raw bytes instead of its label.
void PrintTo(const NameCase& c, std::ostream* out) { *out << c.label; }

class CleanName : public testing::TestWithParam<NameCase> {};

TEST_P(CleanName, DropsControlCharactersAndCutsAt31CodePoints)
{
    EXPECT_EQ(CleanCityName(GetParam().name), GetParam().expected);
}

// Controls go before the cut: three of them followed by 31 letters keep all 31 letters, where
// cutting first would leave 28. U+0085 takes two bytes in UTF-8 and both must go. A malformed byte
// becomes U+FFFD instead of being dropped. The literals around "B" are split because B is a hex
// digit and would otherwise be read as part of the escape before it.
INSTANTIATE_TEST_SUITE_P(
    Cases, CleanName,
    testing::Values(NameCase{"any script unchanged", "S\xC3\xA3o Paulo", "S\xC3\xA3o Paulo"},
                    NameCase{"Cyrillic", "\xD0\x9A\xD0\xB8\xD1\x97\xD0\xB2", "\xD0\x9A\xD0\xB8\xD1\x97\xD0\xB2"},
                    NameCase{"astral", "Home " + kHouse, "Home " + kHouse}, NameCase{"empty", "", ""},
                    NameCase{"C0 controls", "\tZ\xC3\xBCrich\r\n", "Z\xC3\xBCrich"},
                    NameCase{"DEL and C1 (U+0085)", "Ky\x7Fi\xC2\x85v", "Kyiv"},
                    NameCase{"31 kept", Repeat("a", 31), Repeat("a", 31)},
                    NameCase{"32 cut", Repeat("a", 30) + "bc", Repeat("a", 30) + "b"},
                    NameCase{"counted in code points", Repeat(kTokyo, 20), Repeat(kTokyo, 15) + "\xE6\x9D\xB1"},
                    NameCase{"astral counts as one", Repeat("a", 30) + kHouse + "b", Repeat("a", 30) + kHouse},
                    NameCase{"astral never split", Repeat("a", 30) + kHouse + kHouse, Repeat("a", 30) + kHouse},
                    NameCase{"controls dropped before the cut", "\x01\x02\x03" + Repeat("a", 31), Repeat("a", 31)},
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

// Only the leading offset in parentheses is removed; the parentheses of "Yangon (Rangoon)" stay,
// and a name with no offset is taken from its start. The limit of 31 characters holds here too, as
// the long Welsh name shows.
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

TEST(ChooseCityName, TakesTheTypedNameOrElseTheZonesFirstPlace)
{
    const char* india = "(UTC+05:30) Chennai, Kolkata, Mumbai, New Delhi";
    EXPECT_EQ(ChooseCityName("\xE6\x9D\xB1\xE4\xBA\xAC", india), "\xE6\x9D\xB1\xE4\xBA\xAC");
    EXPECT_EQ(ChooseCityName("", india), "Chennai");
    // Emptiness is judged after cleaning, so a name of control characters alone counts as not
    // typed.
    EXPECT_EQ(ChooseCityName("\t\r\n", india), "Chennai");  // nothing left of it
    EXPECT_EQ(ChooseCityName("Pune\n", india), "Pune");
}

struct ZoneChangeCase {
    const char* label;
    const char* name;
    const char* oldDisplay;
    const char* newDisplay;
    const char* expected;
};

TEST(NameForNewZone, FollowsTheZoneUntilTheUserTypesANameOfTheirOwn)
{
    const char* india = "(UTC+05:30) Chennai, Kolkata, Mumbai, New Delhi";
    const char* tokyo = "(UTC+09:00) Osaka, Sapporo, Tokyo";
    // The new zone's first place is taken if the cleaned name is empty or equals the old zone's
    // first place. Any other name comes back exactly as typed: "Pune" keeps its tab here, though
    // ChooseCityName would remove a control character.
    const ZoneChangeCase cases[] = {
        {"empty, from the built-in city", "", "", india, "Chennai"},
        {"empty, from a zone", "", tokyo, india, "Chennai"},
        {"only controls left", "\t\n", tokyo, india, "Chennai"},
        {"the old zone's first place", "Osaka", tokyo, india, "Chennai"},
        {"typed, kept as typed", "Pune\t", tokyo, india, "Pune\t"},
        {"typed over the built-in city", "Home", "", india, "Home"},
        {"any script kept", "\xE6\x9D\xB1\xE4\xBA\xAC", tokyo, india, "\xE6\x9D\xB1\xE4\xBA\xAC"},
        {"same zone again", "Osaka", tokyo, tokyo, "Osaka"},
    };
    for (const ZoneChangeCase& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(NameForNewZone(c.name, c.oldDisplay, c.newDisplay), c.expected);
    }
}

struct FieldCase {
    const char* label;
    std::u16string text;
    // Counted in UTF-16 units, not characters: 30 letters and a pair are 31 characters but 32
    // units.
    size_t kept;
};

TEST(CityNameFieldLength, KeepsThirtyOneCharactersAndNeverSplitsAPair)
{
    const std::u16string a30(30, u'a');
    const std::u16string house = u"\U0001F3E0";  // two units
    const FieldCase cases[] = {
        {"empty", u"", 0},
        {"short", u"Z\u00FCrich", 6},
        {"31 kept whole", a30 + u"b", 31},
        {"32 cut", a30 + u"bc", 31},
        {"pair as the 31st", a30 + house + u"b", 32},
        {"pairs only", house + house + house, 6},
        {"31 pairs",
         [&] {
             // 32 pairs, one character over the limit; 31 of them stay, which is 62 units.
             std::u16string t;
             for (int i = 0; i < 32; ++i)
                 t += house;
             return t;
         }(),
         62},
        {"half a pair still coming", a30 + u"\xD83C", 31},
        {"its other half came", a30 + u"\xD83C\xDFE0", 32},
        {"a lone high surrogate counts one", a30 + u"\xD83C" + u"b", 31},
        {"a lone low surrogate counts one", u"\xDFE0" + a30 + u"b", 31},
    };
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(c.label);
        // Copied unit by unit, so that a lone surrogate reaches the function unchanged.
        const Utf16String text(c.text.begin(), c.text.end());
        EXPECT_EQ(CityNameFieldLength(text), c.kept);
    }
}

struct CutCase {
    const char* label;
    std::u16string text;
    // In UTF-16 units, like keptCaret.
    size_t caret;
    std::u16string kept;
    size_t keptCaret;
};

TEST(CutNameField, CutsWhatWasJustInsertedAndKeepsTheRest)
{
    const std::u16string a30(30, u'a');
    const std::u16string a31(31, u'a');
    const std::u16string house = u"\U0001F3E0";
    // The excess is taken from just before the caret, where text was last inserted, and the caret
    // moves back with it. "xyz" before 30 letters is 33 characters with the caret at 3: z and y
    // go, x stays and the caret ends at 1. A pair goes whole, moving the caret by two. With
    // nothing before the caret the end is cut instead, and a caret past the end counts as being at
    // the end.
    const CutCase cases[] = {
        {"fits", u"Z\u00FCrich", 6, u"Z\u00FCrich", 6},
        {"31 fit", a31, 31, a31, 31},
        {"typed at the end", a31 + u"x", 32, a31, 31},
        {"typed in the middle", u"b" + a30 + u"c", 1, a30 + u"c", 0},
        {"pasted in the middle, its end cut", u"xyz" + a30, 3, u"x" + a30, 1},
        {"pasted into a full field, all cut", u"xyz" + a31, 3, a31, 0},
        {"an astral one typed whole", a30 + u"b" + house, 33, a30 + u"b", 31},
        {"its first half typed", a31 + u"\xD83C", 32, a31, 31},
        {"its second half after the first was cut", a31 + u"\xDFE0", 32, a31, 31},
        {"an astral one before the caret goes whole", house + a31, 2, a31, 0},
        {"the 31st an astral one", a30 + house, 32, a30 + house, 32},
        {"caret at the start: the end goes", a31 + u"xy", 0, a31, 0},
        {"caret past the end", a31 + u"x", 99, a31, 31},
    };
    for (const CutCase& c : cases) {
        SCOPED_TRACE(c.label);
        const Utf16String text(c.text.begin(), c.text.end());
        const NameField cut = CutNameField(text, c.caret);
        EXPECT_EQ(cut.text, Utf16String(c.kept.begin(), c.kept.end()));
        EXPECT_EQ(cut.caret, c.keptCaret);
    }
}

}  // namespace

namespace {

// A font of the test's own: every character 10 pixels wide, the ellipsis 6.
int MeasureTens(std::string_view text)
{
    int width = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // Bytes of the form 10xxxxxx continue a UTF-8 character; skipping them counts each
        // character once, at its first byte.
        if ((byte & 0xC0) == 0x80) {
            continue;  // inside a character
        }
        // The ellipsis is three bytes in UTF-8, and substr simply returns less near the end of the
        // text.
        width += text.substr(i, 3) == "\u2026" ? 6 : 10;
    }
    return width;
}

struct FitCase {
    const char* name;
    int width;
    const char* shown;
};

TEST(FitCityName, CutsWholeCharactersAndEndsInAnEllipsis)
{
    // The ellipsis counts towards the width. "Home" with its space and the house is 6 x 10 + 6 =
    // 66 and just fits; at 55 even "Home" with its space would need 56, so the space goes too. The
    // ellipsis alone is returned even where its 6 pixels exceed the width.
    const FitCase cases[] = {
        {"Zürich", 60, "Zürich"},                 // exactly fits
        {"Zürich", 59, "Züric\u2026"},            // 5 x 10 + 6
        {"Home 🏠 far away", 66, "Home 🏠\u2026"},  // the astral character stays whole
        {"Home 🏠 far away", 55, "Home\u2026"},
        {"東京都庁前", 30, "東京\u2026"},
        {"Київ", 5, "\u2026"},  // nothing more fits
        {"", 0, ""},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FitCityName(c.name, c.width, &MeasureTens), c.shown);
    }
}

}  // namespace
