/*
 * Checks how a stored language number and Windows' ordered list of preferred languages come down
 * to one of the six languages passed in. The first test runs ChooseLanguage over a table of stored
 * number, list and expected answer. The second checks StoredLanguage alone, which turns a stored
 * number that cannot be used into the value for following Windows.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiLanguage.h"

namespace {

// The program's six, as its resources write them.
const std::vector<int> kSix = {0x0409, 0x0407, 0x040C, 0x0C0A, 0x0411, 0x0419};

TEST(ChooseLanguage, StoredThenWindowsListThenEnglish)
{
    struct Case {
        const char* what;
        int stored;
        std::vector<int> preferred;
        int expected;
    };
    // Languages match by the low ten bits of the LANGID: 0x0C07 and 0x0407 both leave 0x07, so
    // Austrian German gets the German texts. A stored language that is available beats the list.
    const Case cases[] = {
        {"as Windows, German Windows", 0, {0x0407}, 0x0407},
        {"as Windows, Austrian German is the German there is", 0, {0x0C07}, 0x0407},
        {"as Windows, Swiss French", 0, {0x100C}, 0x040C},
        {"as Windows, Mexican Spanish", 0, {0x080A}, 0x0C0A},
        {"as Windows, Japanese", 0, {0x0411}, 0x0411},
        {"as Windows, Russian", 0, {0x0419}, 0x0419},
        {"as Windows, British English", 0, {0x0809}, 0x0409},
        {"as Windows, a language it lacks (Dutch)", 0, {0x0413}, 0x0409},
        {"as Windows, along the list as Windows falls back", 0, {0x0413, 0x0419, 0x0407}, 0x0419},
        {"as Windows, no list", 0, {}, 0x0409},
        {"as Windows, nonsense in the list", 0, {0, -1, 0x10000, 0x0411}, 0x0411},
        {"stored German over Japanese Windows", 0x0407, {0x0411}, 0x0407},
        {"stored English over German Windows", 0x0409, {0x0407}, 0x0409},
        {"stored Swiss German is German", 0x0807, {0x0411}, 0x0407},
        {"stored language it lacks reads as 0", 0x0413, {0x040C}, 0x040C},
        {"stored neutral LANG_NEUTRAL with a region reads as 0", 0x0400, {0x0419}, 0x0419},
        {"stored number beyond a LANGID reads as 0", 0x10407, {0x0411}, 0x0411},
        {"stored negative reads as 0", -1, {0x0C0A}, 0x0C0A},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChooseLanguage(c.stored, c.preferred, kSix), c.expected) << c.what;
    }
}

TEST(StoredLanguage, UnknownReadsAsWindows)
{
    EXPECT_EQ(StoredLanguage(0, kSix), kLanguageAsWindows);
    EXPECT_EQ(StoredLanguage(0x0411, kSix), 0x0411);
    EXPECT_EQ(StoredLanguage(0x0804, kSix), kLanguageAsWindows);  // Chinese: none of its texts
    // The list passed in decides: Russian is accepted from kSix but not from a list holding
    // English alone.
    EXPECT_EQ(StoredLanguage(0x0419, std::vector<int>{0x0409}), kLanguageAsWindows);
}

}  // namespace
