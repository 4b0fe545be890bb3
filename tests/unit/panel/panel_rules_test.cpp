#include <gtest/gtest.h>

#include <climits>

#include "MinuteGate.h"
#include "TickSchedule.h"
#include "CaptionToggle.h"

namespace {

TEST(TickSchedule, NextTickComesTenMillisecondsAfterTheSecond)
{
    struct Case {
        unsigned ms;
        unsigned interval;
    };
    for (const Case c : {Case{0, 1010}, Case{999, 11}, Case{500, 510}, Case{10, 1000}, Case{5000, 11}}) {
        SCOPED_TRACE(c.ms);
        EXPECT_EQ(TickInterval(c.ms), c.interval);
    }
}

TEST(TickSchedule, TimerIsSetAgainOnlyWhenATickDriftsOutOfItsBand)
{
    struct Case {
        unsigned ms;
        unsigned period;
        unsigned next;  // 0: left as it is
    };
    for (const Case c : {
             Case{10, 1000, 0}, Case{3, 1000, 0}, Case{30, 1000, 0},  // on time, whole seconds: nothing to do
             Case{10, 995, 1000}, Case{10, 0, 1000},                  // after an aligning interval, or a clock change
             Case{31, 1000, 979}, Case{2, 1000, 1008},                // drifted late, or too close to the second
             Case{999, 1000, 11}, Case{500, 1010, 510},               // early, or far off after a hang
         }) {
        SCOPED_TRACE(testing::Message() << c.ms << " ms, period " << c.period);
        EXPECT_EQ(NextTickPeriod(c.ms, c.period), c.next);
    }
}

TEST(MinuteGate, FirstCallPassesThenOnlyAChangeOfTheMinuteDigits)
{
    CString key = "  ";
    struct Step {
        const char* time;
        bool full;
    };
    const Step steps[] = {
        {"12:59:58", true},                        // two blanks never equal two digits
        {"12:59:59", false}, {"13:00:00", true},   // '59' to '00'
        {"13:00:30", false}, {"14:00:31", false},  // the clock set an hour forward: same minute digits
        {"14:01:00", true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.time);
        EXPECT_EQ(PassMinuteGate(s.time, key), s.full);
    }
    EXPECT_EQ(key, "01");
}

TEST(MinuteGate, MalformedTextNeverReadsPastItsEnd)
{
    CString key = "  ";
    EXPECT_TRUE(PassMinuteGate("", key));
    EXPECT_FALSE(PassMinuteGate("", key));
    EXPECT_TRUE(PassMinuteGate("12:3", key));
}

// A double-click on the panel switches its title bar; the switch is stored. Whatever value the
// store held (a damaged one too), switches go back and forth between the two stored values, and
// from anything but "on" the first switch shows the bar.
TEST(PanelEvents, TitleBarSwitchGoesBackAndForthFromAnyStoredValue)
{
    for (int stored : {1, 0, 7, -1, INT_MIN, INT_MAX}) {
        SCOPED_TRACE(stored);
        const int once = ToggledCaption(stored);
        EXPECT_EQ(once, stored == 1 ? 0 : 1);
        const int twice = ToggledCaption(once);
        EXPECT_NE(twice, once);
        EXPECT_EQ(ToggledCaption(twice), once);
    }
}

}  // namespace
