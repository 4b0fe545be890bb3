/*
 * Checks how city rows and working hours are kept in the registry, using real keys under
 * HKEY_CURRENT_USER. The tests write either through the store's own functions or, for values the
 * store would not write itself, through the fixture's Put. They read back in two ways:
 * LoadCityChoices gives the rows after zones and names have been checked, while ReadCityValues and
 * QueryValue give types and bytes as stored. Every test starts from a path with no key, and values
 * are numbered from 1 where the vectors count from 0.
 */
#include <gtest/gtest.h>

#include "Win32.h"

#include <string>
#include <vector>

#include "ProfileKey.h"
#include "ProfileSection.h"
#include "RegKey.h"
#include "Settings.h"
#include "Utf16.h"
#include "Win32CityStore.h"
#include "Win32ZoneDatabase.h"
#include "WorkingHoursStore.h"

namespace {

// A Cities key of the test process's own (the test runs once per machine zone, side by side in one
// prefix), made afresh for each test and removed after it.
class Win32StoreTest : public testing::Test {
protected:
    // Clears first as well, because a run that was cut short leaves its key behind and process ids
    // are used again.
    void SetUp() override { Remove(); }
    void TearDown() override { Remove(); }

    // The tree goes first, since RegDeleteKeyW refuses a key that still has subkeys, and the
    // second call removes the application's key above it. The results are ignored because often
    // there is nothing to delete.
    void Remove() const
    {
        ::RegDeleteTreeW(HKEY_CURRENT_USER, Utf8ToUtf16(m_path).c_str());
        ::RegDeleteKeyW(HKEY_CURRENT_USER, Utf8ToUtf16("Software\\Corvanta\\" + m_app).c_str());
    }

    // A value written as a test needs it, type and bytes as given.
    void Put(const char* name, DWORD type, const std::vector<BYTE>& bytes) const
    {
        CRegKey key;
        // An ASSERT in a helper returns from the helper only; the test that called it goes on,
        // though it is marked as failed.
        ASSERT_EQ(key.Create(HKEY_CURRENT_USER, m_path, KEY_SET_VALUE), ERROR_SUCCESS);
        ASSERT_EQ(
            ::RegSetValueExW(key, Utf8ToUtf16(name).c_str(), 0, type, bytes.data(), static_cast<DWORD>(bytes.size())),
            ERROR_SUCCESS);
    }

    // c_str has a zero after the text, so one more unit may be read for the terminator. L"8" gives
    // the four bytes 38 00 00 00, and only the first two without the terminator.
    static std::vector<BYTE> Bytes(const std::wstring& text, bool bTerminated = true)
    {
        const auto* first = reinterpret_cast<const BYTE*>(text.c_str());
        return std::vector<BYTE>(first, first + (text.size() + (bTerminated ? 1 : 0)) * sizeof(wchar_t));
    }

    // Members are initialised in the order of declaration, so this has to stay above m_path, which
    // is built from it.
    const std::string m_app = "TallimerCitiesTest" + std::to_string(::GetCurrentProcessId());
    const std::string m_path = ProfileKeyPath(kVendorKey, m_app, kCitiesSection);
    Win32ZoneDatabase m_zones;
};

TEST_F(Win32StoreTest, NamesInAnyScriptAreStoredAndReadBackExactly)
{
    const CityChoices choices = {{{"S\xC3\xA3o Paulo", "E. South America Standard Time"},
                                  {"Z\xC3\xBCrich", "W. Europe Standard Time"},
                                  {"\xD0\x9A\xD0\xB8\xD1\x97\xD0\xB2", "FLE Standard Time"},
                                  {"\xE6\x9D\xB1\xE4\xBA\xAC", "Tokyo Standard Time"},
                                  {"Home \xF0\x9F\x8F\xA0", "India Standard Time"}}};
    ASSERT_TRUE(WriteCityValues(m_path, choices));
    EXPECT_EQ(LoadCityChoices(m_path, m_zones), choices);

    // What the registry holds: UTF-16 with its terminator, as any Windows program reads it.
    CRegKey key;
    ASSERT_EQ(key.Open(HKEY_CURRENT_USER, m_path, KEY_QUERY_VALUE), ERROR_SUCCESS);
    const StoredValue tokyo = key.QueryValue("Name4");
    EXPECT_EQ(tokyo.nType, static_cast<std::uint32_t>(REG_SZ));
    // Little-endian units: U+6771 is stored as 71 67, and the last two bytes are the terminator.
    EXPECT_EQ(tokyo.data, (std::vector<std::uint8_t>{0x71, 0x67, 0xAC, 0x4E, 0x00, 0x00}));
    const StoredValue home = key.QueryValue("Name5");
    EXPECT_EQ(home.data,
              (std::vector<std::uint8_t>{'H', 0, 'o', 0, 'm', 0, 'e', 0, ' ', 0, 0x3C, 0xD8, 0xE0, 0xDF, 0, 0}));
}

TEST_F(Win32StoreTest, BadValuesLeaveTheirRowsBuiltInOrCleaned)
{
    // Row 1 has a zone of the wrong type, so the whole row falls back to its built-in city and
    // Name1 is not used.
    const DWORD one = 1;
    Put("Zone1", REG_DWORD,
        std::vector<BYTE>(reinterpret_cast<const BYTE*>(&one), reinterpret_cast<const BYTE*>(&one) + 4));
    Put("Name1", REG_SZ, Bytes(L"Ignored"));
    Put("Zone2", REG_SZ, Bytes(L"No Such Zone"));
    // Stored without a terminator, which must still be read in full.
    Put("Zone3", REG_SZ, Bytes(L"Tokyo Standard Time", false));
    // The tab becomes a space, and the line break with the space after it becomes a single one.
    // The cut at 31 characters falls just after a space, which is dropped too, so 30 remain.
    Put("Name3", REG_SZ, Bytes(L"A\tname\r\n of more than thirty-one characters"));
    // An empty zone means the built-in city, and the name beside it is ignored.
    Put("Zone4", REG_SZ, Bytes(L""));
    Put("Name4", REG_SZ, Bytes(L"Ignored"));
    Put("Zone5", REG_SZ, Bytes(L"India Standard Time"));
    // A name of the wrong type does not cost the row its zone; the row is kept and shown as
    // Chennai.
    Put("Name5", REG_BINARY, {0x41, 0x00});
    const CityChoices expected = {{{"Los Angeles", ""},
                                   {"New York", ""},
                                   {"A name of more than thirty-one", "Tokyo Standard Time"},
                                   {"Berlin", ""},
                                   {"Chennai", "India Standard Time"}}};
    EXPECT_EQ(LoadCityChoices(m_path, m_zones), expected);
}

TEST_F(Win32StoreTest, NoKeyIsTheFiveBuiltInCities)
{
    EXPECT_EQ(LoadCityChoices(m_path, m_zones), BuiltInCityChoices());
}

TEST_F(Win32StoreTest, WritingOverChoicesReplacesAllTenValues)
{
    CityChoices choices = BuiltInCityChoices();
    choices[1] = {"Kathmandu", "Nepal Standard Time"};
    ASSERT_TRUE(WriteCityValues(m_path, choices));
    ASSERT_TRUE(WriteCityValues(m_path, BuiltInCityChoices()));
    EXPECT_EQ(LoadCityChoices(m_path, m_zones), BuiltInCityChoices());
    const StoredCityValues values = ReadCityValues(m_path);
    for (size_t i = 0; i < values.zones.size(); ++i) {
        // Five rows written: the values of rows after them are not touched (here: never made).
        EXPECT_EQ(values.zones[i].bPresent, i < static_cast<size_t>(CITY_COUNT)) << "Zone" << i + 1;
        if (i < static_cast<size_t>(CITY_COUNT)) {
            // A built-in row is stored as an empty string and not by deleting the value, which is
            // how the second write clears Nepal from row 2.
            EXPECT_EQ(DecodeStoredString(values.zones[i]), std::optional<std::string>(""));
        }
    }
    EXPECT_FALSE(values.count.bPresent) << "Count is not the rows' to write";
}

// Count and the rows after the fifth from the registry itself; reading them writes nothing.
TEST_F(Win32StoreTest, CountSaysHowManyRowsAndReadingChangesNothing)
{
    // Lowest byte first, as the registry keeps a REG_DWORD: 8 becomes 08 00 00 00.
    const auto dword = [](DWORD n) {
        return std::vector<BYTE>{static_cast<BYTE>(n), static_cast<BYTE>(n >> 8), static_cast<BYTE>(n >> 16),
                                 static_cast<BYTE>(n >> 24)};
    };
    Put("Zone6", REG_SZ, Bytes(L"Nepal Standard Time"));
    Put("Name6", REG_SZ, Bytes(L"काठमाडौं"));
    Put("Zone7", REG_SZ, Bytes(L"No Such Zone Anywhere"));
    Put("Zone8", REG_SZ, Bytes(L"Tokyo Standard Time"));
    Put("Zone12", REG_SZ, Bytes(L"India Standard Time"));
    Put("Zone13", REG_SZ, Bytes(L"India Standard Time"));
    struct Case {
        std::optional<std::vector<BYTE>> count;
        DWORD type;
        size_t rows;
    };
    // Count 8 gives seven rows: five built-in, 6 and 8, with 7 dropped for its unknown zone. Count
    // 12 adds row 12, the empty slots 9 to 11 giving nothing. A count of 0, above twelve or of
    // another type means five. The case without a Count has to come first, as later ones leave
    // theirs in the key.
    const Case cases[] = {
        {std::nullopt, REG_DWORD, 5}, {dword(8), REG_DWORD, 7}, {dword(12), REG_DWORD, 8},
        {dword(13), REG_DWORD, 5},    {dword(0), REG_DWORD, 5}, {dword(0xFFFFFFFF), REG_DWORD, 5},
        {Bytes(L"8"), REG_SZ, 5},     {dword(1), REG_DWORD, 1}, {dword(6), REG_BINARY, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        if (c.count) {
            Put("Count", c.type, *c.count);
        }
        const CityChoices rows = LoadCityChoices(m_path, m_zones);
        EXPECT_EQ(rows.size(), c.rows);
        if (rows.size() >= 7) {
            EXPECT_EQ(rows[5], (CityChoice{"\xE0\xA4\x95\xE0\xA4\xBE\xE0\xA4\xA0\xE0\xA4\xAE\xE0\xA4\xBE\xE0"
                                           "\xA4\xA1\xE0\xA5\x8C\xE0\xA4\x82",
                                           "Nepal Standard Time"}));
            EXPECT_EQ(rows[6].strZoneKey, "Tokyo Standard Time") << "row 7's unknown zone is left out";
        }
        if (rows.size() == 8) {
            EXPECT_EQ(rows[7].strZoneKey, "India Standard Time");
        }
    }
    // Nothing was rewritten: every value is as put, Count the last one.
    const StoredCityValues values = ReadCityValues(m_path);
    EXPECT_EQ(values.count.nType, static_cast<std::uint32_t>(REG_BINARY));
    EXPECT_EQ(values.zones[6].data, Bytes(L"No Such Zone Anywhere"));
    EXPECT_FALSE(values.zones[0].bPresent);
    EXPECT_FALSE(values.names[6].bPresent);
}

TEST_F(Win32StoreTest, WritingRowsStoresCountAndKeepsTheSlotsAfterThem)
{
    CityChoices rows = BuiltInCityChoices();
    for (const char* key : {"Tokyo Standard Time", "India Standard Time", "UTC"}) {
        // The key doubles as the name, so each row is easy to follow as it moves.
        rows.push_back(CityChoice{key, key});
    }
    ASSERT_TRUE(WriteCityRows(m_path, rows));
    EXPECT_EQ(LoadCityChoices(m_path, m_zones), rows);
    // Row 6 removed: the later ones move up, Count shrinks and slot 8 keeps what it held.
    rows.erase(rows.begin() + 5);
    ASSERT_TRUE(WriteCityRows(m_path, rows));
    const StoredCityValues values = ReadCityValues(m_path);
    // Eight rows less one. UTC moved from slot 8 to slot 7, and the old copy in slot 8 stays but
    // lies beyond Count.
    EXPECT_EQ(StoredRowCount(values.count), 7);
    EXPECT_EQ(values.count.nType, static_cast<std::uint32_t>(REG_DWORD));
    EXPECT_EQ(LoadCityChoices(m_path, m_zones), rows);
    EXPECT_EQ(values.zones[7].data, Bytes(L"UTC"));
    EXPECT_FALSE(values.zones[8].bPresent);
    // One row: Count 1 and the rest left as they were.
    ASSERT_TRUE(WriteCityRows(m_path, CityChoices(rows.begin(), rows.begin() + 1)));
    EXPECT_EQ(LoadCityChoices(m_path, m_zones).size(), 1U);
    EXPECT_EQ(ReadCityValues(m_path).zones[6].data, Bytes(L"UTC"));
    // No row, or more than twelve: refused, nothing written.
    EXPECT_FALSE(WriteCityRows(m_path, {}));
    EXPECT_FALSE(WriteCityRows(m_path, CityChoices(MAX_CITY_ROWS + 1, CityChoice{"UTC", "UTC"})));
    // Still 1 from the last good write, so both refusals came before Count was touched.
    EXPECT_EQ(StoredRowCount(ReadCityValues(m_path).count), 1);
}

TEST_F(Win32StoreTest, WorkingHoursAreTwoDwordsBesideTheRows)
{
    ASSERT_TRUE(WriteCityRows(m_path, BuiltInCityChoices()));
    // Minutes since midnight: 7:45 is 465, and 1440 is the end of the day, which is a valid end.
    ASSERT_TRUE(WriteWorkingHours(m_path, WorkingHours{7 * 60 + 45, 24 * 60}));
    CProfileSection key;
    ASSERT_TRUE(key.OpenToRead(m_path));
    EXPECT_EQ(key.QueryValue(kWorkStartValue).nType, static_cast<std::uint32_t>(REG_DWORD));
    EXPECT_EQ(key.QueryDword(kWorkStartValue), std::optional<DWORD>(465));
    EXPECT_EQ(key.QueryDword(kWorkEndValue), std::optional<DWORD>(1440));
    EXPECT_EQ(LoadCityChoices(m_path, m_zones), BuiltInCityChoices()) << "the rows untouched";
}

TEST_F(Win32StoreTest, AWriteThatCannotBeMadeIsReported)
{
    // A key name may not exceed 255 characters.
    const std::string path = "Software\\Corvanta\\" + std::string(300, 'x') + "\\Cities";
    // The middle name alone has 300 characters, so the key cannot be created and both writers must
    // return false.
    EXPECT_FALSE(WriteCityValues(path, BuiltInCityChoices()));
    EXPECT_FALSE(WriteWorkingHours(path, DEFAULT_WORKING_HOURS));
}

}  // namespace
