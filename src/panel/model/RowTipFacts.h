#pragma once

#include <optional>
#include <string>

#include "ClockChange.h"
#include "CityTable.h"
#include "WallClock.h"

// What a row's tooltip tells of the place at the shown instant.
struct RowTipFacts {
    std::string strFullName;  // empty when the row shows the name whole
    std::string strZone;      // the zone's display name, or the built-in rule's (BuiltInRuleText)
    int nOffset = 0;          // minutes east of UTC at the shown instant
    WallTime tWall;           // the place's wall time
    bool bChangeKnown = false;        // false: the zone source cannot say, and the line is left out
    std::optional<ClockChange> next;  // with bChangeKnown: nullopt when none is ahead
};

// The tip's own words, from the string table in the panel's language.
struct TipWords {
    std::string strNoChange = NO_CLOCK_CHANGE_TEXT;  // when no change is ahead
};

// One line a fact, "\r\n" between them, as a multi-line tooltip takes them:
// 'Los Angeles' (only when cut), 'Built-in rule: United States daylight time', 'UTC−08:00',
// 'Fri 25 Dec 2026', 'Clocks go forward 1 hour on Sun 8 Mar 2026 at 2:00'.
std::string FormatRowTip(const RowTipFacts& facts, const TipWords& words = {});

// The built-in rule a built-in row follows, as its tooltip names it.
std::string BuiltInRuleText(const CityRow& row);

// The facts of a built-in row at the instant t.
RowTipFacts BuiltInRowFacts(const CityRow& row, time_t t);
