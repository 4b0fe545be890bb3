// The panel's model over instants handed in: every text it gives is compared with the worldtime
// layer's own function for that text, and the machine zone's texts with the C library's reading.
// It runs once per machine zone of TALLIMER_TEST_ZONES (Berlin and New York change their clocks).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "CitiesTestSupport.h"
#include "CityTexts.h"
#include "DstRule.h"
#include "PanelModel.h"
#include "RowsText.h"
#include "RuntimeZone.h"
#include "Territory.h"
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
    ShiftWords words;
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
    ASSERT_TRUE(model.Shift().OnKey(ShiftKey::Up, false, 1000));     // and 15 minutes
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
        int second;  // since 12:00:00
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
    const RowTipFacts losAngeles = model.TipFacts(0, now, false);
    const RowTipFacts builtIn = BuiltInRowFacts(CITY_TABLE[0], Utc("2026-03-29 01:30"));
    EXPECT_EQ(losAngeles.nBuiltInRule, builtIn.nBuiltInRule);
    EXPECT_EQ(losAngeles.nOffset, builtIn.nOffset);
    EXPECT_EQ(WallText(losAngeles.tWall), WallText(builtIn.tWall));
    ASSERT_TRUE(losAngeles.next && builtIn.next);
    EXPECT_EQ(losAngeles.next->tAt, builtIn.next->tAt);
#ifdef __GLIBC__
    // Hours from here against the C library's own offset of the machine zone.
    const time_t shown = Utc("2026-03-29 01:30");
    struct tm local {};
    localtime_r(&shown, &local);
    EXPECT_EQ(losAngeles.nFromHere, -420 - static_cast<int>(local.tm_gmtoff / 60));
#endif
    EXPECT_EQ(model.RowsText(now, "\n"),
              FormatRowsText(model.Rows(), GetUtcWallTime(Utc("2026-03-29 01:30")), zones, "\n"));
}

// Wednesday 1 July 2026, 12:34 UTC: Los Angeles 5:34, Kathmandu 18:19, London 13:34, Zürich 14:34,
// Tokyo 21:34.
TEST_F(PanelModelTest, EachRowHasItsBandOnlyWhileTheWorkingHoursShow)
{
    const sys_seconds now = UtcAt("2026-07-01 12:34");
    for (const RowView& row : model.View(now, texts).rows) {
        EXPECT_FALSE(row.band) << row.strCity << ": off by default, as the panel always was";
    }
    model.ShowWorkingHours(true);
    struct Case {
        WorkingHours hours;
        std::vector<DayBand> bands;
    } cases[] = {
        {DEFAULT_WORKING_HOURS, {DayBand::kNight, DayBand::kOff, DayBand::kWork, DayBand::kWork, DayBand::kOff}},
        {WorkingHours{14 * 60, 22 * 60},
         {DayBand::kNight, DayBand::kWork, DayBand::kOff, DayBand::kWork, DayBand::kWork}},
        // The end is not work: Zürich at 14:34 outside 9:00-14:34.
        {WorkingHours{9 * 60, 14 * 60 + 34},
         {DayBand::kNight, DayBand::kOff, DayBand::kWork, DayBand::kOff, DayBand::kOff}},
    };
    for (const Case& c : cases) {
        model.SetWorkingHours(c.hours);
        const PanelView view = model.View(now, texts);
        ASSERT_EQ(view.rows.size(), c.bands.size());
        for (size_t i = 0; i < c.bands.size(); ++i) {
            EXPECT_EQ(view.rows[i].band, c.bands[i]) << view.rows[i].strCity << " " << c.hours.nEnd;
        }
    }
    // Riyadh's weekend is Friday and Saturday: Friday 3 July at 11:00 there is weekend, Sunday work.
    zones.Add("Arab Standard Time", NoDaylight(-180), "(UTC+03:00) Kuwait, Riyadh");
    CityChoices rows = BuiltInCityChoices();
    rows[4] = CityChoice{"Riyadh", "Arab Standard Time"};
    model.SetRows(rows);
    model.SetWorkingHours(DEFAULT_WORKING_HOURS);
    EXPECT_EQ(model.View(UtcAt("2026-07-03 08:00"), texts).rows[4].band, DayBand::kWeekend);
    EXPECT_EQ(model.View(UtcAt("2026-07-05 08:00"), texts).rows[4].band, DayBand::kWork);
    EXPECT_EQ(model.View(UtcAt("2026-07-05 08:00"), texts).rows[2].band, DayBand::kWeekend) << "London's Sunday";
}

// Europe's spring change of 2026 at 1:00 UTC on 29 March: Zürich's zone and London's and Berlin's
// built-in rules; the United States changed on 8 March, Kathmandu and Tokyo never.
TEST_F(PanelModelTest, TheMarkerShowsInTheWeekBeforeARowsChangeWhateverTheOrderOfInstants)
{
    const sys_seconds spring = UtcAt("2026-03-29 01:00");
    const seconds week{168 * 3600};
    struct Case {
        sys_seconds at;
        int nDays;  // London's, Zürich's and Berlin's; -1 none
    } cases[] = {
        {spring - week - seconds{1}, -1},
        {spring - week, 7},
        {spring - seconds{1}, 0},
        {spring, -1},
        {spring - week + seconds{3600}, 7},
        {spring - seconds{3 * 86400}, 3},
        {spring + seconds{1}, -1},
        // Back before the change once the memo has moved past it: shown again.
        {spring - seconds{60}, 0},
        {spring - week - seconds{1}, -1},
    };
    for (const Case& c : cases) {
        const PanelView view = model.View(c.at, texts);
        SCOPED_TRACE(Text(c.at));
        EXPECT_EQ(view.rows[0].nChangeInDays, -1) << "Los Angeles changed weeks ago";
        EXPECT_EQ(view.rows[1].nChangeInDays, -1) << "Kathmandu never changes";
        EXPECT_EQ(view.rows[2].nChangeInDays, c.nDays) << "London";
        EXPECT_EQ(view.rows[3].nChangeInDays, c.nDays) << "Zürich";
        EXPECT_EQ(view.rows[4].nChangeInDays, -1) << "Tokyo";
    }
    // With or without the working hours.
    model.ShowWorkingHours(true);
    EXPECT_EQ(model.View(spring - seconds{3 * 86400}, texts).rows[2].nChangeInDays, 3);
}

// The marker's question is the week ahead: far from any change a view reads each zone's record of
// the instant's year and no other, where the search for Kathmandu's next change, which never
// comes, read some thirty years of records at every start.
TEST_F(PanelModelTest, TheMarkerFarFromAChangeReadsOnlyTheInstantsYear)
{
    zones.Forget();
    const size_t nAsked = zones.Asked().size();
    const PanelView view = model.View(UtcAt("2026-07-01 12:00"), texts);
    EXPECT_EQ(view.rows[1].nChangeInDays, -1);
    EXPECT_EQ(view.rows[3].nChangeInDays, -1);
    EXPECT_EQ(
        std::vector(zones.Asked().begin() + static_cast<long>(nAsked), zones.Asked().end()),
        (std::vector<std::pair<std::string, int>>{{"Nepal Standard Time", 2026}, {"W. Europe Standard Time", 2026}}));
}

// The tip's sentences at Zürich three days before its change, for each machine zone the test runs
// under: the change is said as when, and the gap's change where the machine's clock moves otherwise.
TEST_F(PanelModelTest, TheTipSaysTheBandTheHoursFromHereAndTheChangeSoon)
{
    const char* pZone = std::getenv("TZ");
    struct Case {
        const char* zone;
        const char* fromHere;
        const char* gap;  // empty: the gap stays
    } cases[] = {
        {"UTC", "1 hour ahead of here", "From Sun 29 Mar: 2 hours ahead of here, now 1"},
        {"Europe/Berlin", "Same time as here", ""},
        // The date on the local clock at the change: 21:00 on Saturday in New York.
        {"America/New_York", "5 hours ahead of here", "From Sat 28 Mar: 6 hours ahead of here, now 5"},
        {"Asia/Tokyo", "8 hours behind here", "From Sun 29 Mar: 7 hours behind here, now 8"},
        {"Asia/Kathmandu", "4 hours 45 minutes behind here",
         "From Sun 29 Mar: 3 hours 45 minutes behind here, now 4 hours 45 minutes"},
    };
    const Case* pCase = nullptr;
    for (const Case& c : cases) {
        if (pZone && std::string(pZone) == c.zone) {
            pCase = &c;
        }
    }
    if (!pCase) {
        GTEST_SKIP() << "no expected texts for this machine zone";
    }
#ifdef _WIN32
    // The C runtime reads the machine's zone as the panel has it read (TZ in Wine's form dropped),
    // so that its clock changes like the machine's.
    ResetRuntimeZone();
#endif
    model.ShowWorkingHours(true);
    const sys_seconds now = UtcAt("2026-03-26 11:00");  // Thursday, 12:00 in Zürich
    const std::string gapLine = *pCase->gap ? std::string("\r\n") + pCase->gap : std::string();
    EXPECT_EQ(FormatRowTip(model.TipFacts(3, now, false)),
              std::string("(UTC+01:00) Amsterdam, Berlin\r\nUTC+01:00\r\nThu 26 Mar 2026\r\n") + pCase->fromHere +
                  "\r\nThere: working hours\r\nWorking hours there: 9:00-17:00, Monday to Friday"
                  "\r\nClocks go forward 1 hour in 3 days, Sun 29 Mar at 2:00" +
                  gapLine);
    // Tokyo at 20:00 on Thursday, the same day as in every test zone: no date line.
    model.ShowWorkingHours(false);
    EXPECT_EQ(FormatRowTip(model.TipFacts(4, now, false)).find("there:"), std::string::npos);
}

TEST(RowTip, TheDateThereAndTheWorkingDaysOfEachWeekend)
{
    RowTipFacts facts;
    facts.nOffset = 840;
    facts.tWall = MakeWallTime(std::chrono::local_days{std::chrono::year{2026} / 1 / 7}, 1, 0);
    facts.nFromHere = 840 + 600;
    facts.tLocal = MakeWallTime(std::chrono::local_days{std::chrono::year{2026} / 1 / 6}, 1, 0);
    EXPECT_EQ(FormatRowTip(facts),
              "UTC+14:00\r\nWed 7 Jan 2026\r\n24 hours ahead of here\r\nTomorrow there: Wed 7 Jan");
    struct Case {
        const char* territory;
        const char* days;
    } cases[] = {
        {"GB", "Monday to Friday"},     {"SA", "Sunday to Thursday"},    {"IN", "Monday to Saturday"},
        {"IR", "Saturday to Thursday"}, {"AF", "Saturday to Wednesday"}, {"001", "Monday to Friday"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WorkingDaysText(WeekendOf(c.territory), TipWords{}), c.days) << c.territory;
    }
    EXPECT_EQ(WorkingDaysText(0, TipWords{}), "Monday to Sunday");
    EXPECT_EQ(WorkingDaysText(0b0100010, TipWords{}), "Tuesday, Wednesday, Thursday, Saturday, Sunday");
}

// The rows of a working day in Europe and Kathmandu: Zürich and Berlin at work 7:00-15:00 UTC,
// Kathmandu 3:15-11:15, London 8:00-16:00, so every row is at work from 8:00 to 11:15 UTC.
TEST_F(PanelModelTest, TheNextCommonHourFromNowAndFromAShift)
{
    CityChoices rows = BuiltInCityChoices();
    rows[0] = CityChoice{"Zürich", "W. Europe Standard Time"};
    rows[1] = CityChoice{"Kathmandu", "Nepal Standard Time"};
    rows[4] = CityChoice{"Zürich", "W. Europe Standard Time"};
    model.SetRows(rows);
    struct Case {
        const char* now;
        long long nShift;
        const char* want;
    } cases[] = {
        {"2026-07-01 00:00", 0, "2026-07-01 08:00"},
        {"2026-07-01 08:00", 0, "2026-07-02 08:00"},  // after the shown instant, not at it
        {"2026-07-01 09:00", 0, "2026-07-02 08:00"},  // within a common period: the next one's start
        {"2026-07-01 00:00", 86400, "2026-07-02 08:00"},
        {"2026-07-03 12:00", 0, "2026-07-06 08:00"},  // Friday: over the weekend
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(model.Shift().ShiftTo(c.nShift, 0));
        const std::optional<sys_seconds> next = model.NextCommonHour(UtcAt(c.now));
        ASSERT_TRUE(next) << c.now;
        EXPECT_EQ(*next, UtcAt(c.want)) << c.now << " + " << c.nShift;
    }
    // Los Angeles and Tokyo never work at once.
    model.SetRows(BuiltInCityChoices());
    EXPECT_FALSE(model.NextCommonHour(UtcAt("2026-07-01 00:00")));
}

}  // namespace
