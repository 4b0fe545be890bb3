// The working hours as the Cities dialog shows and reads them: minutes of the day as text.
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>

#include "WorkingHoursStore.h"

namespace {

// The range includes both ends: 1440 is 24:00, the end of the day, not 0:00 of the next. Every
// minute has to read back with its hour unpadded and with two digits, so 545 comes from both 9:05
// and 09:05.
TEST(ClockMinutes, EveryMinuteOfTheDayReadsBackInBothForms)
{
    EXPECT_EQ(ClockMinutesText(0), "0:00");
    EXPECT_EQ(ClockMinutesText(9 * 60 + 5), "9:05");
    EXPECT_EQ(ClockMinutesText(17 * 60 + 30), "17:30");
    EXPECT_EQ(ClockMinutesText(24 * 60), "24:00");
    for (int minute = 0; minute <= 24 * 60; ++minute) {
        char padded[8] = {};
        std::snprintf(padded, sizeof(padded), "%02d:%02d", minute / 60, minute % 60);
        // ASSERT stops at the first minute that fails, so one broken rule does not print hundreds
        // of failures.
        ASSERT_EQ(ParseClockMinutes(ClockMinutesText(minute)), minute) << ClockMinutesText(minute);
        ASSERT_EQ(ParseClockMinutes(padded), minute) << padded;
    }
}

TEST(ClockMinutes, ReadsWholeHoursAndSpacesAndRefusesAnythingElse)
{
    struct Case {
        const char* text;
        std::optional<int> minutes;
    };
    // An hour alone means its first minute: 9 is 9 * 60 = 540. Minutes need exactly two digits,
    // and the total may not pass 1440, so 24 is read but 24:01 is not.
    const Case cases[] = {
        {"9", 540},
        {"09", 540},
        {" 9:30 ", 570},
        {"24", 1440},
        {"0", 0},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"24:01", std::nullopt},
        {"25", std::nullopt},
        {"9:60", std::nullopt},
        {"9:5", std::nullopt},
        {"9:005", std::nullopt},
        {"9.30", std::nullopt},
        {"9 30", std::nullopt},
        {"-1", std::nullopt},
        {"+9", std::nullopt},
        {"9:", std::nullopt},
        {":30", std::nullopt},
        {"9:30am", std::nullopt},
        {"100", std::nullopt},
        {"9:3x", std::nullopt},
        {"\xD9\xA9:00", std::nullopt},  // Arabic-Indic nine: the fields take ASCII digits
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseClockMinutes(c.text), c.minutes) << "'" << c.text << "'";
    }
}

TEST(ClockMinutes, APairIsWorkingHoursOnlyWithItsStartBeforeItsEnd)
{
    struct Case {
        const char* start;
        const char* end;
        std::optional<WorkingHours> hours;
    };
    // Equal times give nothing, nor do hours running past midnight, such as 17:00 to 9:00. One
    // unreadable side refuses the whole pair.
    const Case cases[] = {
        {"9:00", "17:00", WorkingHours{540, 1020}},
        {"0:00", "24:00", WorkingHours{0, 1440}},
        {"23:59", "24:00", WorkingHours{1439, 1440}},
        {"0:00", "0:01", WorkingHours{0, 1}},
        {"9:00", "9:00", std::nullopt},
        {"17:00", "9:00", std::nullopt},
        {"24:00", "24:00", std::nullopt},
        {"9:00", "", std::nullopt},
        {"x", "17:00", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseWorkingHours(c.start, c.end), c.hours) << c.start << " to " << c.end;
    }
}

}  // namespace
