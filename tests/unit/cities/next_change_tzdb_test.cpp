#include <gtest/gtest.h>

#include <date/tz.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>

#include "TzdbZoneDatabase.h"
#include "ZoneChange.h"
#include "UtcText.h"
#include "offset_oracle.h"

namespace {

class NextChangeTzdb : public ::testing::Test {
private:
    expected::MachineZoneKeeper m_machineZone;
};

// Every zone of the database, from a winter and a summer instant of each hemisphere's year: the
// next change is the one the C library finds in the same database, or there is none in two years.
TEST_F(NextChangeTzdb, EveryZoneAgreesWithTheCLibrary)
{
    TzdbZoneDatabase database;
    int zones = 0;
    int changes = 0;
    for (const date::time_zone& zone : date::get_tzdb().zones) {
        const std::string name(zone.name());
        setenv("TZ", name.c_str(), 1);
        tzset();
        for (const char* from : {"2025-01-15 12:00", "2025-07-15 12:00", "2026-12-25 06:00"}) {
            SCOPED_TRACE(name + " from " + from);
            const time_t t = Utc(from);
            const time_t last = t + 2 * 366 * 86400;
            // Daily, then to the second: the present world has no two changes within a day.
            const time_t expectedAt = expected::OracleNextChange(t, last, 86400);
            const std::optional<ClockChange> change = NextZoneChange(database, name, t);
            if (expectedAt == 0) {
                EXPECT_TRUE(!change || change->tAt >= last) << UtcText(change->tAt);
                continue;
            }
            ASSERT_TRUE(change);
            EXPECT_EQ(UtcText(change->tAt), UtcText(expectedAt));
            EXPECT_EQ(change->nOffsetBefore * 60L, expected::OracleOffset(expectedAt - 1));
            EXPECT_EQ(change->nOffsetAfter * 60L, expected::OracleOffset(expectedAt));
            ++changes;
        }
        ++zones;
    }
    // The database was really read, and most zones have changes ahead.
    EXPECT_GT(zones, 300);
    EXPECT_GT(changes, 300);
}

// The lines a tooltip shows for zones of each kind, written out from the database's own tables.
TEST_F(NextChangeTzdb, KnownZonesSayTheirNextChange)
{
    struct Case {
        const char* zone;
        const char* from;
        const char* text;
    };
    const Case cases[] = {
        {"Europe/Berlin", "2025-07-01 00:00", "Clocks go back 1 hour on Sun 26 Oct 2025 at 3:00"},
        {"America/Los_Angeles", "2025-12-01 00:00", "Clocks go forward 1 hour on Sun 8 Mar 2026 at 2:00"},
        {"Australia/Sydney", "2025-12-01 00:00", "Clocks go back 1 hour on Sun 5 Apr 2026 at 3:00"},
        {"Australia/Lord_Howe", "2025-12-01 00:00", "Clocks go back 30 minutes on Sun 5 Apr 2026 at 2:00"},
        {"America/Santiago", "2025-12-01 00:00", "Clocks go back 1 hour on Sun 5 Apr 2026 at 0:00"},
        {"Pacific/Apia", "2011-12-01 00:00", "Clocks go forward 24 hours on Fri 30 Dec 2011 at 0:00"},
        {"Asia/Tokyo", "2025-12-01 00:00", ""},
        {"Asia/Kolkata", "2025-12-01 00:00", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zone);
        TzdbZoneDatabase zones;
        const std::optional<ClockChange> change = NextZoneChange(zones, c.zone, Utc(c.from));
        EXPECT_EQ(change ? FormatClockChange(*change) : std::string(), c.text);
    }
}

}  // namespace
