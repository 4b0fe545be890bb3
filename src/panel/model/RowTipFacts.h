#pragma once

#include <array>
#include <optional>
#include <string>

#include "CalendarNames.h"
#include "ChangeNotice.h"
#include "CityTable.h"
#include "ClockChange.h"
#include "DayBand.h"
#include "FromHere.h"
#include "Territory.h"
#include "WallClock.h"

// What a row's tooltip tells of the place at the shown instant.
struct RowTipFacts {
    std::string strFullName;          // empty when the row shows the name whole
    std::string strZone;              // the zone's display name; empty for a built-in row (nBuiltInRule)
    int nBuiltInRule = -1;            // a built-in row's rule (BuiltInRuleOf), else -1
    int nOffset = 0;                  // minutes east of UTC at the shown instant
    WallTime tWall;                   // the place's wall time
    bool bChangeKnown = false;        // false: the zone source cannot say, and the line is left out
    std::optional<ClockChange> next;  // with bChangeKnown: nullopt when none is ahead
    bool bChangeSoon = false;         // next comes within the week: said as when, not as a date

    // The machine's own clock at the same instant; nullopt when its runtime cannot read it.
    std::optional<int> nFromHere;  // minutes the place is ahead of it
    WallTime tLocal;
    std::optional<GapChange> gap;  // the gap moves within the week
    WallTime tLocalAtGap;          // the local clock just after it moves

    // With the working hours shown.
    std::optional<DayBand> band;
    WorkingHours hours;
    WeekendDays weekend = 0;
};

// The tip's own words, from the string table in the panel's language; English without it.
struct TipWords {
    std::string strNoChange = NO_CLOCK_CHANGE_TEXT;  // when no change is ahead
    FromHereWords fromHere = ENGLISH_FROM_HERE_WORDS;
    std::string bands = "night|weekend|working hours|outside working hours";  // DayBand's order
    std::string bandLine = "There: %1";
    std::string workingHours = "Working hours there: %1-%2, %3";  // start, end, the working days
    std::string dayRange = "%1 to %2";                            // the first and last working day
    // The working days' names, Sunday first: CLDR's in the panel's language.
    std::array<std::string, 7> weekdayNames = NameList<7>(WeekdayName, "en");
    std::string builtInRules = "Built-in rule: United States daylight time|Built-in rule: British Summer Time|"
                               "Built-in rule: Central European Summer Time|Built-in rule: no daylight time";
};

// One line a fact, "\r\n" between them, as a multi-line tooltip takes them:
// 'Los Angeles' (only when cut), 'Built-in rule: United States daylight time', 'UTC−08:00',
// 'Fri 25 Dec 2026', '9 hours behind here', 'Yesterday there: Thu 24 Dec' (another day there),
// 'There: night' and 'Working hours there: 9:00-17:00, Monday to Friday' (the hours shown),
// 'Clocks go forward 1 hour on Sun 8 Mar 2026 at 2:00' (within the week: 'Clocks go forward 1
// hour in 3 days, Sun 8 Mar at 2:00'), and 'From Sun 8 Mar: 8 hours behind here, now 9' when
// the gap moves within the week.
std::string FormatRowTip(const RowTipFacts& facts, const TipWords& words = {});

// The band as the tips and the screen reader say it: "night", "working hours".
std::string BandText(DayBand band, const TipWords& words);

// "Monday to Friday", "Sunday to Thursday", "Monday to Saturday": the days not of the weekend.
std::string WorkingDaysText(WeekendDays weekend, const TipWords& words);

// The built-in rule a built-in row follows: 0 the United States', 1 British Summer Time, 2
// Central European Summer Time, 3 none.
int BuiltInRuleOf(const CityRow& row);

// The built-in rule a built-in row follows, as its tooltip names it in English.
std::string BuiltInRuleText(const CityRow& row);

// The facts of a built-in row at the instant t.
RowTipFacts BuiltInRowFacts(const CityRow& row, time_t t);
