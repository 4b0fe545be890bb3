#pragma once

#ifndef _WIN32

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

// The offset of the zone in TZ as the C library reads the system's tz database: an oracle that
// shares no code with the program. Natively only; the Windows C runtime has no tz database.
namespace expected {

// Keeps the machine's TZ and gives it back at its end, so that a test may set one zone after another.
class MachineZoneKeeper {
public:
    MachineZoneKeeper()
    {
        if (const char* pZone = std::getenv("TZ")) {
            m_zone = pZone;
        }
    }
    ~MachineZoneKeeper()
    {
        if (m_zone) {
            setenv("TZ", m_zone->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    MachineZoneKeeper(const MachineZoneKeeper&) = delete;
    MachineZoneKeeper& operator=(const MachineZoneKeeper&) = delete;

private:
    std::optional<std::string> m_zone;
};

// Seconds east of UTC at t.
inline long OracleOffset(time_t t)
{
    struct tm local;
    localtime_r(&t, &local);
    return local.tm_gmtoff;
}

// The first instant after 'from' with another offset, looking every 'step' seconds and then to
// the second; 0 when none comes before 'last'. Two changes within one step would be missed: a
// step of an hour misses none of the present world's.
inline time_t OracleNextChange(time_t from, time_t last, time_t step = 3600)
{
    const long offset = OracleOffset(from);
    time_t t = from;
    while (t < last && OracleOffset(t + step) == offset) {
        t += step;
    }
    if (t >= last) {
        return 0;
    }
    time_t low = t;          // the offset at 'from'
    time_t high = t + step;  // another
    while (high - low > 1) {
        const time_t mid = low + (high - low) / 2;
        (OracleOffset(mid) == offset ? low : high) = mid;
    }
    return high;
}

}  // namespace expected

#endif
