/*
 * Drives a TimeShift through keys, wheel turns and clock readings, and checks the seconds by which
 * it moves the shown instant, then checks the text made from such a shift. The tests pass in the
 * time of each input as a number of milliseconds, so the idle wait is tested without sleeping. The
 * results of the input calls are checked as well as the shift, since they tell the caller whether
 * the input did something. The prefix tests need no TimeShift: they hand seconds and a set of
 * words straight to the formatter.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "TimeShift.h"

namespace {

// The default words are the English ones, as the "day" and "days" expected below show.
constexpr ShiftWords WORDS{};

struct KeyPress {
    ShiftKey key;
    bool bCtrl;
};

struct KeyCase {
    const char* name;
    std::vector<KeyPress> keys;
    long long shift;  // seconds, after all the keys
};

TEST(TimeShift, KeysMoveTheShownInstantByTheirSteps)
{
    using enum ShiftKey;
    const KeyCase cases[] = {
        {"Up", {{Up, false}}, 15 * 60},
        {"Down", {{Down, false}}, -15 * 60},
        {"Page Up", {{PageUp, false}}, 3600},
        {"Page Down", {{PageDown, false}}, -3600},
        {"Ctrl+Up", {{Up, true}}, 86400},
        {"Ctrl+Down", {{Down, true}}, -86400},
        {"Ctrl+Page Up", {{PageUp, true}}, 86400},
        {"Ctrl+Page Down", {{PageDown, true}}, -86400},
        {"three hours and a quarter", {{PageUp, false}, {PageUp, false}, {PageUp, false}, {Up, false}}, 3 * 3600 + 900},
        {"there and back", {{Up, false}, {Down, false}}, 0},
        {"Home", {{PageUp, false}, {Up, true}, {Home, false}}, 0},
        {"Escape", {{Down, false}, {Escape, false}}, 0},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts at now with a new object, so no shift carries over from the case
        // before.
        TimeShift shift;
        for (const KeyPress& press : c.keys) {
            // Home and Escape return true here too, because a shift is there for them to undo.
            EXPECT_TRUE(shift.OnKey(press.key, press.bCtrl, 1000));
        }
        EXPECT_EQ(shift.Seconds(), c.shift);
        EXPECT_EQ(shift.IsShifted(), c.shift != 0);
        EXPECT_EQ(shift.Shown(1'750'000'000), 1'750'000'000 + c.shift);
    }
}

TEST(TimeShift, EscapeAtNowIsLeftToThePanel)
{
    TimeShift shift;
    // False leaves the key to the caller; with a shift in place the same key is taken and clears
    // it.
    EXPECT_FALSE(shift.OnKey(ShiftKey::Escape, false, 0));
    EXPECT_TRUE(shift.OnKey(ShiftKey::Home, false, 0));  // Home at now: nothing to do, and nothing else does it
    EXPECT_FALSE(shift.IsShifted());
}

TEST(TimeShift, WheelStepsByNotchAndAddsUpPartsOfOne)
{
    TimeShift shift;
    EXPECT_TRUE(shift.OnWheel(WHEEL_NOTCH, false, 0));
    EXPECT_EQ(shift.Seconds(), 900);
    // Three notches back from +900: 900 - 3 * 900 = -1800.
    EXPECT_TRUE(shift.OnWheel(-3 * WHEEL_NOTCH, false, 0));
    EXPECT_EQ(shift.Seconds(), -1800);
    // A fine wheel sends parts of a notch: a step once they make one, the rest kept.
    EXPECT_FALSE(shift.OnWheel(40, false, 0));
    EXPECT_FALSE(shift.OnWheel(40, false, 0));
    // 40 + 40 + 60 = 140 makes one notch of 120, so the shift goes from -1800 to -900 and 20 is
    // kept.
    EXPECT_TRUE(shift.OnWheel(60, false, 0));
    EXPECT_EQ(shift.Seconds(), -900);
    EXPECT_TRUE(shift.OnWheel(100, false, 0));  // 20 + 100
    EXPECT_EQ(shift.Seconds(), 0);
    EXPECT_TRUE(shift.OnWheel(-2 * WHEEL_NOTCH, true, 0));
    EXPECT_EQ(shift.Seconds(), -2 * 86400);
    // Going back to now drops a part notch too: the next turn starts afresh.
    EXPECT_FALSE(shift.OnWheel(-100, false, 0));
    EXPECT_TRUE(shift.ReturnToNow());
    EXPECT_FALSE(shift.ReturnToNow());
    EXPECT_FALSE(shift.OnWheel(100, false, 0));
    EXPECT_EQ(shift.Seconds(), 0);
}

TEST(TimeShift, StopsAtAYearEitherWay)
{
    TimeShift shift;
    // 400 presses of a day each go past the limit of 366 days; the surplus ones must leave the
    // shift exactly on it.
    for (int i = 0; i < 400; ++i) {
        shift.OnKey(ShiftKey::Up, true, 0);
    }
    EXPECT_EQ(shift.Seconds(), SHIFT_LIMIT);
    // False at the limit, since the step cannot move the shift any further.
    EXPECT_FALSE(shift.OnWheel(WHEEL_NOTCH, false, 0));
    EXPECT_TRUE(shift.OnWheel(-WHEEL_NOTCH, false, 0));
    EXPECT_EQ(shift.Seconds(), SHIFT_LIMIT - 900);
    // 1000 days back would end far below the lower limit; the shift stops there, and the result is
    // still true because it moved.
    EXPECT_TRUE(shift.OnWheel(-1000 * WHEEL_NOTCH, true, 0));
    EXPECT_EQ(shift.Seconds(), -SHIFT_LIMIT);
}

TEST(TimeShift, GoesBackToNowAfterThirtySecondsWithoutInput)
{
    TimeShift shift;
    EXPECT_FALSE(shift.ReturnIfIdle(100'000));  // at now there is nothing to return from
    shift.OnKey(ShiftKey::Up, false, 100'000);
    // 29,999 ms after the key, one short of the wait.
    EXPECT_FALSE(shift.ReturnIfIdle(129'999));
    shift.OnWheel(WHEEL_NOTCH, false, 129'999);  // input of any kind starts the wait again
    EXPECT_FALSE(shift.ReturnIfIdle(159'998));
    EXPECT_EQ(shift.Seconds(), 1800);
    // The wait now counts from the wheel turn: 129,999 + 30,000 = 159,999, and the exact end
    // already counts as idle.
    EXPECT_TRUE(shift.ReturnIfIdle(159'999));
    EXPECT_FALSE(shift.IsShifted());
}

// The end-to-end tests' shorter idle time: taken only as a whole number of milliseconds from 1000
// up to the usual 30000; anything else leaves the user's half minute.
TEST(TimeShift, IdleTimeFromTheTestsEnvironmentOnlyShortensIt)
{
    // A null value removes the variable on either platform, which gives the "not set" case.
    const auto set = [](const char* value) {
#ifdef _WIN32
        _putenv_s("TALLIMER_TEST_SHIFT_IDLE_MS", value ? value : "");  // empty removes it
#else
        value ? setenv("TALLIMER_TEST_SHIFT_IDLE_MS", value, 1) : unsetenv("TALLIMER_TEST_SHIFT_IDLE_MS");
#endif
    };
    struct Case {
        const char* value;
        unsigned long long ms;
    };
    // Both bounds are accepted themselves. Signs, leading blanks, trailing letters and numbers too
    // large to hold are refused outright, not read in part or clamped.
    for (const Case& c : {Case{nullptr, 30000}, Case{"5000", 5000}, Case{"1000", 1000}, Case{"30000", 30000},
                          Case{"999", 30000}, Case{"0", 30000}, Case{"30001", 30000}, Case{"-5000", 30000},
                          Case{"5000ms", 30000}, Case{" 5000", 30000}, Case{"99999999999999999999999", 30000}}) {
        SCOPED_TRACE(c.value ? c.value : "(not set)");
        set(c.value);
        EXPECT_EQ(ShiftIdleMs(), c.ms);
    }
    set("5000");
    // Built while the variable is set and used after it is removed: the 5000 ms still hold below,
    // so the idle time is fixed at construction. Removing it also keeps it from later tests.
    TimeShift shift;
    set(nullptr);
    shift.OnKey(ShiftKey::Up, false, 100'000);
    EXPECT_FALSE(shift.ReturnIfIdle(104'999));
    EXPECT_TRUE(shift.ReturnIfIdle(105'000));
}

TEST(ShiftPrefix, SaysTheShiftInThePanelsWords)
{
    struct Case {
        long long seconds;
        const char* text;
    };
    // The minus is the UTF-8 minus sign, not a hyphen. Its literal ends before the digits because
    // a hex escape would otherwise take them in as more hex digits.
    const Case cases[] = {
        {0, ""},
        {15 * 60, "+0:15 "},
        {3 * 3600 + 15 * 60, "+3:15 "},
        {-45 * 60, "\xE2\x88\x92"
                   "0:45 "},
        {86400, "+1 day "},
        {-86400, "\xE2\x88\x92"
                 "1 day "},
        {2 * 86400 + 45 * 60, "+2 days 0:45 "},
        {-(86400 + 23 * 3600 + 45 * 60), "\xE2\x88\x92"
                                         "1 day 23:45 "},
        {SHIFT_LIMIT, "+366 days "},
    };
    // The sign stands once for the whole shift, and the hours are left out when only whole days
    // remain.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(FormatShiftPrefix(c.seconds, WORDS), c.text);
    }
}

// The days in each language's plural forms: Russian has three, Japanese one.
TEST(ShiftPrefix, CountsTheDaysInTheLanguagesPluralForms)
{
    // The forms are separated by "|", and %1 takes the number.
    const ShiftWords russian{"%1 день|%1 дня|%1 дней", 0x0419};
    const ShiftWords japanese{"%1 日", 0x0411};
    struct Case {
        const ShiftWords& words;
        long long days;
        const char* text;
    };
    // The last digit alone does not decide in Russian: 21 takes the first form, but 11 takes the
    // third.
    const Case cases[] = {
        {russian, 1, "+1 день "},     {russian, 2, "+2 дня "},    {russian, 5, "+5 дней "},
        {russian, 11, "+11 дней "},   {russian, 21, "+21 день "}, {russian, 22, "+22 дня "},
        {russian, 366, "+366 дней "}, {japanese, 1, "+1 日 "},    {japanese, 2, "+2 日 "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatShiftPrefix(c.days * 86400, c.words), c.text) << c.days;
    }
}

}  // namespace
