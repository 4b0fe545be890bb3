// A chosen zone whose record changes under the running panel: the next WM_TIMECHANGE shows the new
// offset at once, and a record that cannot be read makes the whole row its built-in city.
#include <string>
#include <vector>

#include "cities_support.h"
#include "e2e_fixture.h"
#include "running_support.h"

namespace e2e {
namespace {

// A zone key of the test's own under Time Zones, one per process, gone again at the end.
class CitiesZoneDataTest : public StoreTest {
protected:
    const std::string m_key = "Tallimer E2E Zone " + std::to_string(::GetCurrentProcessId());
    const std::wstring m_path = L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Time Zones\\" + Widen(m_key);

    void TearDown() override
    {
        ::RegDeleteTreeW(HKEY_LOCAL_MACHINE, m_path.c_str());
        StoreTest::TearDown();
    }

    // The zone's only record (no Dynamic DST): no daylight time, Bias minutes; month 13 in its
    // dates makes it one that cannot be read.
    bool WriteZone(LONG bias, bool bBroken = false)
    {
        struct {
            LONG bias;
            LONG standardBias = 0;
            LONG daylightBias = -60;
            SYSTEMTIME standardDate{};
            SYSTEMTIME daylightDate{};
        } tzi{bias};
        if (bBroken) {
            tzi.standardDate = SYSTEMTIME{0, 13, 0, 5, 3, 0, 0, 0};
            tzi.daylightDate = SYSTEMTIME{0, 3, 0, 5, 2, 0, 0, 0};
        }
        HKEY key = nullptr;
        if (::RegCreateKeyExW(HKEY_LOCAL_MACHINE, m_path.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key,
                              nullptr) != ERROR_SUCCESS) {
            return false;
        }
        const auto setText = [key](const wchar_t* name, const std::wstring& text) {
            return ::RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                                    static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t))) == ERROR_SUCCESS;
        };
        // Windows finds a zone's record by its standard name as well as its key.
        const bool bWritten =
            ::RegSetValueExW(key, L"TZI", 0, REG_BINARY, reinterpret_cast<const BYTE*>(&tzi), sizeof tzi) ==
                ERROR_SUCCESS &&
            setText(L"Display", L"(UTC) Tallimer Test") && setText(L"Std", Widen(m_key)) &&
            setText(L"Dlt", Widen(m_key) + L" Daylight");
        ::RegCloseKey(key);
        return bWritten;
    }

    std::vector<ExpectedRow> Rows() const
    {
        std::vector<ExpectedRow> rows = BuiltInRows();
        rows[1] = ExpectedRow{L"Home", Widen(m_key)};
        return rows;
    }
};

TEST_F(CitiesZoneDataTest, AChangedRecordShowsWithinASecondOfTheTimeChange)
{
    ASSERT_TRUE(WriteZone(-330));  // +5:30
    ASSERT_TRUE(PrepareCities(CityValues({{"", ""}, {"Home", m_key}})));
    Program app;
    HWND panel = StartPanel(app);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(WaitForRows(panel, Rows(), 3000), std::vector<std::string>{});

    // +10:00 from now on, as a zone data update writes it, then the broadcast that announces it.
    ASSERT_TRUE(WriteZone(-600));
    ASSERT_TRUE(BroadcastTimeChange());
    EXPECT_EQ(WaitForRows(panel, Rows(), 1000), std::vector<std::string>{}) << "within a second";

    // A record that cannot be read: the row is New York again, name and time.
    ASSERT_TRUE(WriteZone(-600, true));
    ASSERT_TRUE(BroadcastTimeChange());
    EXPECT_EQ(WaitForRows(panel, BuiltInRows(), 1000), std::vector<std::string>{});
    ExpectNormalEnd(app);
}

}  // namespace
}  // namespace e2e
