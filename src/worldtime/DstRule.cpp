/*
 * Finds when daylight time starts and ends in a given year. FindRuleTransitions picks the pair in
 * force, then turns each change into its Sunday and hour. YearTransitions keeps the results for
 * three rules, so For need not search again.
 */
#include "DstRule.h"

#include <chrono>

const DstRule& GetRuleInForce(const DstRule& rule, int nYear)
{
    const DstRule* pRule = &rule;
    // For RULE_US, 2006 steps back to RULE_US_1987; 1980 stops there too, as that pair has no
    // pBefore.
    while (pRule->pBefore && nYear < pRule->nFirstYear) {
        pRule = pRule->pBefore;
    }
    return *pRule;
}

WallTime FindTransition(int nYear, const TransitionSpec& change)
{
    using namespace std::chrono;
    local_days day{year{nYear} / month{static_cast<unsigned>(change.nMonth)} / static_cast<unsigned>(change.nDay)};
    // weekday subtraction counts forward and gives 0..6 days.
    const weekday base{day};
    if (change.nSearch == SEARCH_BACKWARD) {
        // 31 March 2025 is a Monday, so this goes back 1 day to the 30th.
        day -= base - Sunday;
    } else {
        day += Sunday - base;
    }
    return MakeWallTime(day, change.nHour);
}

RuleTransitions FindRuleTransitions(const DstRule& rule, int nYear)
{
    const DstRule& inForce = GetRuleInForce(rule, nYear);
    return RuleTransitions{FindTransition(nYear, inForce.specStart), FindTransition(nYear, inForce.specEnd)};
}

RuleTransitions YearTransitions::For(const DstRule& rule) const
{
    // Rules are matched by address, so an equal copy would be searched afresh below.
    if (&rule == &RULE_BERLIN) {
        return berlin;
    }
    if (&rule == &RULE_LONDON) {
        return london;
    }
    if (&rule == &RULE_US) {
        return us;
    }
    return FindRuleTransitions(rule, nYear);
}

YearTransitions FindYearTransitions(int nYear)
{
    return YearTransitions{
        nYear,
        FindRuleTransitions(RULE_BERLIN, nYear),
        FindRuleTransitions(RULE_LONDON, nYear),
        FindRuleTransitions(RULE_US, nYear),
    };
}
