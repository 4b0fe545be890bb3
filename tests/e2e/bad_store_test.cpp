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

}  // namespace
}  // namespace e2e
