#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "CTime.h"
#include "ZoneRulesSource.h"

// The tests' own way between 'YYYY-MM-DD HH:MM' and instants, on the standard library's calendar,
// so that expected values never come from the code under test.
inline CTime At(const char* pText)
{
    int y = 0;
    unsigned mo = 0;
    unsigned d = 0;
    int h = 0;
    int mi = 0;
    std::sscanf(pText, "%d-%u-%u %d:%d", &y, &mo, &d, &h, &mi);
    const std::chrono::sys_days day = std::chrono::year{y} / mo / d;
    return CTime(static_cast<time_t>(day.time_since_epoch().count()) * 86400 + h * 3600 + mi * 60);
}

inline std::string Text(CTime t)
{
    using namespace std::chrono;
    const sys_seconds instant{seconds{t.GetTime()}};
    const sys_days day = floor<days>(instant);
    const year_month_day date{day};
    const long long secondOfDay = (instant - day).count();
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02lld:%02lld", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), secondOfDay / 3600,
                  secondOfDay / 60 % 60);
    return text;
}

inline std::string Text(const std::optional<CTime>& t) { return t ? Text(*t) : "none"; }

// A zone database of hand-written rules that records what it was asked.
class FakeZones : public ZoneRulesSource, public ZoneCatalog {
public:
    // Rules for every year, unless a year has its own.
    void Add(const std::string& key, const ZoneRules& rules, const std::string& display = "")
    {
        m_every[key] = rules;
        m_display[key] = display;
    }
    void AddYear(const std::string& key, int nYear, const ZoneRules& rules) { m_years[{key, nYear}] = rules; }

    std::optional<ZoneRules> RulesForYear(const std::string& zoneKey, int nYear) override
    {
        asked.emplace_back(zoneKey, nYear);
        if (const auto year = m_years.find({zoneKey, nYear}); year != m_years.end()) {
            return year->second;
        }
        if (const auto every = m_every.find(zoneKey); every != m_every.end()) {
            return every->second;
        }
        return std::nullopt;
    }

    std::optional<std::string> DisplayName(const std::string& zoneKey) override
    {
        const auto found = m_display.find(zoneKey);
        return found == m_display.end() ? std::nullopt : std::optional<std::string>(found->second);
    }

    std::vector<std::pair<std::string, int>> asked;

private:
    std::map<std::string, ZoneRules> m_every;
    std::map<std::pair<std::string, int>, ZoneRules> m_years;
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
