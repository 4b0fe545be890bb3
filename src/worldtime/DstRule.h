#pragma once

#include "WallClock.h"

// Which way FindTransition goes from a base date to its Sunday.
enum TransitionSearch {
    SEARCH_BACKWARD,  // the last Sunday on or before the base date
    SEARCH_FORWARD,   // the first Sunday on or after the base date
};

// One change of a daylight-saving rule: the Sunday found from a base date, at a wall-clock hour.
struct TransitionSpec {
    int nMonth;  // 1..12, of the base date
    int nDay;    // 1..31, of the base date
    TransitionSearch nSearch;
    int nHour;  // 0..23 on that Sunday, on the clock the city table names for the change
};

// Daylight time from the start (inclusive) to the end (exclusive). A law that has changed keeps
// its history: this pair is in force from nFirstYear on, pBefore before that.
struct DstRule {
    TransitionSpec specStart;
    TransitionSpec specEnd;
    int nFirstYear;
    const DstRule* pBefore;  // nullptr: this pair holds for every year
};

// United States, 1987 to 2006. Earlier years get this pair too: the clock has no older law.
inline constexpr DstRule RULE_US_1987 = {
    .specStart = {4, 1, SEARCH_FORWARD, 2},   // first Sunday of April 02:00
    .specEnd = {10, 31, SEARCH_BACKWARD, 2},  // last Sunday of October 02:00
    .nFirstYear = 1987,
    .pBefore = nullptr,
};

// United States from 2007 (Energy Policy Act of 2005).
inline constexpr DstRule RULE_US = {
    .specStart = {3, 8, SEARCH_FORWARD, 2},  // second Sunday of March 02:00
    .specEnd = {11, 1, SEARCH_FORWARD, 2},   // first Sunday of November 02:00
    .nFirstYear = 2007,
    .pBefore = &RULE_US_1987,
};

inline constexpr DstRule RULE_LONDON = {
    .specStart = {3, 31, SEARCH_BACKWARD, 1},  // last Sunday of March 01:00
    .specEnd = {10, 31, SEARCH_BACKWARD, 1},   // last Sunday of October 01:00
    .nFirstYear = 0,
    .pBefore = nullptr,
};

inline constexpr DstRule RULE_BERLIN = {
    .specStart = {3, 31, SEARCH_BACKWARD, 2},  // last Sunday of March 02:00
    .specEnd = {10, 31, SEARCH_BACKWARD, 2},   // last Sunday of October 02:00
    .nFirstYear = 0,
    .pBefore = nullptr,
};

// A city without daylight time has no rule.
inline constexpr const DstRule* RULE_NONE = nullptr;

// The pair of rule's history that is in force in nYear.
const DstRule& GetRuleInForce(const DstRule& rule, int nYear);

// The wall time of the change in nYear, on the clock the city table names for it.
WallTime FindTransition(int nYear, const TransitionSpec& change);

struct RuleTransitions {
    WallTime timeStart;
    WallTime timeEnd;
};

// A rule's start and end in nYear, from the pair in force that year.
RuleTransitions FindRuleTransitions(const DstRule& rule, int nYear);

// The six changes of one year, found together for one update of the rows: the panel finds them
// again at each minute's update.
struct YearTransitions {
    int nYear;
    RuleTransitions berlin;
    RuleTransitions london;
    RuleTransitions us;

    // The kept pair of one of the three rules; any other rule is found on the spot.
    RuleTransitions For(const DstRule& rule) const;
};

YearTransitions FindYearTransitions(int nYear);
