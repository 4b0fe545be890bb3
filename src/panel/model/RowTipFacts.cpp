/*
 * Gathers and words the facts of a row's tooltip. BuiltInRowFacts fills the part that follows from
 * a built-in rule, and FormatRowTip turns a filled RowTipFacts into lines, leaving out those whose
 * fact is absent. Words that depend on a number or a band are picked by position from lists parted
 * by "|", so the order of those lists must match the numbers used here.
 */
#include "RowTipFacts.h"

#include <cstdio>

#include "Plural.h"
#include "TextFormat.h"

namespace {

// "9:00", "17:30", "24:00": minutes after midnight, 0..1440.
std::string HourText(int nMinutes)
{
    char text[16];
    std::snprintf(text, sizeof text, "%d:%02d", nMinutes / 60, nMinutes % 60);
    return text;
}

std::string DayName(int nWeekday, const TipWords& words)
{
    return words.weekdayNames[static_cast<size_t>(nWeekday) % 7];
}

}  // namespace

std::string BandText(DayBand band, const TipWords& words)
{
    // The enumerator's value is the position in the list, so reordering DayBand or the words alone
    // would name the wrong band.
    return std::string(ListPart(words.bands, static_cast<size_t>(band)));
}

std::string WorkingDaysText(WeekendDays weekend, const TipWords& words)
{
    constexpr int kDays = 7;
    // The first working day after the weekend, then each working day up to the next weekend.
    int nFirst = 1;  // Monday, where no day is weekend
    // Day 0 is Sunday, and adding kDays - 1 steps back a day without going negative. With Saturday
    // and Sunday off, day 1 is the first working day after a day off; with Friday and Saturday off
    // it is day 0.
    for (int d = 0; d < kDays; ++d) {
        if (!IsWeekendDay(weekend, d) && IsWeekendDay(weekend, (d + kDays - 1) % kDays)) {
            nFirst = d;
            break;
        }
    }
    int nWorking = 0;
    for (int d = 0; d < kDays; ++d) {
        nWorking += IsWeekendDay(weekend, d) ? 0 : 1;
    }
    if (nWorking == 0) {
        return std::string();
    }
    int nRun = 0;
    // The bound ends the loop when no day is weekend; the run is then 7 and reads Monday to
    // Sunday.
    while (nRun < kDays && !IsWeekendDay(weekend, (nFirst + nRun) % kDays)) {
        ++nRun;
    }
    // Equal counts mean that one unbroken run holds all the working days: from Monday with 5 of 5,
    // the last is (1 + 5 - 1) % 7 = 5, Friday.
    if (nRun == nWorking) {
        return nRun == 1
                   ? DayName(nFirst, words)
                   : FormatText(words.dayRange, {DayName(nFirst, words), DayName((nFirst + nRun - 1) % kDays, words)});
    }
    // Working days in two runs, which no territory keeps: each named.
    std::string text;
    // With Wednesday and Sunday off this gives Monday, Tuesday, Thursday, Friday, Saturday.
    for (int d = 0; d < kDays; ++d) {
        if (!IsWeekendDay(weekend, (nFirst + d) % kDays)) {
            text += (text.empty() ? "" : ", ") + DayName((nFirst + d) % kDays, words);
        }
    }
    return text;
}

std::string FormatRowTip(const RowTipFacts& facts, const TipWords& words)
{
    std::string text;
    // Puts the break before its part, where the lines above the offset put it after theirs, so the
    // tip never ends in a break and an empty part leaves no blank line.
    auto line = [&text](const std::string& part) {
        if (!part.empty()) {
            text += "\r\n" + part;
        }
    };
    if (!facts.strFullName.empty()) {
        text = facts.strFullName + "\r\n";
    }
    // Rule 0 is a real rule, hence the test against 0 and not for truth; a built-in rule goes
    // before a zone name.
    if (facts.nBuiltInRule >= 0) {
        text += std::string(ListPart(words.builtInRules, static_cast<size_t>(facts.nBuiltInRule))) + "\r\n";
    } else if (!facts.strZone.empty()) {
        text += facts.strZone + "\r\n";
    }
    // The offset and date are written for every row, so the lines added below have text to follow.
    text += FormatUtcOffset(facts.nOffset) + "\r\n" + FormatLongDateIn(facts.tWall, words.fromHere);
    if (facts.nFromHere) {
        line(FormatFromHere(*facts.nFromHere, words.fromHere));
        line(FormatDateThere(facts.tWall, facts.tLocal, words.fromHere));
    }
    if (facts.band) {
        line(FormatText(words.bandLine, {BandText(*facts.band, words)}));
        line(FormatText(words.workingHours, {HourText(facts.hours.nStart), HourText(facts.hours.nEnd),
                                             WorkingDaysText(facts.weekend, words)}));
    }
    if (facts.bChangeKnown) {
        if (!facts.next) {
            line(words.strNoChange);
        } else if (facts.bChangeSoon) {
            line(FormatChangeSoon(*facts.next, facts.tWall, words.fromHere));
        } else {
            line(FormatClockChangeIn(*facts.next, words.fromHere));
        }
    }
    if (facts.gap) {
        line(FormatGapChange(*facts.gap, facts.tLocalAtGap, words.fromHere));
    }
    return text;
}

// Compares addresses, not contents: a copy of a rule would count as no daylight time. The results
// are positions in TipWords::builtInRules.
int BuiltInRuleOf(const CityRow& row)
{
    if (row.pRule == &RULE_US) {
        return 0;
    }
    if (row.pRule == &RULE_LONDON) {
        return 1;
    }
    if (row.pRule == &RULE_BERLIN) {
        return 2;
    }
    return 3;
}

std::string BuiltInRuleText(const CityRow& row)
{
    // A default TipWords keeps this in English whatever the panel's language.
    return std::string(ListPart(TipWords{}.builtInRules, static_cast<size_t>(BuiltInRuleOf(row))));
}

RowTipFacts BuiltInRowFacts(const CityRow& row, time_t t)
{
    RowTipFacts facts;
    facts.nBuiltInRule = BuiltInRuleOf(row);
    facts.nOffset = BuiltInOffset(row, t);
    // With an offset of -480, 20:00 UTC becomes 12:00 on the same day.
    facts.tWall = GetUtcWallTime(t) + std::chrono::minutes{facts.nOffset};
    facts.bChangeKnown = true;
    facts.next = NextBuiltInChange(row, t);
    return facts;
}
