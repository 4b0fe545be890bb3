/*
 * Checks Win32ZoneDatabase, and the city rows formatted from it, against the Windows installation
 * the tests run on. One parameterised suite walks seven years hour by hour and compares ZoneTimeAt
 * with Windows' own conversion, while a second pins wall readings around New Years where a zone's
 * yearly records matter. The remaining tests cover keys that match no zone, a zone whose rules
 * cannot be read, the kept zone list, display names and list order. The broken-zone fixture writes
 * to the machine-wide registry, so it needs the right to create keys there, and what it adds is
 * visible to other processes until its teardown.
 */
#include <gtest/gtest.h>

#include "Win32.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "CitiesTestSupport.h"
#include "CityChoice.h"
#include "CityName.h"
#include "SystemTimeSupport.h"
#include "Utf16.h"
#include "Win32ZoneDatabase.h"

namespace {

// The oracle: Windows' own conversion (SystemTimeToTzSpecificLocalTime) on the year's
// TIME_ZONE_INFORMATION that GetTimeZoneInformationForYear gives for the UTC year.
class WindowsConversion {
public:
    // Keeps only the pointer, so the key text must outlive this object; the cases pass string
    // literals.
    explicit WindowsConversion(const wchar_t* key) : m_key(key) {}

    // The zone's wall time at the UTC wall time utc.
    WallTime LocalTime(WallTime utc)
    {
        const SYSTEMTIME utcTime = UtcSystemTime(Instant(utc));
        SYSTEMTIME local{};
        // EXPECT rather than ASSERT, because ASSERT returns without a value and LocalTime has to
        // return one. After a failure the zeroed or partly filled result is still converted and
        // handed back.
        EXPECT_TRUE(::SystemTimeToTzSpecificLocalTime(&RulesFor(utcTime.wYear), &utcTime, &local));
        return WallTimeOf(local);
    }

private:
    // Asks Windows once per year and answers from the map afterwards. The sweep converts each hour
    // more than once, over 8,700 hours a year, so the lookup must stay cheap. The returned
    // reference stays valid while further years are added, because std::map does not move its
    // elements.
    const TIME_ZONE_INFORMATION& RulesFor(WORD year)
    {
        auto found = m_years.find(year);
        if (found == m_years.end()) {
            DYNAMIC_TIME_ZONE_INFORMATION zone{};
            // TimeZoneKeyName holds 128 characters and copy writes no terminator. Stopping at 127
            // in a zero-initialised struct leaves the last one as the terminator.
            std::wstring(m_key).copy(zone.TimeZoneKeyName, 127);
            TIME_ZONE_INFORMATION rules{};
            EXPECT_TRUE(::GetTimeZoneInformationForYear(year, &zone, &rules));
            found = m_years.emplace(year, rules).first;
        }
        return found->second;
    }

    const wchar_t* m_key;
    std::map<WORD, TIME_ZONE_INFORMATION> m_years;
};

// One zone for the sweep. The same key is held twice, narrow for the database and wide for
// Windows, and the two spellings must agree or the test compares different zones.
struct ZoneCase {
    const char* key;
    const wchar_t* wideKey;
    // Expected in each year from 2024 to 2030, not just in 2025.
    int nChangesPerYear;
    std::vector<std::string> changes2025;  // UTC instants of the year's changes, from the tz database
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ZoneCase. Without it a failing case is printed as raw bytes.
void PrintTo(const ZoneCase& c, std::ostream* out) { *out << c.key; }

class AgainstWindows : public testing::TestWithParam<ZoneCase> {};

// Every hour of 2024-2030, and one minute before and at each change that hourly sweep finds.
TEST_P(AgainstWindows, ChosenZoneMatchesWindowsConversionOfTheSameYears)
{
    const ZoneCase& c = GetParam();
    Win32ZoneDatabase database;
    if (!database.DisplayName(c.key)) {
        GTEST_SKIP() << c.key << " is not in this system's zone database";
    }
    WindowsConversion windows(c.wideKey);
    int nFaults = 0;
    // Compares the texts, so an absent result from the database can be set against a Windows
    // reading too. The counter goes up only on a mismatch, and the first ten are reported: one
    // wrong offset could otherwise print thousands of lines.
    const auto check = [&](WallTime utc) {
        const WallTime expected = windows.LocalTime(utc);
        const std::optional<WallTime> actual = ZoneTimeAt(database, c.key, utc);
        if (Text(actual) != Text(expected) && ++nFaults <= 10) {
            ADD_FAILURE() << c.key << " at " << Text(utc) << " UTC: " << Text(actual) << ", Windows " << Text(expected);
        }
    };
    const std::chrono::seconds hour = std::chrono::hours{1};
    const std::chrono::seconds minute = std::chrono::minutes{1};
    std::vector<std::string> changes2025;
    for (int nYear = 2024; nYear <= 2030; ++nYear) {
        int nChanges = 0;
        const WallTime end = At((std::to_string(nYear + 1) + "-01-01 00:00").c_str());
        WallTime t = At((std::to_string(nYear) + "-01-01 00:00").c_str());
        // The offset is wall time minus UTC, for example 5 h 30 min for India. It is taken afresh
        // at the start of each year, so only changes within the year are counted.
        std::chrono::seconds offset = windows.LocalTime(t) - t;
        for (; t < end; t += hour) {
            check(t);
            const std::chrono::seconds now = windows.LocalTime(t) - t;
            if (now == offset) {
                continue;
            }
            offset = now;
            // The change lies after the previous hour, which still had the old offset, and no
            // later than t, which has the new one. The walk therefore starts one minute past that
            // hour and must stop by t. Lord Howe in October 2025: the sweep notices at 16:00, the
            // walk starts at 15:01 and stops at 15:30.
            WallTime change = t - hour + minute;
            while (windows.LocalTime(change) - change != now) {
                change += minute;
            }
            // The last minute of the old offset and the first of the new one. An hourly check
            // alone would miss a change placed wrongly by less than an hour.
            check(change - minute);
            check(change);
            ++nChanges;
            if (nYear == 2025) {
                changes2025.push_back(Text(change));
            }
        }
        EXPECT_EQ(nChanges, c.nChangesPerYear) << c.key << " in " << nYear;
    }
    // Found in time order, so the expected list must be in time order as well. This ties Windows'
    // own records to the tz database; a mismatch here says nothing about the program's conversion.
    EXPECT_EQ(changes2025, c.changes2025);
}

// Three zones without changes, two of them with offsets that are not whole hours, and five
// southern ones whose daylight time runs across New Year. There the year opens on daylight time,
// and the first change, in April, ends it.
INSTANTIATE_TEST_SUITE_P(
    Zones, AgainstWindows,
    testing::Values(
        ZoneCase{"India Standard Time", L"India Standard Time", 0, {}},
        ZoneCase{"Nepal Standard Time", L"Nepal Standard Time", 0, {}},
        ZoneCase{"E. South America Standard Time", L"E. South America Standard Time", 0, {}},
        ZoneCase{
            "AUS Eastern Standard Time", L"AUS Eastern Standard Time", 2, {"2025-04-05 16:00", "2025-10-04 16:00"}},
        ZoneCase{"Pacific SA Standard Time", L"Pacific SA Standard Time", 2, {"2025-04-06 03:00", "2025-09-07 04:00"}},
        ZoneCase{"Chatham Islands Standard Time",
                 L"Chatham Islands Standard Time",
                 2,
                 {"2025-04-05 14:00", "2025-09-27 14:00"}},
        ZoneCase{
            "New Zealand Standard Time", L"New Zealand Standard Time", 2, {"2025-04-05 14:00", "2025-09-27 14:00"}},
        ZoneCase{"Lord Howe Standard Time", L"Lord Howe Standard Time", 2, {"2025-04-05 15:00", "2025-10-04 15:30"}}),
    [](const testing::TestParamInfo<ZoneCase>& info) {
        // GoogleTest accepts only letters, digits and underscores in a parameter name, and the
        // names must differ. "E. South America Standard Time" becomes "ESouthAmericaStandardTime".
        std::string name;
        for (const char ch : std::string(info.param.key)) {
            if ((ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z')) {
                name += ch;
            }
        }
        return name;
    });

// Each key must give an empty optional from all three lookups. The two with a backslash matter
// because the registry reads it as a path separator, so a key joined to a path unchecked could
// reach a subkey. The 200-character one is longer than the 128 characters of TimeZoneKeyName.
TEST(Win32Zones, ABadKeyFailsCleanly)
{
    Win32ZoneDatabase zones;
    const std::string tooLong(200, 'x');
    for (const std::string& key :
         {std::string("No Such Zone"), std::string(""), std::string("India Standard Time\\Dynamic DST"),
          std::string("\\India Standard Time"), tooLong}) {
        EXPECT_EQ(zones.PeriodAt(key, Instant(At("2025-07-01 00:00"))), std::nullopt) << key;
        EXPECT_EQ(zones.DisplayName(key), std::nullopt) << key;
        EXPECT_EQ(ZoneTimeAt(zones, key, At("2025-07-01 00:00")), std::nullopt) << key;
    }
    // The row goes on as its built-in city: London, on daylight time.
    const CityRowTexts row =
        FormatCityChoiceRow({"Nowhere", "No Such Zone"}, 2, At("2025-07-01 08:30"), FindYearTransitions(2025), zones);
    // 08:30 UTC plus the one hour of daylight time; the leading spaces are part of the expected
    // text.
    EXPECT_EQ(row.strTime, "  9:30");
    EXPECT_EQ(row.strDay, "Tue");
}

// Where Windows writes a change of standard offset as daylight time from 1 January, and where its
// records know nothing of a change the tz database has: the program follows the records, making no
// change at New Year where the two years agree and one where they differ.
struct NamedCase {
    const char* key;
    const char* utc;
    const char* expected;  // the zone's wall reading
};

void PrintTo(const NamedCase& c, std::ostream* out) { *out << c.key << " at " << c.utc; }

class Win32NewYear : public testing::TestWithParam<NamedCase> {};

TEST_P(Win32NewYear, FollowsTheRecordsWithoutInventingAChange)
{
    Win32ZoneDatabase zones;
    // A fresh database for each case, so nothing kept from one instant can help the next.
    EXPECT_EQ(Text(ZoneTimeAt(zones, GetParam().key, At(GetParam().utc))), GetParam().expected);
}

// The instants bracket local midnight, which is not the UTC New Year. Volgograd at +4 reaches it
// at 20:00 UTC, and the readings after it must run on without a jump. Samoa does jump: 10:59 UTC
// at +13 reads 23:59 on 31 December 1999, and a minute later -11 puts the wall back to 00:00 of
// that same day. In 2011 the change from -10 to +14 leaps from 23:59 on the 30th to 1 January.
INSTANTIATE_TEST_SUITE_P(Records, Win32NewYear,
                         testing::Values(NamedCase{"Volgograd Standard Time", "2013-12-31 19:30", "2013-12-31 23:30"},
                                         NamedCase{"Volgograd Standard Time", "2013-12-31 20:00", "2014-01-01 00:00"},
                                         NamedCase{"Volgograd Standard Time", "2013-12-31 20:30", "2014-01-01 00:30"},
                                         NamedCase{"Volgograd Standard Time", "2013-12-31 21:30", "2014-01-01 01:30"},
                                         NamedCase{"Volgograd Standard Time", "2019-12-31 19:30", "2019-12-31 23:30"},
                                         NamedCase{"Volgograd Standard Time", "2019-12-31 20:00", "2020-01-01 00:00"},
                                         NamedCase{"Volgograd Standard Time", "2019-12-31 20:30", "2020-01-01 00:30"},
                                         NamedCase{"North Korea Standard Time", "2014-12-31 14:30", "2014-12-31 23:30"},
                                         NamedCase{"North Korea Standard Time", "2014-12-31 14:45", "2014-12-31 23:45"},
                                         NamedCase{"North Korea Standard Time", "2014-12-31 15:00", "2015-01-01 00:00"},
                                         NamedCase{"North Korea Standard Time", "2014-12-31 15:15", "2015-01-01 00:15"},
                                         NamedCase{"North Korea Standard Time", "2014-12-31 15:30", "2015-01-01 00:30"},
                                         // Samoa: the present rules (+13) for 1999, -11 from the first moment of 2000.
                                         NamedCase{"Samoa Standard Time", "1999-12-31 10:59", "1999-12-31 23:59"},
                                         NamedCase{"Samoa Standard Time", "1999-12-31 11:00", "1999-12-31 00:00"},
                                         NamedCase{"Samoa Standard Time", "2000-01-01 05:00", "1999-12-31 18:00"},
                                         NamedCase{"Samoa Standard Time", "2000-01-01 11:00", "2000-01-01 00:00"},
                                         // The records have no skipped 30 December 2011: -10 until the new year
                                         // begins on the new clock (+14).
                                         NamedCase{"Samoa Standard Time", "2011-12-30 12:00", "2011-12-30 02:00"},
                                         NamedCase{"Samoa Standard Time", "2011-12-31 09:59", "2011-12-30 23:59"},
                                         NamedCase{"Samoa Standard Time", "2011-12-31 10:00", "2012-01-01 00:00"}),
                         [](const testing::TestParamInfo<NamedCase>& info) {
                             // The digits are kept here because one zone has several cases and
                             // only the instant tells them apart: "2013-12-31 19:30" adds
                             // 201312311930.
                             std::string name;
                             for (const char ch : std::string(info.param.key) + info.param.utc) {
                                 if ((ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9')) {
                                     name += ch;
                                 }
                             }
                             return name;
                         });

// A zone key of the test's own under Time Zones (one per process: the test runs under several
// machine zones at once), whose record says month 13: it exists, and its rules cannot be read.
// Gone again at the end.
class BrokenZone : public testing::Test {
protected:
    const std::string m_key = "Tallimer Broken Test Zone " + std::to_string(::GetCurrentProcessId());
    // Unique too: the zone list of a test beside this one sorts by display name.
    const std::string m_display = "(UTC+01:00) Broken Place " + std::to_string(::GetCurrentProcessId());
    // Built from m_key, so it must stay declared after it: members are initialised in order of
    // declaration.
    const std::wstring m_path = L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Time Zones\\" + Utf8ToUtf16(m_key);

    // If an ASSERT fails here, GoogleTest skips the test body but still runs TearDown, so a
    // half-written key is removed. Called by hand from a test body, a failure only returns to that
    // body.
    void SetUp() override
    {
        HKEY key = nullptr;
        ASSERT_EQ(
            ::RegCreateKeyExW(HKEY_LOCAL_MACHINE, m_path.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr),
            ERROR_SUCCESS);
        // REG_TZI_FORMAT: Bias, StandardBias, DaylightBias, StandardDate, DaylightDate.
        struct {
            // Minutes to add to local time to get UTC, so -60 means UTC+1; the daylight bias adds
            // a further -60, making UTC+2.
            LONG bias = -60;
            LONG standardBias = 0;
            LONG daylightBias = -60;
            // The fields run year, month, day of week, day, hour. Year 0 marks a yearly rule and
            // day 5 the last such weekday, so this reads as the last Sunday of month 13 at 03:00.
            // Only the month is out of range; the daylight date below is a valid last Sunday of
            // March.
            SYSTEMTIME standardDate{0, 13, 0, 5, 3, 0, 0, 0};
            SYSTEMTIME daylightDate{0, 3, 0, 5, 2, 0, 0, 0};
        } tzi;
        // The registry wants the size in bytes with the terminating null included: a three-letter
        // text takes (3 + 1) * 2 = 8.
        const auto setText = [key](const wchar_t* name, const std::wstring& text) {
            return ::RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                                    static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t))) == ERROR_SUCCESS;
        };
        // Windows finds a zone's record by its standard name as well as its key.
        const bool bWritten = ::RegSetValueExW(key, L"TZI", 0, REG_BINARY, reinterpret_cast<const BYTE*>(&tzi),
                                               sizeof tzi) == ERROR_SUCCESS &&
                              setText(L"Display", Utf8ToUtf16(m_display)) && setText(L"Std", Utf8ToUtf16(m_key)) &&
                              setText(L"Dlt", Utf8ToUtf16(m_key) + L" Daylight");
        ::RegCloseKey(key);
        // Checked only after the key is closed, since a failing ASSERT returns at once and would
        // leave the handle open.
        ASSERT_TRUE(bWritten);
    }
    // The result is ignored on purpose of use: a test may call this itself, and GoogleTest's own
    // call afterwards then finds no key to delete.
    void TearDown() override { ::RegDeleteTreeW(HKEY_LOCAL_MACHINE, m_path.c_str()); }
};

TEST_F(BrokenZone, MakesItsWholeRowTheBuiltInCity)
{
    Win32ZoneDatabase zones;
    // Proves the key is there and can be opened. Without this, the missing period below could
    // simply mean that the zone does not exist.
    ASSERT_EQ(zones.DisplayName(m_key), m_display);
    EXPECT_EQ(zones.PeriodAt(m_key, Instant(At("2025-07-01 00:00"))), std::nullopt);
    CityChoices choices = BuiltInCityChoices();
    choices[0] = {"Broken Place", m_key};
    choices[1] = {"Kathmandu", "Nepal Standard Time"};
    // Only the unreadable row may be replaced, name and zone together; the Kathmandu row beside it
    // must come through unchanged.
    EXPECT_TRUE(KeepReadableCities(choices, At("2025-07-01 00:00"), zones));
    EXPECT_EQ(choices[0], BuiltInCityChoices()[0]);
    EXPECT_EQ(choices[1], (CityChoice{"Kathmandu", "Nepal Standard Time"}));
}

// The list is read once and kept, and read again when the Time Zones key changes (here: a zone
// added and removed) or after Forget (WM_TIMECHANGE); the zone keys opened are counted by the
// database itself.
TEST_F(BrokenZone, TheKeptZoneListFollowsTheTimeZonesKey)
{
    // GoogleTest has already run SetUp by now, so the zone is taken away before the database first
    // looks.
    TearDown();  // the zone comes later
    Win32ZoneDatabase zones;
    // Asks for the list anew on each call, which is what gives the database its chance to notice a
    // change.
    const auto listed = [&] {
        const std::vector<ZoneEntry>& list = zones.ListZones();
        return std::any_of(list.begin(), list.end(), [&](const ZoneEntry& zone) { return zone.strKey == m_key; });
    };
    const size_t count = zones.ListZones().size();
    const int read = zones.ZoneKeysRead();
    // At least one key must have been opened for each listed zone. A lower bound, so a key that is
    // opened but not listed does no harm.
    EXPECT_GE(read, static_cast<int>(count));
    EXPECT_FALSE(listed());
    EXPECT_EQ(zones.ZoneKeysRead(), read) << "a second listing read the registry again";

    SetUp();
    // The registry signals the change on its own time: a second or two at most.
    const auto within = [](const std::function<bool()>& done) {
        // Up to 100 waits of 20 ms, about two seconds, ending early once the condition holds. The
        // condition is asked once more for the result, so it must be repeatable.
        for (int wait = 0; wait < 100 && !done(); ++wait) {
            ::Sleep(20);
        }
        return done();
    };
    EXPECT_TRUE(within([&] { return listed(); })) << "an added zone was not listed";
    TearDown();
    EXPECT_TRUE(within([&] { return !listed(); })) << "a removed zone was still listed";

    // After both changes have been taken in, the list must be kept again: another listing opens no
    // keys, and only Forget makes the count rise by a full reading.
    const int before = zones.ZoneKeysRead();
    zones.ListZones();
    EXPECT_EQ(zones.ZoneKeysRead(), before);
    zones.Forget();
    EXPECT_EQ(zones.ListZones().size(), count);
    EXPECT_GE(zones.ZoneKeysRead(), before + static_cast<int>(count));
}

// Nepal is at +5:45, so 18:30 UTC on Tuesday is 0:15 on Wednesday. The day must come from the
// zone's wall time, not from UTC.
TEST(Win32Zones, ChosenZoneRowReadsLikeABuiltInOne)
{
    Win32ZoneDatabase zones;
    const CityRowTexts row = FormatCityChoiceRow({"Kathmandu", "Nepal Standard Time"}, 0, At("2025-07-01 18:30"),
                                                 FindYearTransitions(2025), zones);
    EXPECT_EQ(row.strTime, "  0:15");
    EXPECT_EQ(row.strDay, "Wed");
}

// The expected texts are those of an English Windows. A key in lower case must find the same zone,
// as registry key names ignore case.
TEST(Win32Zones, DisplayNamesGiveTheFirstPlace)
{
    Win32ZoneDatabase zones;
    EXPECT_EQ(zones.DisplayName("India Standard Time"), "(UTC+05:30) Chennai, Kolkata, Mumbai, New Delhi");
    EXPECT_EQ(zones.DisplayName("india standard time"), "(UTC+05:30) Chennai, Kolkata, Mumbai, New Delhi");
    // value_or turns a missing zone into a failed comparison instead of an exception or an empty
    // optional being read.
    EXPECT_EQ(FirstPlaceOfDisplayName(zones.DisplayName("India Standard Time").value_or("")), "Chennai");
    EXPECT_EQ(FirstPlaceOfDisplayName(zones.DisplayName("UTC").value_or("")), "Coordinated Universal Time");
}

// The order is by offset as a number, then by display text. Text alone would not do: '+' sorts
// before '-', which would put UTC+14:00 ahead of UTC-12:00.
TEST(Win32Zones, ListIsEveryZoneInWindowsOrder)
{
    Win32ZoneDatabase zones;
    const std::vector<ZoneEntry> list = zones.ListZones();
    // An ASSERT, because front and back below are undefined on an empty list.
    ASSERT_GT(list.size(), 100u);
    EXPECT_EQ(list.front().strDisplay.substr(0, 11), "(UTC-12:00)");
    EXPECT_EQ(list.back().strDisplay.substr(0, 11), "(UTC+14:00)");
    bool bIndia = false;
    for (size_t i = 0; i < list.size(); ++i) {
        const std::optional<int> offset = DisplayOffsetMinutes(list[i].strDisplay);
        // Stopping here on an unreadable offset is also what allows the next round to dereference
        // the previous entry's offset unchecked.
        ASSERT_TRUE(offset) << list[i].strDisplay;
        if (i > 0) {
            const int previous = *DisplayOffsetMinutes(list[i - 1].strDisplay);
            // Strictly ascending, so two zones with the same offset and the same display text fail
            // as well.
            EXPECT_TRUE(previous < *offset || (previous == *offset && list[i - 1].strDisplay < list[i].strDisplay))
                << list[i - 1].strDisplay << " before " << list[i].strDisplay;
        }
        // nBias has the opposite sign to the displayed offset: +05:30 is 5 * 60 + 30 = 330
        // minutes, stored as -330.
        bIndia = bIndia ||
                 (list[i].strKey == "India Standard Time" &&
                  list[i].strDisplay == "(UTC+05:30) Chennai, Kolkata, Mumbai, New Delhi" && list[i].nBias == -330);
    }
    EXPECT_TRUE(bIndia);
}

}  // namespace
