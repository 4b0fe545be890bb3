#include "RowTipFacts.h"

std::string FormatRowTip(const RowTipFacts& facts, const TipWords& words)
{
    std::string text;
    if (!facts.strFullName.empty()) {
        text = facts.strFullName + "\r\n";
    }
    if (!facts.strZone.empty()) {
        text += facts.strZone + "\r\n";
    }
    text += FormatUtcOffset(facts.nOffset) + "\r\n" + FormatLongDate(facts.tWall);
    if (facts.bChangeKnown) {
        text += "\r\n";
        text += facts.next ? FormatClockChange(*facts.next) : words.strNoChange;
    }
    return text;
}

std::string BuiltInRuleText(const CityRow& row)
{
    if (row.pRule == &RULE_US) {
        return "Built-in rule: United States daylight time";
    }
    if (row.pRule == &RULE_LONDON) {
        return "Built-in rule: British Summer Time";
    }
    if (row.pRule == &RULE_BERLIN) {
        return "Built-in rule: Central European Summer Time";
    }
    return "Built-in rule: no daylight time";
}

RowTipFacts BuiltInRowFacts(const CityRow& row, time_t t)
{
    RowTipFacts facts;
    facts.strZone = BuiltInRuleText(row);
    facts.nOffset = BuiltInOffset(row, t);
    facts.tWall = GetUtcWallTime(t) + std::chrono::minutes{facts.nOffset};
    facts.bChangeKnown = true;
    facts.next = NextBuiltInChange(row, t);
    return facts;
}
