/*
 * These tests compare the whole tip text, so wording, line order and the CR LF between lines all
 * count, and no line break may follow the last line. Facts come either from a city table row at a
 * fixed UTC instant or from a struct filled by hand.
 */
#include <gtest/gtest.h>

#include "RowTipFacts.h"
#include "UtcText.h"

namespace {

TEST(RowTip, BuiltInRowsSayTheirRuleOffsetDateAndNextChange)
{
    struct Case {
        int row;
        const char* at;
        const char* text;
    };
    // The date is the row's local one: 06:00 UTC less 8 hours is still 24 December, and 18:00 plus
    // 9 hours is already the 26th. The minus sign is U+2212 in UTF-8; its literal ends right after
    // \x92 because a hex escape would otherwise take in the digits "08".
    const Case cases[] = {
        {0, "2026-12-25 06:00",
         "Built-in rule: United States daylight time\r\nUTC\xE2\x88\x92" "08:00\r\nThu 24 Dec 2026\r\n"
         "Clocks go forward 1 hour on Sun 14 Mar 2027 at 2:00"},
        {2, "2025-07-01 12:00",
         "Built-in rule: British Summer Time\r\nUTC+01:00\r\nTue 1 Jul 2025\r\n"
         "Clocks go back 1 hour on Sun 26 Oct 2025 at 2:00"},
        {3, "2025-07-01 12:00",
         "Built-in rule: Central European Summer Time\r\nUTC+02:00\r\nTue 1 Jul 2025\r\n"
         "Clocks go back 1 hour on Sun 26 Oct 2025 at 3:00"},
        {4, "2026-12-25 18:00", "Built-in rule: no daylight time\r\nUTC+09:00\r\nSat 26 Dec 2026\r\nNo clock changes ahead"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at);
        EXPECT_EQ(FormatRowTip(BuiltInRowFacts(CITY_TABLE[static_cast<size_t>(c.row)], Utc(c.at))), c.text);
    }
}

// The words handed in say the line; the facts around it keep their place.
TEST(RowTip, TheNoChangeLineIsTheWordsHandedIn)
{
    const TipWords german{"Keine anstehende Zeitumstellung"};
    EXPECT_EQ(FormatRowTip(BuiltInRowFacts(CITY_TABLE[4], Utc("2026-12-25 18:00")), german),
              "Built-in rule: no daylight time\r\nUTC+09:00\r\nSat 26 Dec 2026\r\nKeine anstehende Zeitumstellung");
}

TEST(RowTip, ACutNameComesFirstAndAnUnknownChangeIsLeftOut)
{
    // The offset is in minutes: -240 gives 04:00 behind UTC. No next change is filled in, so the
    // text ends at the date.
    RowTipFacts facts;
    facts.strFullName = "Santa Cruz de la Sierra";
    facts.strZone = "(UTC-04:00) Georgetown, La Paz, Manaus, San Juan";
    facts.nOffset = -240;
    facts.tWall = Wall("2026-12-25 02:00");
    EXPECT_EQ(FormatRowTip(facts),
              "Santa Cruz de la Sierra\r\n(UTC-04:00) Georgetown, La Paz, Manaus, San Juan\r\nUTC\xE2\x88\x92"
              "04:00\r\nFri 25 Dec 2026");
}

}  // namespace
