// The locale format's weekday in a language the user chose over the region's. The region is the
// one Wine starts in, chosen on purpose: ctest runs this with LANG=en_US.UTF-8.
#include <gtest/gtest.h>

#include "LocaleRowFormat.h"
#include "WallClock.h"

namespace {

constexpr LANGID kEnglish = 0x0409;
constexpr LANGID kGerman = 0x0407;
constexpr LANGID kSwissGerman = 0x0807;
constexpr LANGID kJapanese = 0x0411;

TEST(LocaleDayLanguage, OnlyAChosenLanguageOtherThanTheRegionsTakesTheWeekday)
{
    struct Case {
        int stored;
        LANGID text;
        LANGID region;
        LANGID day;
    };
    const Case cases[] = {
        {0, kGerman, kEnglish, 0},                  // as Windows: the region writes its own weekday
        {kGerman, kGerman, kEnglish, kGerman},      // German chosen in an English region
        {kGerman, kGerman, kSwissGerman, 0},        // the region speaks it already
        {kEnglish, kEnglish, kJapanese, kEnglish},  // English chosen in a Japanese region
        {kEnglish, kEnglish, kEnglish, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LocaleDayLanguage(c.stored, c.text, c.region), c.day)
            << std::hex << c.stored << " " << c.text << " " << c.region;
    }
}

TEST(LocaleRowFormat, WritesTheWeekdayInTheGivenLanguageAndTheTimeInTheRegions)
{
    // Tuesday 3 March 2026, 20:07.
    const WallTime tuesday = MakeWallTime(std::chrono::local_days{std::chrono::year{2026} / 3 / 3}, 20, 7);
    const LocaleRowFormat region;
    const LocaleRowFormat japanese(kJapanese);
    EXPECT_EQ(region.Day(tuesday).str(), "Tue");
    EXPECT_EQ(japanese.Day(tuesday).str(), "\xE7\x81\xAB");  // 火
    EXPECT_EQ(japanese.Time(tuesday).str(), region.Time(tuesday).str());
}

}  // namespace
