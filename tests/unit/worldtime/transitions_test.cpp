#include <gtest/gtest.h>

#include "DstRule.h"
#include "UtcText.h"

namespace {

// Wall-clock readings of the six changes of a year.
struct YearCase {
    int nYear;
    const char* berlinStart;
    const char* berlinEnd;
    const char* londonStart;
    const char* londonEnd;
    const char* usStart;
    const char* usEnd;
};

const YearCase YEAR_CASES[] = {
    // Base dates: 31 March a Thursday (4 days back), 1 April a Friday (2 forward), 31 October a Monday.
    {2005, "2005-03-27 02:00", "2005-10-30 02:00", "2005-03-27 01:00", "2005-10-30 01:00", "2005-04-03 02:00",
     "2005-10-30 02:00"},
    // 31 October is a Sunday: the ends stay on it.
    {2004, "2004-03-28 02:00", "2004-10-31 02:00", "2004-03-28 01:00", "2004-10-31 01:00", "2004-04-04 02:00",
     "2004-10-31 02:00"},
    // 31 March is a Sunday: the European starts stay on it.
    {2002, "2002-03-31 02:00", "2002-10-27 02:00", "2002-03-31 01:00", "2002-10-27 01:00", "2002-04-07 02:00",
     "2002-10-27 02:00"},
    // 1 April is a Sunday: the searching forward stays on it.
    {2001, "2001-03-25 02:00", "2001-10-28 02:00", "2001-03-25 01:00", "2001-10-28 01:00", "2001-04-01 02:00",
     "2001-10-28 02:00"},
    // The last year of the old United States rule, and the first of the new one.
    {2006, "2006-03-26 02:00", "2006-10-29 02:00", "2006-03-26 01:00", "2006-10-29 01:00", "2006-04-02 02:00",
     "2006-10-29 02:00"},
    {2007, "2007-03-25 02:00", "2007-10-28 02:00", "2007-03-25 01:00", "2007-10-28 01:00", "2007-03-11 02:00",
     "2007-11-04 02:00"},
    // 8 March and 1 November are Sundays.
    {2009, "2009-03-29 02:00", "2009-10-25 02:00", "2009-03-29 01:00", "2009-10-25 01:00", "2009-03-08 02:00",
     "2009-11-01 02:00"},
    // Past the end of a 32-bit time_t.
    {2040, "2040-03-25 02:00", "2040-10-28 02:00", "2040-03-25 01:00", "2040-10-28 01:00", "2040-03-11 02:00",
     "2040-11-04 02:00"},
};

TEST(FindYearTransitions, GivesTheSixChangesOfEachYear)
{
    for (const YearCase& c : YEAR_CASES) {
        SCOPED_TRACE(c.nYear);
        const YearTransitions found = FindYearTransitions(c.nYear);
        EXPECT_EQ(found.nYear, c.nYear);
        EXPECT_EQ(WallText(found.berlin.timeStart), c.berlinStart);
        EXPECT_EQ(WallText(found.berlin.timeEnd), c.berlinEnd);
        EXPECT_EQ(WallText(found.london.timeStart), c.londonStart);
        EXPECT_EQ(WallText(found.london.timeEnd), c.londonEnd);
        EXPECT_EQ(WallText(found.us.timeStart), c.usStart);
        EXPECT_EQ(WallText(found.us.timeEnd), c.usEnd);
    }
}

TEST(FindTransition, SearchesFromTheBaseDateInTheGivenDirection)
{
    // 15 June 2005 is a Wednesday.
    EXPECT_EQ(WallText(FindTransition(2005, {6, 15, SEARCH_BACKWARD, 0})), "2005-06-12 00:00");
    EXPECT_EQ(WallText(FindTransition(2005, {6, 15, SEARCH_FORWARD, 23})), "2005-06-19 23:00");
    // Across the turn of the year.
    EXPECT_EQ(WallText(FindTransition(2005, {1, 1, SEARCH_BACKWARD, 3})), "2004-12-26 03:00");
}

TEST(YearTransitions, FindsARuleItDoesNotKeepOnTheSpot)
{
    constexpr DstRule RULE_OTHER = {{4, 15, SEARCH_BACKWARD, 3}, {9, 15, SEARCH_FORWARD, 1}, 0, nullptr};
    const RuleTransitions found = FindYearTransitions(2005).For(RULE_OTHER);
    EXPECT_EQ(WallText(found.timeStart), "2005-04-10 03:00");
    EXPECT_EQ(WallText(found.timeEnd), "2005-09-18 01:00");
}

}  // namespace
