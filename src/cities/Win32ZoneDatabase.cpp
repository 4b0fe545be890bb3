#include "Win32ZoneDatabase.h"

#include <cstdint>

#include "CityStore.h"
#include "RegKey.h"
#include "Utf16.h"

namespace {

constexpr char kTimeZonesKey[] = "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Time Zones";

// Copies the fields uninterpreted. Where wYear is 0, Windows means wDay as a week of the month, 5
// being the last, so the result is not always a calendar date.
ZoneDate ZoneDateOf(const SYSTEMTIME& time)
{
    return ZoneDate{time.wYear, time.wMonth,  time.wDayOfWeek, time.wDay,
                    time.wHour, time.wMinute, time.wSecond,    time.wMilliseconds};
}

// The biases stay in minutes with Windows' sign, UTC = local + bias: India has -330.
ZoneRules ZoneRulesOf(const TIME_ZONE_INFORMATION& info)
{
    return ZoneRules{
        static_cast<int>(info.Bias),   static_cast<int>(info.StandardBias), static_cast<int>(info.DaylightBias),
        ZoneDateOf(info.StandardDate), ZoneDateOf(info.DaylightDate),
    };
}

// The Bias at the start of a zone key's "TZI" value (REG_TZI_FORMAT: Bias comes first).
std::optional<int> BiasOf(const StoredValue& tzi)
{
    if (!tzi.bPresent || tzi.nType != REG_BINARY || tzi.data.size() < 4) {
        return std::nullopt;
    }
    // Joined unsigned, low byte first, then read as signed: C4 FF FF FF becomes 0xFFFFFFC4, which
    // is -60.
    const auto bits = static_cast<std::uint32_t>(tzi.data[0]) | static_cast<std::uint32_t>(tzi.data[1]) << 8 |
                      static_cast<std::uint32_t>(tzi.data[2]) << 16 | static_cast<std::uint32_t>(tzi.data[3]) << 24;
    return static_cast<int>(static_cast<std::int32_t>(bits));
}

}  // namespace

std::optional<ZoneRules> Win32ZoneDatabase::YearReader::RulesForYear(const std::string& zoneKey, int nYear)
{
    // The range also makes the cast to USHORT below lossless.
    if (!IsPlausibleZoneKey(zoneKey) || nYear < 1601 || nYear > 30827) {  // SYSTEMTIME's years
        return std::nullopt;
    }
    // Zeroed because copy adds no terminator: the zeros left after the key end the string.
    DYNAMIC_TIME_ZONE_INFORMATION zone{};
    const Utf16String key = Utf8ToUtf16(zoneKey);
    key.copy(zone.TimeZoneKeyName, key.size());  // plausible: shorter than the field
    TIME_ZONE_INFORMATION rules{};
    if (!::GetTimeZoneInformationForYear(static_cast<USHORT>(nYear), &zone, &rules)) {
        return std::nullopt;
    }
    return ZoneRulesOf(rules);
}

std::optional<ZonePeriod> Win32ZoneDatabase::PeriodAt(const std::string& zoneKey, std::chrono::sys_seconds instant)
{
    return m_offsets.PeriodAt(zoneKey, instant);
}

std::optional<std::chrono::seconds> Win32ZoneDatabase::OffsetAt(const std::string& zoneKey,
                                                                std::chrono::sys_seconds instant)
{
    return m_offsets.OffsetAt(zoneKey, instant);
}

bool Win32ZoneDatabase::MayChangeWithin(const std::string& zoneKey, std::chrono::sys_seconds instant,
                                        std::chrono::seconds window)
{
    return m_offsets.MayChangeWithin(zoneKey, instant, window);
}

std::optional<std::string> Win32ZoneDatabase::DisplayName(const std::string& zoneKey)
{
    if (!IsPlausibleZoneKey(zoneKey)) {
        return std::nullopt;
    }
    CRegKey zones;
    CRegKey zone;
    if (zones.Open(HKEY_LOCAL_MACHINE, kTimeZonesKey, KEY_ENUMERATE_SUB_KEYS) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    ++m_nZoneKeysRead;
    if (zone.Open(zones, zoneKey, KEY_QUERY_VALUE) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    return zone.QueryString("Display").value_or(zoneKey);
}

bool Win32ZoneDatabase::ListChanged() const
{
    if (!m_changed) {
        m_changed = COwnedHandle(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
    } else if (::WaitForSingleObject(m_changed.Get(), 0) != WAIT_OBJECT_0) {
        return false;
    }
    // The registry signals once a watch: it is set again before the list is read, so that a change
    // during the reading is seen at the next call. Where no watch can be set the list is still
    // kept: a changed zone database comes with WM_TIMECHANGE, which forgets it. Without an event
    // at all it is read at every call, as before.
    if (m_changed) {
        ::ResetEvent(m_changed.Get());
        if (!m_watched) {
            m_watched.Open(HKEY_LOCAL_MACHINE, kTimeZonesKey, KEY_NOTIFY);
        }
        if (m_watched) {
            ::RegNotifyChangeKeyValue(m_watched, TRUE, REG_NOTIFY_CHANGE_NAME | REG_NOTIFY_CHANGE_LAST_SET,
                                      m_changed.Get(), TRUE);
        }
    }
    return true;
}

const std::vector<ZoneEntry>& Win32ZoneDatabase::ListZones() const
{
    if (!ListChanged() && m_list) {
        return *m_list;
    }
    std::vector<ZoneEntry>& entries = m_list.emplace();
    CRegKey zones;
    if (zones.Open(HKEY_LOCAL_MACHINE, kTimeZonesKey, KEY_ENUMERATE_SUB_KEYS) != ERROR_SUCCESS) {
        m_list.reset();  // read again next time rather than keep a list the registry would not give
        static const std::vector<ZoneEntry> none;
        return none;
    }
    for (DWORD index = 0;; ++index) {
        wchar_t name[256];  // a key name has at most 255 characters
        DWORD length = 256;
        const LONG status = ::RegEnumKeyExW(zones, index, name, &length, nullptr, nullptr, nullptr, nullptr);
        if (status == ERROR_NO_MORE_ITEMS) {
            break;
        }
        if (status != ERROR_SUCCESS) {
            continue;
        }
        ZoneEntry entry;
        entry.strKey = Utf16ToUtf8(Utf16View(name, length));
        CRegKey zone;
        if (!IsPlausibleZoneKey(entry.strKey)) {
            continue;
        }
        ++m_nZoneKeysRead;
        if (zone.Open(zones, entry.strKey, KEY_QUERY_VALUE) != ERROR_SUCCESS) {
            continue;
        }
        entry.strDisplay = zone.QueryString("Display").value_or(entry.strKey);
        entry.nBias = BiasOf(zone.QueryValue("TZI")).value_or(0);
        entries.push_back(std::move(entry));
    }
    SortZoneList(entries);
    return entries;
}
