#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "RecordOffsets.h"
#include "WallClock.h"
#include "ZoneOffsets.h"

// The tests' own way between 'YYYY-MM-DD HH:MM' and wall times, on the standard library's
// calendar, so that expected values never come from the code under test.
inline WallTime At(const char* pText)
{
    using namespace std::chrono;
    int y = 0;
    unsigned mo = 0;
    unsigned d = 0;
    int h = 0;
    int mi = 0;
    std::sscanf(pText, "%d-%u-%u %d:%d", &y, &mo, &d, &h, &mi);
    return WallTime(local_days{year{y} / mo / d} + hours{h} + minutes{mi});
}

inline std::string Text(WallTime t)
{
    using namespace std::chrono;
    const local_seconds reading = t.Reading();
    const local_days day = floor<days>(reading);
    const year_month_day date{day};
    const long long secondOfDay = (reading - day).count();
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02lld:%02lld", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), secondOfDay / 3600,
                  secondOfDay / 60 % 60);
    return text;
}

inline std::string Text(const std::optional<WallTime>& t) { return t ? Text(*t) : "none"; }

// The instant at which UTC reads utcWall, UTC's reading of an instant, and that reading as text.
inline std::chrono::sys_seconds Instant(WallTime utcWall)
{
    return std::chrono::sys_seconds{utcWall.Reading().time_since_epoch()};
}

inline WallTime UtcWall(std::chrono::sys_seconds t)
{
    return WallTime(std::chrono::local_seconds{t.time_since_epoch()});
}

inline std::string Text(std::chrono::sys_seconds t) { return Text(UtcWall(t)); }

// A zone database of hand-written yearly records in Windows' shape, read as Win32ZoneDatabase
// reads Windows' own: each record once (ZoneRulesCache), which year's applies by RecordZoneOffsets.
// It notes each record it was asked for.
class FakeZones : public ZoneOffsetSource, public ZoneCatalog {
public:
    // Rules for every year, unless a year has its own.
    void Add(const std::string& key, const ZoneRules& rules, const std::string& display = "")
    {
        m_records.every[key] = rules;
        m_display[key] = display;
    }
    void AddYear(const std::string& key, int nYear, const ZoneRules& rules) { m_records.years[{key, nYear}] = rules; }
    // Forgets the kept records, as Win32ZoneDatabase::Forget does.
    void Forget() { m_cache.Clear(); }

    std::optional<ZonePeriod> PeriodAt(const std::string& zoneKey, std::chrono::sys_seconds instant) override
    {
        return m_offsets.PeriodAt(zoneKey, instant);
    }
    std::optional<std::chrono::seconds> OffsetAt(const std::string& zoneKey, std::chrono::sys_seconds instant) override
    {
        return m_offsets.OffsetAt(zoneKey, instant);
    }
    bool MayChangeWithin(const std::string& zoneKey, std::chrono::sys_seconds instant,
                         std::chrono::seconds window) override
    {
        return m_offsets.MayChangeWithin(zoneKey, instant, window);
    }

    std::optional<std::string> DisplayName(const std::string& zoneKey) override
    {
        const auto found = m_display.find(zoneKey);
        return found == m_display.end() ? std::nullopt : std::optional<std::string>(found->second);
    }

    // Every record asked of the database behind the cache, in order.
    const std::vector<std::pair<std::string, int>>& Asked() const { return m_records.asked; }

private:
    struct Records : ZoneRulesSource {
        std::optional<ZoneRules> RulesForYear(const std::string& zoneKey, int nYear) override
        {
            asked.emplace_back(zoneKey, nYear);
            if (const auto year = years.find({zoneKey, nYear}); year != years.end()) {
                return year->second;
            }
            if (const auto found = every.find(zoneKey); found != every.end()) {
                return found->second;
            }
            return std::nullopt;
        }

        std::map<std::string, ZoneRules> every;
        std::map<std::pair<std::string, int>, ZoneRules> years;
        std::vector<std::pair<std::string, int>> asked;
    };

    Records m_records;
    ZoneRulesCache m_cache{m_records};
    RecordZoneOffsets m_offsets{m_cache};
    std::map<std::string, std::string> m_display;
};

// Day-of-week form: weekday nDayOfWeek (Sunday 0) of week nWeek (5 = last) of nMonth.
inline ZoneDate Weekly(int nMonth, int nDayOfWeek, int nWeek, int nHour, int nMinute = 0, int nSecond = 0,
                       int nMilliseconds = 0)
{
    return ZoneDate{0, nMonth, nDayOfWeek, nWeek, nHour, nMinute, nSecond, nMilliseconds};
}

inline ZoneDate Absolute(int nYear, int nMonth, int nDay, int nHour, int nMinute = 0)
{
    return ZoneDate{nYear, nMonth, 0, nDay, nHour, nMinute, 0, 0};
}

inline ZoneRules NoDaylight(int nBias) { return ZoneRules{nBias, 0, -60, ZoneDate{}, ZoneDate{}}; }

inline ZoneRules WithDaylight(int nBias, int nDaylightBias, ZoneDate standardDate, ZoneDate daylightDate)
{
    return ZoneRules{nBias, 0, nDaylightBias, standardDate, daylightDate};
}
