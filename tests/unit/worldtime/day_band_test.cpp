/*
 * Drives the text and rules around a city's clock from tables of cases: which band of the day it
 * is in, which weekend its territory keeps, how far it is from here, and what is said before an
 * offset changes. Wall times, offsets and instants are passed in as fixed values, so the results
 * depend on neither the machine's clock nor its zone. Many rows sit on both sides of a limit,
 * which shows whether that limit is included. The sentences are built from a table of words, with
 * plural forms chosen by language at the end.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <string_view>

#include "ChangeNotice.h"
#include "DayBand.h"
#include "FromHere.h"
#include "Plural.h"
#include "Territory.h"
#include "WallClock.h"

namespace {

using namespace std::chrono;

// 2026-01-05 is a Monday; the days after it run to Sunday 2026-01-11.
WallTime Wall(int nDay, int nHour, int nMinute)
{
    return MakeWallTime(local_days{year{2026} / January / nDay}, nHour, nMinute);
}

// Bit n stands for weekday n counted from Sunday as 0, so bit 6 is Saturday and bit 5 Friday. The
// rows for 9 and 11 January, a Friday and a Sunday, depend on this numbering.
constexpr WeekendDays SAT_SUN = 1 << 6 | 1 << 0;
constexpr WeekendDays FRI_SAT = 1 << 5 | 1 << 6;

// Bands include their first minute and exclude their last: 9:00 is work and 17:00 is not. Night
// runs from 22:00 to 7:00 and is decided first, then the weekend, then the working hours, so 23:00
// on a Saturday is night. Hours are minutes of the day: {450, 960} is 7:30 to 16:00, and an empty
// {} behaves as 9:00 to 17:00.
TEST(DayBand, NightThenWeekendThenWorkingHours)
{
    struct Case {
        int nDay, nHour, nMinute;
        WeekendDays weekend;
        WorkingHours hours;
        std::string_view band;
    } cases[] = {
        {5, 6, 59, SAT_SUN, {}, "night"},
        {5, 7, 0, SAT_SUN, {}, "off"},
        {5, 8, 59, SAT_SUN, {}, "off"},
        {5, 9, 0, SAT_SUN, {}, "work"},
        {5, 16, 59, SAT_SUN, {}, "work"},
        {5, 17, 0, SAT_SUN, {}, "off"},
        {5, 21, 59, SAT_SUN, {}, "off"},
        {5, 22, 0, SAT_SUN, {}, "night"},
        {5, 0, 0, SAT_SUN, {}, "night"},
        // Night wins over the weekend; the weekend over the working hours.
        {10, 23, 0, SAT_SUN, {}, "night"},
        {10, 12, 0, SAT_SUN, {}, "weekend"},
        {11, 12, 0, SAT_SUN, {}, "weekend"},
        {9, 12, 0, SAT_SUN, {}, "work"},
        {9, 12, 0, FRI_SAT, {}, "weekend"},
        {11, 12, 0, FRI_SAT, {}, "work"},
        // Hours of the user's, even past night's start: work never outlasts 22:00.
        {5, 7, 30, SAT_SUN, {450, 960}, "work"},
        {5, 7, 29, SAT_SUN, {450, 960}, "off"},
        {5, 21, 59, SAT_SUN, {0, 1440}, "work"},
        {5, 22, 0, SAT_SUN, {0, 1440}, "night"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DayBandName(DayBandAt(Wall(c.nDay, c.nHour, c.nMinute), c.weekend, c.hours)), c.band)
            << "2026-01-" << c.nDay << " " << c.nHour << ":" << c.nMinute;
    }
}

// A stored pair is kept only if 0 <= start < end <= 1440; otherwise both values are dropped
// together, so a good start with a missing end still gives the default. The parameters are 64 bits
// wide so that 4294967295 stays a large number instead of wrapping to -1.
TEST(DayBand, StoredWorkingHoursOutsideTheDayReadAsTheDefault)
{
    struct Case {
        long long nStart, nEnd;
        WorkingHours want;
    } cases[] = {
        {540, 1020, {540, 1020}},
        {0, 1440, {0, 1440}},
        {0, 1, {0, 1}},
        {1439, 1440, {1439, 1440}},
        {480, 960, {480, 960}},
        {600, 600, DEFAULT_WORKING_HOURS},   // empty
        {1020, 540, DEFAULT_WORKING_HOURS},  // backwards
        {-1, 600, DEFAULT_WORKING_HOURS},    // missing start
        {540, -1, DEFAULT_WORKING_HOURS},    // missing end
        {540, 1441, DEFAULT_WORKING_HOURS},
        {4294967295LL, 1020, DEFAULT_WORKING_HOURS},  // a DWORD of all ones
        {1440, 1441, DEFAULT_WORKING_HOURS},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WorkingHoursFrom(c.nStart, c.nEnd), c.want) << c.nStart << "-" << c.nEnd;
    }
    // Pins the default to 540 and 1020 by number, since the table above compares bad input with
    // the constant itself and would not notice if it moved.
    EXPECT_EQ(DEFAULT_WORKING_HOURS, (WorkingHours{9 * 60, 17 * 60}));
}

// Weekends need not be two days long: India's mask holds Sunday alone, Iran's Friday alone, and
// Afghanistan's Thursday and Friday. An unknown or empty code falls back to Saturday and Sunday,
// as does the world code 001, which the zone lookups return when they find no territory.
TEST(Territory, WeekendsAsCldrGivesThem)
{
    struct Case {
        std::string_view territory;
        WeekendDays want;
    } cases[] = {
        {"SA", FRI_SAT}, {"EG", FRI_SAT},         {"GB", SAT_SUN},  {"US", SAT_SUN}, {"IN", 1 << 0},
        {"IR", 1 << 5},  {"AF", 1 << 4 | 1 << 5}, {"001", SAT_SUN}, {"ZZ", SAT_SUN}, {"", SAT_SUN},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WeekendOf(c.territory), c.want) << c.territory;
    }
}

TEST(Territory, OfZonesInBothDatabases)
{
    struct Case {
        std::string_view zone;
        std::string_view want;
    } tzdb[] = {
        {"Asia/Riyadh", "SA"},
        {"Africa/Cairo", "EG"},
        {"Europe/London", "GB"},
        {"Asia/Kolkata", "IN"},
        {"Asia/Calcutta", "IN"},  // a link, by its target
        {"US/Eastern", "US"},
        {"UTC", "001"},
        {"Etc/GMT+5", "001"},
        {"Nowhere/Land", "001"},
        {"", "001"},
    };
    for (const Case& c : tzdb) {
        EXPECT_EQ(TzdbZoneTerritory(c.zone), c.want) << c.zone;
    }
    // The two lookups do not share names: Asia/Riyadh, known to the tzdb lookup above, gives 001
    // here.
    const Case windows[] = {
        {"Arab Standard Time", "SA"},
        {"Egypt Standard Time", "EG"},
        {"GMT Standard Time", "GB"},
        {"India Standard Time", "IN"},
        {"Pacific Standard Time", "US"},
        {"Tokyo Standard Time", "JP"},
        {"UTC", "001"},
        {"Dateline Standard Time", "001"},
        {"Asia/Riyadh", "001"},
    };
    for (const Case& c : windows) {
        EXPECT_EQ(WindowsZoneTerritory(c.zone), c.want) << c.zone;
    }
    // Ordered by the index of the built-in cities, so reordering those cities means changing this
    // list and the loop bound of 5 with it.
    const std::string_view builtIn[] = {"US", "US", "GB", "DE", "JP"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(BuiltInTerritory(i), builtIn[i]);
    }
}

// The gap is city minus here, in seconds, divided by 60 with the remainder dropped: -2670 / 60
// gives -44, not -45. The sign picks ahead or behind, the size is then split into hours and
// minutes, and a part that is zero is left out. The gap may exceed a day, as 14 * 3600 + 12 * 3600
// gives 1560 minutes.
TEST(FromHere, MinutesAndTheirPhrase)
{
    struct Case {
        long long nCity, nLocal;  // seconds east
        int nMinutes;
        std::string_view text;
    } cases[] = {
        {9 * 3600, 3600, 480, "8 hours ahead of here"},
        {-3 * 3600 - 1800, 0, -210, "3 hours 30 minutes behind here"},
        {3600, 3600, 0, "Same time as here"},
        {3600, 0, 60, "1 hour ahead of here"},
        {0, 2700, -45, "45 minutes behind here"},
        {0, 60, -1, "1 minute behind here"},
        {5 * 3600 + 2700, 0, 345, "5 hours 45 minutes ahead of here"},
        {3600 + 60, 0, 61, "1 hour 1 minute ahead of here"},
        {14 * 3600, -12 * 3600, 1560, "26 hours ahead of here"},
        // Monrovia's -0:44:30: the half minute goes, toward zero.
        {-2670, 0, -44, "44 minutes behind here"},
    };
    for (const Case& c : cases) {
        const int nMinutes = MinutesFromHere(c.nCity, c.nLocal);
        EXPECT_EQ(nMinutes, c.nMinutes) << c.text;
        EXPECT_EQ(FormatFromHere(nMinutes, ENGLISH_FROM_HERE_WORDS), c.text);
    }
}

// Calendar dates are compared, not elapsed time: 23:59 against 0:00 is one minute apart and still
// yesterday, while 0:00 against 23:59 of the same date gives no text. Two days apart drops the
// word and keeps the date, and 31 December to 1 January counts as one day.
TEST(FromHere, TheDateThereWhenItIsAnotherDay)
{
    struct Case {
        WallTime city, local;
        std::string_view text;
    } cases[] = {
        {Wall(7, 1, 0), Wall(6, 17, 0), "Tomorrow there: Wed 7 Jan"},
        {Wall(6, 23, 59), Wall(7, 0, 0), "Yesterday there: Tue 6 Jan"},
        {Wall(6, 0, 0), Wall(6, 23, 59), ""},
        {Wall(8, 1, 0), Wall(6, 23, 0), "There: Thu 8 Jan"},
        {MakeWallTime(local_days{year{2027} / January / 1}, 0, 30),
         MakeWallTime(local_days{year{2026} / December / 31}, 22, 0), "Tomorrow there: Fri 1 Jan"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatDateThere(c.city, c.local, ENGLISH_FROM_HERE_WORDS), c.text);
    }
}

TEST(FromHere, PhrasesTakeTheWordsTheyAreGiven)
{
    // A copy, so the shared English words stay unchanged. The bars separate alternatives: ahead,
    // behind and same for fromHere; tomorrow, yesterday and any other day for dateThere. In date,
    // %1 is the weekday, %2 the day and %3 the month.
    FromHereWords words = ENGLISH_FROM_HERE_WORDS;
    words.fromHere = "+%1|-%1|=";
    words.hours = "%1h";
    words.minutes = "%1m";
    words.hoursMinutes = "%1%2";
    words.dateThere = "%1 (+1)|%1 (-1)|%1";
    words.date = "%3/%2/%1";
    words.months[0] = "I";
    // 150 minutes split into 2 and 30, which become 2h and 30m, are joined by hoursMinutes and
    // then placed in the first alternative of fromHere.
    EXPECT_EQ(FormatFromHere(150, words), "+2h30m");
    EXPECT_EQ(FormatDateThere(Wall(7, 1, 0), Wall(6, 17, 0), words), "I/7/Wed (+1)");
}

// Europe's spring change of 2026: 29 March at 01:00 UTC, +60 to +120.
constexpr time_t SPRING = 1774746000;
// Offsets are minutes east of UTC, before and after; the instant is in UTC seconds.
constexpr ClockChange BERLIN_SPRING{60, 120, SPRING};
constexpr time_t WEEK = 168 * 3600;

// The marker is on from exactly 168 hours before the change up to its last second before, and off
// at the instant itself, when the clock has already moved.
TEST(ChangeNotice, TheMarkerAtBothEdgesOfTheWeek)
{
    struct Case {
        time_t now;
        bool bOn;
    } cases[] = {
        {SPRING - WEEK - 1, false}, {SPRING - WEEK, true},      {SPRING - 1, true}, {SPRING, false},
        {SPRING + 1, false},        {SPRING - 3 * 86400, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsChangeMarkerOn(c.now, BERLIN_SPRING), c.bOn) << SPRING - c.now << " s before";
    }
    EXPECT_FALSE(IsChangeMarkerOn(SPRING - 60, std::nullopt));
}

TEST(ChangeNotice, TheGapChangesWhenEitherSideChanges)
{
    // New York changed on 8 March; London on 29 March; Tokyo never.
    const ClockChange londonSpring{0, 60, SPRING};
    // Lies 18 days before now, so it must be ignored: the current offset of -240 passed with it
    // already includes the change.
    const ClockChange newYorkSpring{-300, -240, SPRING - 21 * 86400};
    const time_t now = SPRING - 3 * 86400;
    struct Case {
        const char* what;
        int nCity;
        std::optional<ClockChange> city;
        int nLocal;
        std::optional<ClockChange> local;
        std::optional<GapChange> want;
    } cases[] = {
        {"the city changes, here not", 540, std::nullopt, 60, BERLIN_SPRING, GapChange{SPRING, 480, 420}},
        {"here changes, the city not", 60, BERLIN_SPRING, 540, std::nullopt, GapChange{SPRING, -480, -420}},
        {"both alike at once", 0, londonSpring, 60, BERLIN_SPRING, std::nullopt},
        {"the city's change was weeks ago", -240, newYorkSpring, 60, BERLIN_SPRING, GapChange{SPRING, -300, -360}},
        {"neither within the week", 540, std::nullopt, -240, std::nullopt, std::nullopt},
        {"a change 168 h ahead counts", 540, std::nullopt, 60, ClockChange{60, 120, now + WEEK},
         GapChange{now + WEEK, 480, 420}},
        {"one second later does not", 540, std::nullopt, 60, ClockChange{60, 120, now + WEEK + 1}, std::nullopt},
        {"the first of two changes", 0, ClockChange{0, 60, now + 3600}, 60, ClockChange{60, 120, now + 7200},
         GapChange{now + 3600, -60, 0}},
    };
    // The gap is city minus here, and the result holds the instant, the gap now and the gap after.
    // For Tokyo, 540 - 60 = 480 becomes 540 - 120 = 420. When both sides move by the same amount
    // at once, -60 stays -60 and there is nothing to report. With two changes an hour apart, the
    // earlier one is returned, even though the later one restores the old gap.
    for (const Case& c : cases) {
        EXPECT_EQ(FindGapChange(now, c.nCity, c.city, c.nLocal, c.local), c.want) << c.what;
    }
}

TEST(ChangeNotice, TheMarkersNameAndTheChangeSoon)
{
    // Berlin's spring change at 2:00 on Sunday 29 March, read from its clock days before.
    const WallTime friday = MakeWallTime(local_days{year{2026} / March / 27}, 23, 59);
    // One minute after friday's 23:59, yet the count falls from 2 to 1, because days are counted
    // by date and not in blocks of 24 hours.
    const WallTime saturday = MakeWallTime(local_days{year{2026} / March / 28}, 0, 0);
    const WallTime sunday = MakeWallTime(local_days{year{2026} / March / 29}, 1, 59);
    const WallTime thursday = MakeWallTime(local_days{year{2026} / March / 26}, 12, 0);
    struct Case {
        WallTime now;
        int nDays;
        std::string_view name;
        std::string_view soon;
    } cases[] = {
        {thursday, 3, "clocks change in 3 days", "Clocks go forward 1 hour in 3 days, Sun 29 Mar at 2:00"},
        {friday, 2, "clocks change in 2 days", "Clocks go forward 1 hour in 2 days, Sun 29 Mar at 2:00"},
        {saturday, 1, "clocks change tomorrow", "Clocks go forward 1 hour tomorrow, Sun 29 Mar at 2:00"},
        {sunday, 0, "clocks change today", "Clocks go forward 1 hour today, Sun 29 Mar at 2:00"},
    };
    for (const Case& c : cases) {
        const int nDays = DaysUntilChange(BERLIN_SPRING, c.now);
        EXPECT_EQ(nDays, c.nDays) << c.name;
        EXPECT_EQ(FormatChangeMarkerName(nDays, ENGLISH_FROM_HERE_WORDS), c.name);
        EXPECT_EQ(FormatChangeSoon(BERLIN_SPRING, c.now, ENGLISH_FROM_HERE_WORDS), c.soon);
    }
    // Lord Howe goes back half an hour at 2:00 on its summer clock (+11), 15:00 UTC the day before.
    const ClockChange lordHowe{660, 630, 1775314800};  // 2026-04-04 15:00 UTC
    // 15:00 UTC plus 660 minutes is 2:00 on 5 April, four dates after the 1st. Counting to the UTC
    // date would give three.
    EXPECT_EQ(
        FormatChangeSoon(lordHowe, MakeWallTime(local_days{year{2026} / April / 1}, 9, 0), ENGLISH_FROM_HERE_WORDS),
        "Clocks go back 30 minutes in 4 days, Sun 5 Apr at 2:00");
    // Equal offsets move no clock, so the text is empty.
    EXPECT_EQ(FormatChangeSoon(ClockChange{60, 60, SPRING}, thursday, ENGLISH_FROM_HERE_WORDS), "");
}

// The new gap comes first and in full, the present one shortened after it. Whole hours on the same
// side need only the number; with minutes the units return. The direction is added when the new
// gap is zero or on the other side, since "now 30 minutes" alone would then be misread.
TEST(ChangeNotice, TheGapChangeSentence)
{
    const WallTime sunday = MakeWallTime(local_days{year{2026} / March / 29}, 3, 0);
    struct Case {
        GapChange gap;
        std::string_view text;
    } cases[] = {
        {{SPRING, 480, 420}, "From Sun 29 Mar: 7 hours ahead of here, now 8"},
        {{SPRING, -480, -420}, "From Sun 29 Mar: 7 hours behind here, now 8"},
        {{SPRING, 330, 270}, "From Sun 29 Mar: 4 hours 30 minutes ahead of here, now 5 hours 30 minutes"},
        {{SPRING, 60, 0}, "From Sun 29 Mar: Same time as here, now 1 hour ahead"},
        {{SPRING, 0, -60}, "From Sun 29 Mar: 1 hour behind here, now the same time"},
        {{SPRING, 30, -30}, "From Sun 29 Mar: 30 minutes behind here, now 30 minutes ahead"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatGapChange(c.gap, sunday, ENGLISH_FROM_HERE_WORDS), c.text);
    }
}

}  // namespace

namespace {

// CLDR's integer rules: Russian one/few/many by the last digits, French 0 and 1 as one, Japanese
// one form, German and English one for 1 alone.
TEST(Plural, EachLanguagesCategoriesOfWholeNumbers)
{
    using P = PluralCategory;
    // Russian looks at the last two digits before the last one: 21 and 101 take the first form,
    // but 11 and 111 take many, and 12 to 14 do not follow 2 to 4. The primary language is the low
    // ten bits of the identifier, so 0x0807 and 0x0407 both reduce to 0x07.
    struct Case {
        int nLanguage;
        long long n;
        P want;
    } cases[] = {
        {0x0419, 1, P::kOne},   {0x0419, 21, P::kOne},  {0x0419, 101, P::kOne}, {0x0419, 11, P::kMany},
        {0x0419, 2, P::kFew},   {0x0419, 4, P::kFew},   {0x0419, 22, P::kFew},  {0x0419, 12, P::kMany},
        {0x0419, 14, P::kMany}, {0x0419, 5, P::kMany},  {0x0419, 0, P::kMany},  {0x0419, 111, P::kMany},
        {0x040C, 0, P::kOne},   {0x040C, 1, P::kOne},   {0x040C, 2, P::kOther}, {0x0411, 1, P::kOther},
        {0x0409, 1, P::kOne},   {0x0409, 0, P::kOther}, {0x0407, 1, P::kOne},   {0x0C0A, 2, P::kOther},
        {0x0807, 1, P::kOne},  // Swiss German: the primary language decides
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PluralCategoryOf(c.nLanguage, c.n), c.want) << std::hex << c.nLanguage << std::dec << " " << c.n;
    }
    // Forms stand in the order one, few, many. 366 ends in 6 and so takes the third.
    const std::string_view hours = "%1 час|%1 часа|%1 часов";
    EXPECT_EQ(CountedText(hours, 0x0419, 1), "1 час");
    EXPECT_EQ(CountedText(hours, 0x0419, 2), "2 часа");
    EXPECT_EQ(CountedText(hours, 0x0419, 5), "5 часов");
    EXPECT_EQ(CountedText(hours, 0x0419, 366), "366 часов");
    EXPECT_EQ(CountedText("%1 時間", 0x0411, 3), "3 時間");
    // A list shorter than the language's forms takes its last: the plural, never nothing.
    EXPECT_EQ(CountedText("%1 hour|%1 hours", 0x0419, 5), "5 hours");
    // Parts count from 0, and an index past the end gives the last part. Russian 5 asks for a
    // third form, so a list of two yields its second.
    EXPECT_EQ(ListPart("a|b|c", 1), "b");
    EXPECT_EQ(ListPart("a|b|c", 7), "c");
}

}  // namespace
