// The panel's model over instants handed in: every text it gives is compared with the worldtime
// layer's own function for that text, and the machine zone's texts with the C library's reading.
// It runs once per machine zone of TALLIMER_TEST_ZONES (Berlin and New York change their clocks).
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <string>
#include <vector>

#include "CitiesTestSupport.h"
#include "CityTexts.h"
#include "DstRule.h"
#include "PanelModel.h"
#include "RowsText.h"
#include "UtcText.h"

namespace {

using std::chrono::seconds;
using std::chrono::sys_seconds;

sys_seconds UtcAt(const char* pUtc) { return sys_seconds{seconds{Utc(pUtc)}}; }

CString Title(CTime t) { return FormatTitleTime(t); }

// A clock that gives the instants it is told and counts how often it is read.
class CountingClock final : public PanelClock {
public:
    explicit CountingClock(std::chrono::sys_time<std::chrono::milliseconds> t) : m_t(t) {}
    std::chrono::sys_time<std::chrono::milliseconds> Now() override
    {
        ++m_nReads;
        return m_t;
    }
    void Set(std::chrono::sys_time<std::chrono::milliseconds> t) { m_t = t; }
    int Reads() const { return m_nReads; }

private:
    std::chrono::sys_time<std::chrono::milliseconds> m_t;
    int m_nReads = 0;
};

// The machine's HH:MM:SS of an instant by the C library itself.
std::string LocalReading(sys_seconds t)
{
    const time_t seconds = static_cast<time_t>(t.time_since_epoch().count());
    struct tm local {};
#ifdef _WIN32
    localtime_s(&local, &seconds);
#else
    localtime_r(&seconds, &local);
#endif
    char text[16] = {};
    std::strftime(text, sizeof text, "%H:%M:%S", &local);
    return text;
}

class PanelModelTest : public ::testing::Test {
protected:
    PanelModelTest()
    {
        zones.Add("Nepal Standard Time", NoDaylight(-345), "(UTC+05:45) Kathmandu");
        // Central Europe's rule in Windows' shape: forward on the last Sunday of March at 2:00,
        // back on the last Sunday of October at 3:00.
        zones.Add("W. Europe Standard Time", WithDaylight(-60, -60, Weekly(10, 0, 5, 3), Weekly(3, 0, 5, 2)),
                  "(UTC+01:00) Amsterdam, Berlin");
        CityChoices rows = BuiltInCityChoices();
        rows[1] = CityChoice{"Kathmandu", "Nepal Standard Time"};
        rows[3] = CityChoice{"Zürich", "W. Europe Standard Time"};
        model.SetRows(rows);
    }

    // Every text of the view at now, each against the function that writes it.
    void ExpectViewOf(sys_seconds now)
    {
        SCOPED_TRACE(Text(now));
        const PanelView view = model.View(now, texts);
        const sys_seconds shown = model.Shown(now);
        const time_t t = static_cast<time_t>(shown.time_since_epoch().count());
        const WallTime tUtc = GetUtcWallTime(t);
        const YearTransitions transitions = FindYearTransitions(ReadWallClock(tUtc).nYear);
        EXPECT_EQ(view.strUtcLine, FormatUtcLine(tUtc));
        const std::string prefix = FormatShiftPrefix(model.Shift().Seconds(), words);
        EXPECT_EQ(view.strTitle, (prefix.empty() ? std::string(" ") : prefix) + FormatTitleTime(CTime(t)).str());
        ASSERT_EQ(view.rows.size(), model.Rows().size());
        for (size_t i = 0; i < view.rows.size(); ++i) {
            const CityChoice& row = model.Rows()[i];
            const WallTime tWall = row.IsBuiltIn() ? GetCityTime(CITY_TABLE[i], tUtc, transitions)
                                                   : *ZoneTimeAt(zones, row.strZoneKey, tUtc);
            EXPECT_EQ(view.rows[i].strCity, row.strName);
            EXPECT_EQ(view.rows[i].strTime, FormatRowTime(tWall)) << row.strName;
            EXPECT_EQ(view.rows[i].strDay, FormatCityDay(tWall)) << row.strName;
        }
    }

    FakeZones zones;
    PanelModel model{zones, zones};
    TwentyFourHourFormat format;
    ShiftWords words{"day", "days"};
    PanelTexts texts{format, &Title, words};
};

TEST_F(PanelModelTest, TextsFollowTheInstantAcrossAMinuteADayAndClockChanges)
{
    // Each edge with the seconds around it: a minute, UTC's midnight and the year's, New York's
    // and Los Angeles' (built-in) spring change, Central Europe's (a zone's) both ways, and the
    // machine zones' own changes among them.
    const char* edges[] = {
        "2026-07-01 12:34", "2026-07-01 00:00", "2026-12-31 24:00", "2026-03-08 07:00", "2026-03-08 10:00",
        "2026-03-29 01:00", "2026-10-25 01:00", "2026-11-01 06:00", "2026-11-01 09:00",
    };
    for (const char* edge : edges) {
        for (int delta : {-3601, -61, -1, 0, 1, 59, 60, 3600}) {
            ExpectViewOf(UtcAt(edge) + seconds{delta});
        }
    }
}

TEST_F(PanelModelTest, AShiftMovesEveryTextButTheOsTime)
{
    ASSERT_TRUE(model.Shift().OnKey(ShiftKey::PageUp, true, 1000));  // a day later
    ASSERT_TRUE(model.Shift().OnKey(ShiftKey::Up, false, 1000));      // and 15 minutes
    const sys_seconds now = UtcAt("2026-10-24 23:50");
    EXPECT_EQ(model.Shown(now), now + seconds{24 * 3600 + 15 * 60});
    ExpectViewOf(now);  // across the October change of Central Europe and of Berlin's machine zone
    CountingClock clock(now);
    const TickView tick = model.TickAll(clock);
    EXPECT_EQ(tick.strOsTime, LocalReading(now));
    EXPECT_EQ(tick.strFaceTime, LocalReading(model.Shown(now)));
}

TEST_F(PanelModelTest, OneTickReadsTheClockOnceAndEverythingShowsThatReading)
{
    const auto reading = std::chrono::sys_time<std::chrono::milliseconds>{UtcAt("2026-03-29 00:59") + seconds{59}} +
                         std::chrono::milliseconds{987};
    CountingClock clock(reading);
    const TickView tick = model.Tick(clock, 5000);
    EXPECT_EQ(clock.Reads(), 1);
    EXPECT_EQ(tick.now, UtcAt("2026-03-29 00:59") + seconds{59});
    EXPECT_EQ(tick.nMilliseconds, 987u);
    EXPECT_EQ(tick.strOsTime, LocalReading(tick.now));
    EXPECT_EQ(tick.strFaceTime, tick.strOsTime);
    EXPECT_TRUE(tick.bRowsDue);
    // The view is of the tick's one instant: the rows and title of an instant read again a
    // second later (after Central Europe's change) would differ.
    ExpectViewOf(tick.now);
    EXPECT_EQ(clock.Reads(), 1);
}

TEST_F(PanelModelTest, RowsAreDueOncePerMinuteOfTheFaceAndAtOnceAfterAShiftEnds)
{
    CountingClock clock(UtcAt("2026-07-01 12:00"));
    struct Step {
        int second;     // since 12:00:00
        bool rowsDue;
    };
    const Step steps[] = {{0, true}, {1, false}, {59, false}, {60, true}, {61, false}, {3600, true}};
    for (const Step& step : steps) {
        clock.Set(UtcAt("2026-07-01 12:00") + seconds{step.second});
        EXPECT_EQ(model.Tick(clock, 0).bRowsDue, step.rowsDue) << step.second;
    }
    // Shifted at 12:00:30 (tick count 1000), back to now after the idle time: due in the same minute.
    clock.Set(UtcAt("2026-07-01 13:00") + seconds{30});
    ASSERT_TRUE(model.Shift().OnKey(ShiftKey::Up, false, 1000));
    EXPECT_TRUE(model.TickAll(clock).bRowsDue);
    const TickView idle = model.Tick(clock, 1000 + SHIFT_IDLE_MS);
    EXPECT_TRUE(idle.bBackToNow);
    EXPECT_TRUE(idle.bRowsDue);
    EXPECT_FALSE(model.Shift().IsShifted());
    EXPECT_EQ(idle.strFaceTime, LocalReading(idle.now));
    EXPECT_FALSE(model.Tick(clock, 1000 + SHIFT_IDLE_MS + 1000).bRowsDue);
}

TEST_F(PanelModelTest, AZoneWithoutAnOffsetBecomesItsBuiltInCity)
{
    CityChoices rows = BuiltInCityChoices();
    rows[2] = CityChoice{"Atlantis", "Sunken Standard Time"};
    model.SetRows(rows);
    EXPECT_TRUE(model.KeepReadableRows(UtcAt("2026-07-01 12:00")));
    EXPECT_EQ(model.Rows(), BuiltInCityChoices());
    EXPECT_FALSE(model.KeepReadableRows(UtcAt("2026-07-01 12:00")));
}

TEST_F(PanelModelTest, TipsAndCopyAreOfTheShownInstant)
{
    const sys_seconds now = UtcAt("2026-03-28 23:30");
    ASSERT_TRUE(model.Shift().OnKey(ShiftKey::PageUp, false, 0));  // 0:30 UTC, before Europe's change
    ASSERT_TRUE(model.Shift().OnKey(ShiftKey::PageUp, false, 0));  // 1:30 UTC, after it
    const RowTipFacts zurich = model.TipFacts(3, now, false);
    EXPECT_EQ(zurich.strZone, "(UTC+01:00) Amsterdam, Berlin");
    EXPECT_EQ(zurich.nOffset, 120);
    EXPECT_EQ(WallText(zurich.tWall), "2026-03-29 03:30");
    EXPECT_TRUE(zurich.strFullName.empty());
    EXPECT_EQ(model.TipFacts(1, now, true).strFullName, "Kathmandu");
    EXPECT_EQ(FormatRowTip(model.TipFacts(0, now, false)),
              FormatRowTip(BuiltInRowFacts(CITY_TABLE[0], Utc("2026-03-29 01:30"))));
    EXPECT_EQ(model.RowsText(now, "\n"),
              FormatRowsText(model.Rows(), GetUtcWallTime(Utc("2026-03-29 01:30")), zones, "\n"));
}

}  // namespace
