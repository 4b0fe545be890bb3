// Whatever the store holds, the program opens its panel and ends normally; a store it may not
// write costs it nothing and loses nothing.
#include <climits>
#include <cstdint>
#include <map>
#include <string>

#include "e2e_fixture.h"

namespace e2e {
namespace {

std::vector<std::uint8_t> LittleEndian(std::uint64_t value, int size)
{
    std::vector<std::uint8_t> bytes;
    for (int i = 0; i < size; ++i) {
        bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
    return bytes;
}

// A value of the wrong type or size whose bytes would read as `code` to a reader that looked
// at the bytes alone.
struct WrongTypeCase {
    const char* name;
    RegValue (*make)(std::int32_t code);
};

// How gtest shows the case when it fails.
void PrintTo(const WrongTypeCase& c, std::ostream* out) { *out << c.name; }

// Under every key a code that shows when misread: scheme 1 paints black, position 17 stores no
// place, and a misread place would be stored instead of 300, 100.
const std::map<std::string, std::int32_t> kMisreadCodes = {
    {"radio", 1}, {"face", 5}, {"hands", 9}, {"show", 15}, {"aboutpos", 17}, {"position_x", 5}, {"position_y", 6},
};

class WrongTypeTest : public StoreTestWithParam<WrongTypeCase> {};

TEST_P(WrongTypeTest, EveryKeyReadsAsItsDefault)
{
    RegValues before;
    for (const auto& [name, code] : kMisreadCodes) {
        before[name] = GetParam().make(code);
    }
    PrepareStore(before);

    const std::optional<DWORD> status = RunPanel([](HWND panel) {
        BringToTop(panel);
        EXPECT_TRUE(ShowsColour(PanelBackgroundPoints(panel), kCream));
    });
    EXPECT_EQ(status, std::optional<DWORD>(0));

    // Custom mode by default: the default place replaces the unreadable one; the rest stays.
    RegValues after = before;
    after["position_x"] = Dword(300);
    after["position_y"] = Dword(100);
    EXPECT_EQ(ReadStore(), after);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WrongTypeTest,
    testing::Values(
        WrongTypeCase{"SzDecimal", [](std::int32_t code) { return Sz(std::to_string(code)); }},
        WrongTypeCase{"SzEmpty", [](std::int32_t) { return Sz(""); }},
        WrongTypeCase{"SzNoBytes", [](std::int32_t) { return Raw(REG_SZ, {}); }},
        WrongTypeCase{"SzLong", [](std::int32_t code) { return Sz(std::string(40000, '0') + std::to_string(code)); }},
        WrongTypeCase{"ExpandSz", [](std::int32_t code) { return Raw(REG_EXPAND_SZ, LittleEndian(code, 4)); }},
        WrongTypeCase{"Binary", [](std::int32_t code) { return Binary(LittleEndian(code, 4)); }},
        WrongTypeCase{"BinaryEmpty", [](std::int32_t) { return Binary({}); }},
        WrongTypeCase{"Qword", [](std::int32_t code) { return Qword(static_cast<std::uint64_t>(code)); }},
        WrongTypeCase{"DwordBigEndian",
                      [](std::int32_t code) { return Raw(REG_DWORD_BIG_ENDIAN, LittleEndian(code, 4)); }},
        WrongTypeCase{"None", [](std::int32_t code) { return Raw(REG_NONE, LittleEndian(code, 4)); }},
        WrongTypeCase{"DwordTwoBytes", [](std::int32_t code) { return Raw(REG_DWORD, LittleEndian(code, 2)); }},
        WrongTypeCase{"DwordEightBytes", [](std::int32_t code) { return Raw(REG_DWORD, LittleEndian(code, 8)); }},
        WrongTypeCase{"DwordNoBytes", [](std::int32_t) { return Raw(REG_DWORD, {}); }}),
    CaseName{});

// The same value under all seven keys: no code is in range anywhere, so the panel keeps the
// system's colours and, not being in custom mode, stores nothing.
class ExtremeValueTest : public StoreTestWithParam<std::int32_t> {};

TEST_P(ExtremeValueTest, ProgramRunsAndStoresNothing)
{
    RegValues before;
    for (const char* name : {"radio", "face", "hands", "show", "aboutpos", "position_x", "position_y"}) {
        before[name] = Dword(GetParam());
    }
    PrepareStore(before);
    const Rgb standard = SystemColour(COLOR_BTNFACE);
    const std::optional<DWORD> status = RunPanel([&](HWND panel) {
        BringToTop(panel);
        EXPECT_TRUE(ShowsColour(PanelBackgroundPoints(panel), standard));
    });
    EXPECT_EQ(status, std::optional<DWORD>(0));
    EXPECT_EQ(ReadStore(), before);
}

INSTANTIATE_TEST_SUITE_P(Values, ExtremeValueTest, testing::Values(0, -1, INT_MIN, INT_MAX),
                         [](const testing::TestParamInfo<std::int32_t>& info) {
                             switch (info.param) {
                             case 0:
                                 return std::string("Zero");
                             case -1:
                                 return std::string("MinusOne");
                             case INT_MIN:
                                 return std::string("IntMin");
                             default:
                                 return std::string("IntMax");
                             }
                         });

using ReadOnlyStoreTest = StoreTest;

TEST_F(ReadOnlyStoreTest, ConfigKeyTheUserMayNotWriteKeepsWhatItHeld)
{
    // The place is unreadable, so closing in custom mode tries to store the default one.
    const RegValues before = {{"radio", Dword(1)}, {"position_x", Sz("40")}};
    PrepareStore(before);
    const WriteLock lock(kConfigKey);
    if (!lock.Enforced()) {
        GTEST_SKIP() << "this registry does not enforce key access rights, so no write can fail";
    }
    const std::optional<DWORD> status = RunPanel([](HWND panel) {
        // Reading still works: scheme 1's black.
        BringToTop(panel);
        EXPECT_TRUE(ShowsColour(PanelBackgroundPoints(panel), kBlack));
    });
    // A message box about the failed write would have kept the program from ending.
    EXPECT_EQ(status, std::optional<DWORD>(0));
    EXPECT_TRUE(m_stderr.empty());
    EXPECT_EQ(ReadStore(), before);
}

TEST_F(ReadOnlyStoreTest, VendorKeyTheUserMayNotWriteGetsNoConfigKey)
{
    const WriteLock lock(kVendorKey);
    if (!lock.Enforced()) {
        GTEST_SKIP() << "this registry does not enforce key access rights, so no write can fail";
    }
    EXPECT_EQ(RunPanel(), std::optional<DWORD>(0));
    EXPECT_TRUE(m_stderr.empty());
    EXPECT_FALSE(KeyExists(kAppKey));
}

// ---- The Cities key: Count and the rows' values, whatever they hold

constexpr char kCitiesKey[] = "Software\\Corvanta\\tallimer\\Cities";

void PutCities(const RegValues& values)
{
    ::RegDeleteTreeW(HKEY_CURRENT_USER, Widen(kCitiesKey).c_str());
    HKEY key = nullptr;
    ASSERT_EQ(::RegCreateKeyExW(HKEY_CURRENT_USER, Widen(kCitiesKey).c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                                &key, nullptr),
              ERROR_SUCCESS);
    for (const auto& [name, value] : values) {
        EXPECT_EQ(::RegSetValueExW(key, Widen(name).c_str(), 0, value.type, value.bytes.data(),
                                   static_cast<DWORD>(value.bytes.size())),
                  ERROR_SUCCESS);
    }
    ::RegCloseKey(key);
}

std::optional<RegValues> ReadCitiesKey()
{
    HKEY key = nullptr;
    if (::RegOpenKeyExW(HKEY_CURRENT_USER, Widen(kCitiesKey).c_str(), 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    RegValues values;
    for (DWORD i = 0;; ++i) {
        wchar_t name[256];
        DWORD nameLength = 256;
        DWORD type = 0;
        DWORD size = 0;
        if (::RegEnumValueW(key, i, name, &nameLength, nullptr, &type, nullptr, &size) != ERROR_SUCCESS) {
            break;
        }
        std::vector<std::uint8_t> bytes(size);
        nameLength = 256;
        ::RegEnumValueW(key, i, name, &nameLength, nullptr, &type, bytes.data(), &size);
        bytes.resize(size);
        values[Narrow(name)] = Raw(type, bytes);
    }
    ::RegCloseKey(key);
    return values;
}

// The names the panel's rows show, top to bottom: the first five rows' ids, then three a row
// from 1100.
std::vector<std::string> RowNames(HWND panel)
{
    const int firstNames[] = {1005, 1007, 1009, 1011, 1013};
    std::vector<std::string> names;
    for (int i = 0;; ++i) {
        const int id = i < 5 ? firstNames[i] : 1100 + 3 * (i - 5);
        if (!::GetDlgItem(panel, id)) {
            break;
        }
        names.push_back(Narrow(ControlTextW(panel, id).value_or(L"?")));
    }
    return names;
}

struct BadCitiesCase {
    const char* name;
    RegValues values;               // beside rows 7 and 8, always good
    std::vector<std::string> rows;  // the names the rows show, top to bottom
};

void PrintTo(const BadCitiesCase& c, std::ostream* out) { *out << c.name; }

class BadCitiesTest : public StoreTestWithParam<BadCitiesCase> {
protected:
    void TearDown() override
    {
        ::RegDeleteTreeW(HKEY_CURRENT_USER, Widen(kCitiesKey).c_str());
        StoreTest::TearDown();
    }
};

// Rows 7 and 8 are good in every case: they show exactly when Count reads as 8.
TEST_P(BadCitiesTest, PanelShowsTheRowsTheRuleSaysAndRewritesNothing)
{
    const BadCitiesCase& c = GetParam();
    RegValues before = {{"Name7", Sz("Tokyo7")},
                        {"Zone7", Sz("Tokyo Standard Time")},
                        {"Name8", Sz("Delhi8")},
                        {"Zone8", Sz("India Standard Time")}};
    for (const auto& [name, value] : c.values) {
        before[name] = value;
    }
    PutCities(before);
    const std::optional<DWORD> status = RunPanel([&](HWND panel) { EXPECT_EQ(RowNames(panel), c.rows); });
    EXPECT_EQ(status, std::optional<DWORD>(0));
    EXPECT_TRUE(m_stderr.empty());
    EXPECT_EQ(ReadCitiesKey(), std::optional<RegValues>(before));
}

const RegValue kNepal = Sz("Nepal Standard Time");

std::vector<BadCitiesCase> BadCitiesCases()
{
    const auto countOf = [](RegValue count, RegValues more = {}) {
        more["Count"] = std::move(count);
        more["Zone6"] = kNepal;
        more["Name6"] = Sz("Home6");
        return more;
    };
    const auto row6 = [](RegValues row6) {
        row6["Count"] = Dword(8);
        return row6;
    };
    const std::vector<std::string> five = {"Los Angeles", "New York", "London", "Berlin", "Tokyo"};
    // The five, row 6 when it shows, and the good rows 7 and 8.
    const auto eight = [&five](std::vector<std::string> sixth) {
        std::vector<std::string> rows = five;
        rows.insert(rows.end(), sixth.begin(), sixth.end());
        rows.insert(rows.end(), {"Tokyo7", "Delhi8"});
        return rows;
    };
    return {
        // Count that reads as five: rows 6 to 8 stay stored, unshown.
        {"CountAbsentZone9", {{"Zone9", kNepal}, {"Zone6", kNepal}}, five},
        {"CountZero", countOf(Dword(0)), five},
        {"CountThirteen", countOf(Dword(13)), five},
        {"CountAllOnes", countOf(Raw(REG_DWORD, LittleEndian(0xFFFFFFFFu, 4))), five},
        {"CountIntMin", countOf(Dword(INT_MIN)), five},
        {"CountMinusEight", countOf(Dword(-8)), five},
        {"CountSz", countOf(Sz("8")), five},
        {"CountExpandSz", countOf(Raw(REG_EXPAND_SZ, LittleEndian(8, 4))), five},
        {"CountBinary", countOf(Binary(LittleEndian(8, 4))), five},
        {"CountQword", countOf(Qword(8)), five},
        {"CountBigEndian", countOf(Raw(REG_DWORD_BIG_ENDIAN, LittleEndian(8, 4))), five},
        {"CountNone", countOf(Raw(REG_NONE, LittleEndian(8, 4))), five},
        {"CountTwoBytes", countOf(Raw(REG_DWORD, LittleEndian(8, 2))), five},
        {"CountEightBytes", countOf(Raw(REG_DWORD, LittleEndian(8, 8))), five},
        {"CountNoBytes", countOf(Raw(REG_DWORD, {})), five},
        // Count 8 and a row 6 that has no usable zone: left out, the rest shown.
        {"Zone6Unknown", row6({{"Zone6", Sz("Mars Standard Time")}, {"Name6", Sz("Mars")}}), eight({})},
        {"Zone6Dword", row6({{"Zone6", Dword(1)}}), eight({})},
        {"Zone6Empty", row6({{"Zone6", Sz("")}, {"Name6", Sz("Nowhere")}}), eight({})},
        {"Zone6Subkey", row6({{"Zone6", Sz("Nepal Standard Time\\Dynamic DST")}}), eight({})},
        {"Zone6TooLong", row6({{"Zone6", Sz(std::string(128, 'x'))}}), eight({})},
        {"Zone6ControlCharacter", row6({{"Zone6", Sz("Nepal\tStandard Time")}}), eight({})},
        {"Zone6ExpandSz", row6({{"Zone6", Raw(REG_EXPAND_SZ, {'N', 0, 0, 0})}}), eight({})},
        {"Zone6NoBytes", row6({{"Zone6", Raw(REG_SZ, {})}}), eight({})},
        {"Name6WithoutZone", row6({{"Name6", Sz("Nowhere")}}), eight({})},
        // Count 8 and a row 6 with a good zone under a bad name: the zone's first place.
        {"Name6Binary", row6({{"Zone6", kNepal}, {"Name6", Binary({'A', 0, 0, 0})}}), eight({"Kathmandu"})},
        {"Name6ControlsOnly", row6({{"Zone6", kNepal}, {"Name6", Sz("\t\r\n")}}), eight({"Kathmandu"})},
        // Count 1 over a row 1 whose zone is unknown: its built-in city alone.
        {"CountOneZone1Unknown", {{"Count", Dword(1)}, {"Zone1", Sz("Mars Standard Time")}}, {"Los Angeles"}},
        // Count 6 leaves the good rows 7 and 8 out.
        {"CountSix",
         {{"Count", Dword(6)}, {"Zone6", kNepal}, {"Name6", Sz("Home6")}},
         {"Los Angeles", "New York", "London", "Berlin", "Tokyo", "Home6"}},
    };
}

INSTANTIATE_TEST_SUITE_P(Cases, BadCitiesTest, testing::ValuesIn(BadCitiesCases()), CaseName{});

}  // namespace
}  // namespace e2e
