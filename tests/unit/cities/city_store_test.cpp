/*
 * Checks how city rows are read from and written to registry values. Reading runs in steps:
 * ParseCityValues judges the form of each stored name and zone, ResolveCityChoices compares the
 * zones with a catalog and fills in missing names, and ChooseCityRows applies the number that
 * StoredRowCount gets from Count. The tests feed raw types and bytes into these steps, so wrong
 * types, odd lengths and unknown zones are covered without a registry. The last tests cover the
 * opposite direction, the texts to store, and the key path.
 */
#include <gtest/gtest.h>

#include <string>

#include "CitiesTestSupport.h"
#include "CityStore.h"
#include "ProfileKey.h"
#include "Settings.h"

namespace {

// The registry's own type codes, as the Windows headers define them.
constexpr std::uint32_t kRegSz = 1;
constexpr std::uint32_t kRegExpandSz = 2;
constexpr std::uint32_t kRegBinary = 3;
constexpr std::uint32_t kRegDword = 4;

// The bytes the registry holds for a string: UTF-16LE, written out by the test's own hand.
std::vector<std::uint8_t> Le(const std::u16string& text, bool bTerminated = true)
{
    std::vector<std::uint8_t> bytes;
    for (const char16_t unit : text) {
        // Low byte first: U+6771 becomes 0x71, 0x67.
        bytes.push_back(static_cast<std::uint8_t>(unit & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
    if (bTerminated) {
        bytes.insert(bytes.end(), {0, 0});
    }
    return bytes;
}

// The terminator is included, so Sz(u"") is a value of two zero bytes. That differs from
// Raw(kRegSz, {}), which has no bytes at all, and from kAbsent, which is no value.
StoredValue Sz(const std::u16string& text) { return StoredValue{true, kRegSz, Le(text)}; }
// Pairs a type with bytes that need not suit it, which is how the malformed cases are made.
StoredValue Raw(std::uint32_t type, std::vector<std::uint8_t> bytes)
{
    return StoredValue{true, type, std::move(bytes)};
}
const StoredValue kAbsent{};

const char kIndiaDisplay[] = "(UTC+05:30) Chennai, Kolkata, Mumbai, New Delhi";

// Holds a catalog of three zones; a key outside it counts as unknown when rows are resolved.
// GoogleTest builds a new fixture for each test, so the catalog is never carried over from one to
// the next.
class CityStoreTest : public testing::Test {
protected:
    CityStoreTest()
    {
        // The bias is in minutes and is what must be added to local time to get UTC, so zones east
        // of Greenwich are negative: UTC+05:30 is -330.
        zones.Add("India Standard Time", NoDaylight(-330), kIndiaDisplay);
        zones.Add("Tokyo Standard Time", NoDaylight(-540), "(UTC+09:00) Osaka, Sapporo, Tokyo");
        zones.Add("UTC", NoDaylight(0), "(UTC) Coordinated Universal Time");
    }
    FakeZones zones;
};

// Parsed and resolved differ where the catalog matters. An empty name stays empty when parsed and
// becomes the zone's first place when resolved; an unknown zone survives parsing and falls back to
// the built-in city when resolved.
struct RowCase {
    const char* label;
    StoredValue name;
    StoredValue zone;
    CityChoice parsed;    // what the dialog's fields show
    CityChoice resolved;  // what the row shows
};

void PrintTo(const RowCase& c, std::ostream* out) { *out << c.label; }

// CityStoreTest already derives from testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would bring in a second Test base.
class StoredRow : public CityStoreTest, public testing::WithParamInterface<RowCase> {};

// Row 3 of 5 (Name3, Zone3), whose built-in city is London.
TEST_P(StoredRow, ReadsAsTheRowsChoice)
{
    const RowCase& c = GetParam();
    StoredCityValues values;
    values.names[2] = c.name;
    values.zones[2] = c.zone;
    const CityChoices parsed = ParseCityValues(values);
    const CityChoices resolved = ResolveCityChoices(parsed, zones);
    EXPECT_EQ(parsed[2], c.parsed);
    EXPECT_EQ(resolved[2], c.resolved);
    // Whatever row 3 holds, the other four must still be their built-in cities, recognised by the
    // table's name and an empty zone.
    for (size_t i : {0u, 1u, 3u, 4u}) {
        EXPECT_EQ(resolved[i], (CityChoice{CITY_TABLE[i].szName, ""})) << "row " << i;
    }
}

// A built-in row has an empty zone and already carries its name after parsing, so this one value
// serves as both parsed and resolved.
const CityChoice kLondon{"London", ""};

// The zone decides the row: a name alone, such as Kyiv without a zone, is ignored and London
// stays, while a zone alone is enough and takes its name from the display name, here Chennai.
INSTANTIATE_TEST_SUITE_P(
    Good, StoredRow,
    testing::Values(RowCase{"nothing stored", kAbsent, kAbsent, kLondon, kLondon},
                    RowCase{"zone and name",
                            Sz(u"Home \U0001F3E0"),
                            Sz(u"India Standard Time"),
                            {"Home \xF0\x9F\x8F\xA0", "India Standard Time"},
                            {"Home \xF0\x9F\x8F\xA0", "India Standard Time"}},
                    RowCase{"zone without a name",
                            kAbsent,
                            Sz(u"India Standard Time"),
                            {"", "India Standard Time"},
                            {"Chennai", "India Standard Time"}},
                    RowCase{"empty name", Sz(u""), Sz(u"UTC"), {"", "UTC"}, {"Coordinated Universal Time", "UTC"}},
                    // Nothing visible is no name: the row shows its zone's first place, not a blank.
                    RowCase{
                        "a name of spaces", Sz(u"   "), Sz(u"UTC"), {"", "UTC"}, {"Coordinated Universal Time", "UTC"}},
                    RowCase{"a name of zero-width characters",
                            Sz(u"\u200B\u200D\uFEFF"),
                            Sz(u"UTC"),
                            {"", "UTC"},
                            {"Coordinated Universal Time", "UTC"}},
                    RowCase{"a name without a zone is the built-in city", Sz(u"Kyiv"), kAbsent, kLondon, kLondon},
                    RowCase{"empty zone is the built-in city", Sz(u"Kyiv"), Sz(u""), kLondon, kLondon}));

// "No Such Zone" has the form of a key, so parsing keeps it and only the catalog turns it down.
// The other bad zones already fail in parsing, which discards the name with them: a wrong type, no
// bytes, a backslash, a control character or 128 characters. A bad name does not cost the row its
// zone: a binary one counts as empty, a long one is cut to 31 characters, and one with control
// characters is cleaned.
INSTANTIATE_TEST_SUITE_P(
    Bad, StoredRow,
    testing::Values(
        RowCase{"zone of no such key", Sz(u"Home"), Sz(u"No Such Zone"), {"Home", "No Such Zone"}, kLondon},
        RowCase{"zone as a DWORD", Sz(u"Home"), Raw(kRegDword, {1, 0, 0, 0}), kLondon, kLondon},
        RowCase{"zone as REG_EXPAND_SZ", Sz(u"Home"), Raw(kRegExpandSz, Le(u"India Standard Time")), kLondon, kLondon},
        RowCase{"zone of no bytes at all", Sz(u"Home"), Raw(kRegSz, {}), kLondon, kLondon},
        RowCase{"zone reaching into a subkey", Sz(u"Home"), Sz(u"India Standard Time\\Dynamic DST"), kLondon, kLondon},
        RowCase{"zone with a control character", Sz(u"Home"), Sz(u"India\tStandard Time"), kLondon, kLondon},
        RowCase{"zone longer than a zone key", Sz(u"Home"), Sz(std::u16string(128, u'x')), kLondon, kLondon},
        RowCase{"name as binary",
                Raw(kRegBinary, {0x41, 0, 0, 0}),
                Sz(u"India Standard Time"),
                {"", "India Standard Time"},
                {"Chennai", "India Standard Time"}},
        RowCase{"name too long",
                Sz(u"Llanfairpwllgwyngyllgogerychwyrndrobwllllantysiliogogogoch"),
                Sz(u"UTC"),
                {"Llanfairpwllgwyngyllgogerychwyr", "UTC"},
                {"Llanfairpwllgwyngyllgogerychwyr", "UTC"}},
        RowCase{"name with control characters",
                Sz(u"K\u0443\u0457\u0432\r\n\x01"),
                Sz(u"UTC"),
                {"K\xD1\x83\xD1\x97\xD0\xB2", "UTC"},
                {"K\xD1\x83\xD1\x97\xD0\xB2", "UTC"}},
        RowCase{"name of control characters only",
                Sz(u"\t\t"),
                Sz(u"Tokyo Standard Time"),
                {"", "Tokyo Standard Time"},
                {"Osaka", "Tokyo Standard Time"}}));

// Rows 1, 2 and 5 get values and rows 3 and 4 none, so a value read into a neighbouring row would
// show. Row 1 has a zone but no name and takes the name from the catalog.
TEST_F(CityStoreTest, EachRowReadsItsOwnPairOfValues)
{
    StoredCityValues values;
    values.zones[0] = Sz(u"UTC");
    values.names[1] = Sz(u"S\u00E3o Paulo");
    values.zones[1] = Sz(u"Tokyo Standard Time");
    values.zones[4] = Sz(u"India Standard Time");
    values.names[4] = Sz(u"\u6771\u4EAC");
    const CityChoices expected = {{{"Coordinated Universal Time", "UTC"},
                                   {"S\xC3\xA3o Paulo", "Tokyo Standard Time"},
                                   {"London", ""},
                                   {"Berlin", ""},
                                   {"\xE6\x9D\xB1\xE4\xBA\xAC", "India Standard Time"}}};
    // Count is not set here, which StoredRowCount takes as five rows.
    EXPECT_EQ(ChooseCityRows(ResolveCityChoices(ParseCityValues(values), zones), StoredRowCount(values.count)),
              expected);
}

// What Count and the rows after the fifth may hold, each against the rule: Count is a REG_DWORD of
// 1 to 12, anything else is five; a row after the fifth shows only with a zone the catalog knows.
struct CountCase {
    const char* label;
    StoredValue count;
    std::vector<std::pair<int, StoredValue>> zones;  // row (1-based), its ZoneN
    std::vector<std::pair<int, StoredValue>> names;  // row (1-based), its NameN
    std::vector<std::string> rows;                   // the names the rows show, top to bottom
};

void PrintTo(const CountCase& c, std::ostream* out) { *out << c.label; }

// Written low byte first, as a REG_DWORD is stored: 0x80000008 becomes 08 00 00 80. Each cast
// keeps the lowest eight bits of the shifted number.
StoredValue Dword(std::uint32_t n)
{
    return Raw(kRegDword, {static_cast<std::uint8_t>(n), static_cast<std::uint8_t>(n >> 8),
                           static_cast<std::uint8_t>(n >> 16), static_cast<std::uint8_t>(n >> 24)});
}

// Spelt out rather than read from CITY_TABLE, so a change of its names or their order fails here.
const std::vector<std::string> kFive = {"Los Angeles", "New York", "London", "Berlin", "Tokyo"};

// The further names are those of the rows that survive after the fifth, in order and without gaps
// for dropped ones.
std::vector<std::string> FivePlus(std::vector<std::string> more)
{
    std::vector<std::string> rows = kFive;
    rows.insert(rows.end(), more.begin(), more.end());
    return rows;
}

class StoredCount : public CityStoreTest, public testing::WithParamInterface<CountCase> {};

TEST_P(StoredCount, GivesTheRowsTheRuleSays)
{
    const CountCase& c = GetParam();
    StoredCityValues values;
    values.count = c.count;
    for (const auto& [row, value] : c.zones) {
        // The cases number rows from 1, as the value names do, while the arrays count from 0.
        values.zones[static_cast<size_t>(row - 1)] = value;
    }
    for (const auto& [row, value] : c.names) {
        values.names[static_cast<size_t>(row - 1)] = value;
    }
    // Every row is parsed and resolved whatever Count says; the count is read separately and
    // applied last. That is why a zone stored beyond Count does no harm and is simply left out.
    const CityChoices rows =
        ChooseCityRows(ResolveCityChoices(ParseCityValues(values), zones), StoredRowCount(values.count));
    std::vector<std::string> shown;
    for (const CityChoice& row : rows) {
        shown.push_back(row.strName);
    }
    EXPECT_EQ(shown, c.rows);
}

const StoredValue kIndia = Sz(u"India Standard Time");
const StoredValue kTokyo = Sz(u"Tokyo Standard Time");

// The zone in row 6 exposes a bad Count that is wrongly accepted. The QWORD 0x100000008 has 8 in
// its low four bytes, so reading only those would show Chennai as a sixth row instead of the plain
// five. A row after the fifth without a usable zone is dropped and the next one closes up: with
// Count 7 and an unknown zone in row 6, row 7 appears sixth. Rows 1 to 5 are never dropped that
// way: an unknown zone in row 1 gives Los Angeles.
INSTANTIATE_TEST_SUITE_P(
    Counts, StoredCount,
    testing::Values(
        CountCase{"no Count", kAbsent, {}, {}, kFive},
        CountCase{"Count 1", Dword(1), {{1, kIndia}}, {{1, Sz(u"Home")}}, {"Home"}},
        CountCase{"Count 1 of built-in rows", Dword(1), {}, {}, {"Los Angeles"}},
        CountCase{"Count 3 leaves row 4's zone out", Dword(3), {{4, kIndia}}, {}, {"Los Angeles", "New York", "London"}},
        CountCase{"Count 5 leaves row 6's zone out", Dword(5), {{6, kIndia}}, {}, kFive},
        CountCase{"Count 6 leaves row 7's zone out", Dword(6), {{6, kTokyo}, {7, kIndia}}, {}, FivePlus({"Osaka"})},
        CountCase{"Count 12 with every row a zone",
                  Dword(12),
                  {{6, kIndia}, {7, kTokyo}, {8, kIndia}, {9, kTokyo}, {10, kIndia}, {11, kTokyo}, {12, Sz(u"UTC")}},
                  {{12, Sz(u"Last")}},
                  FivePlus({"Chennai", "Osaka", "Chennai", "Osaka", "Chennai", "Osaka", "Last"})},
        CountCase{"Count 12 of built-in rows only", Dword(12), {}, {}, kFive},
        CountCase{"Zone9 without Count", kAbsent, {{9, kIndia}}, {}, kFive},
        CountCase{"Count 0", Dword(0), {{6, kIndia}}, {}, kFive},
        CountCase{"Count 13", Dword(13), {{6, kIndia}}, {}, kFive},
        CountCase{"Count 0xFFFFFFFF", Dword(0xFFFFFFFFu), {{6, kIndia}}, {}, kFive},
        CountCase{"Count 0x80000008, negative as an int", Dword(0x80000008u), {{6, kIndia}}, {}, kFive},
        CountCase{"Count 0x100000008 as a QWORD", Raw(11, {8, 0, 0, 0, 1, 0, 0, 0}), {{6, kIndia}}, {}, kFive},
        CountCase{"Count as REG_SZ", Sz(u"8"), {{6, kIndia}}, {}, kFive},
        CountCase{"Count as REG_EXPAND_SZ", Raw(kRegExpandSz, Le(u"8")), {{6, kIndia}}, {}, kFive},
        CountCase{"Count as REG_BINARY", Raw(kRegBinary, {8, 0, 0, 0}), {{6, kIndia}}, {}, kFive},
        CountCase{"Count as REG_DWORD_BIG_ENDIAN", Raw(5, {0, 0, 0, 8}), {{6, kIndia}}, {}, kFive},
        CountCase{"Count of three bytes", Raw(kRegDword, {8, 0, 0}), {{6, kIndia}}, {}, kFive},
        CountCase{"Count of no bytes", Raw(kRegDword, {}), {{6, kIndia}}, {}, kFive},
        CountCase{"Count of eight bytes", Raw(kRegDword, {8, 0, 0, 0, 0, 0, 0, 0}), {{6, kIndia}}, {}, kFive},
        CountCase{"row 6 of an unknown zone", Dword(7), {{6, Sz(u"Mars Standard Time")}, {7, kIndia}}, {},
                  FivePlus({"Chennai"})},
        CountCase{"row 6's zone a DWORD", Dword(7), {{6, Dword(1)}, {7, kIndia}}, {}, FivePlus({"Chennai"})},
        CountCase{"row 6's zone empty", Dword(7), {{6, Sz(u"")}, {7, kIndia}}, {}, FivePlus({"Chennai"})},
        CountCase{"row 6's zone reaching into a subkey", Dword(7),
                  {{6, Sz(u"India Standard Time\\Dynamic DST")}, {7, kIndia}}, {}, FivePlus({"Chennai"})},
        CountCase{"row 6's zone too long", Dword(6), {{6, Sz(std::u16string(128, u'x'))}}, {}, kFive},
        CountCase{"row 6's name as binary, its zone good", Dword(6), {{6, kIndia}}, {{6, Raw(kRegBinary, {0x41, 0})}},
                  FivePlus({"Chennai"})},
        CountCase{"row 6's name without a zone", Dword(6), {}, {{6, Sz(u"Nowhere")}}, kFive},
        CountCase{"a row-1 zone unknown with Count 1", Dword(1), {{1, Sz(u"Mars Standard Time")}}, {},
                  {"Los Angeles"}}));

// No catalog is passed, so a zone is judged by its form alone: "FLE Standard Time" is written
// although the fixture's catalog lacks it, while the backslash in "bad\key" makes row 5 a built-in
// row and its name is dropped as well. Built-in rows are written as empty name and zone. Names are
// cleaned on the way out: in row 4 the line break becomes a space and the text stops at 31
// characters.
TEST(CityStore, WritesTenValuesCleanedAndBuiltInRowsEmpty)
{
    const CityChoices choices = {{{"Los Angeles", ""},
                                  {"\xD0\x9A\xD0\xB8\xD1\x97\xD0\xB2", "FLE Standard Time"},
                                  {"", "India Standard Time"},
                                  {"Zu\nrich of a name far longer than a row", "W. Europe Standard Time"},
                                  {"Nowhere", "bad\\key"}}};
    // The order is part of the check: the five names come first, then the five zones.
    const std::array<CityValueText, 10> expected = {{
        {"Name1", ""},
        {"Name2", "\xD0\x9A\xD0\xB8\xD1\x97\xD0\xB2"},
        {"Name3", ""},
        {"Name4", "Zu rich of a name far longer th"},
        {"Name5", ""},
        {"Zone1", ""},
        {"Zone2", "FLE Standard Time"},
        {"Zone3", "India Standard Time"},
        {"Zone4", "W. Europe Standard Time"},
        {"Zone5", ""},
    }};
    const auto values = CityValuesToStore(choices);
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(values[i].strValueName, expected[i].strValueName);
        // The value name is added to the message because the loop index alone would not say which
        // value differs.
        EXPECT_EQ(values[i].strText, expected[i].strText) << expected[i].strValueName;
    }
}

TEST(CityStore, KeyPathIsTheVendorsThenTheProgramsThenCities)
{
    // The whole path is written out, so a change to either constant fails here; it would move the
    // place where stored rows are looked up.
    EXPECT_EQ(ProfileKeyPath(kVendorKey, "Tallimer", kCitiesSection), "Software\\Corvanta\\Tallimer\\Cities");
}

}  // namespace
