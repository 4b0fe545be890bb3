#include <gtest/gtest.h>

#include "TextFormat.h"

namespace {

TEST(FormatText, PutsEachWordWhereTheLanguageNeedsIt)
{
    struct Case {
        const char* pattern;
        std::initializer_list<std::string_view> words;
        const char* expected;
    };
    const Case cases[] = {
        {"Tallimer could not write its settings to %1.", {"C:\\x\\tallimer.ini"}, "Tallimer could not write its settings to C:\\x\\tallimer.ini."},
        // Another language's order: the second word first.
        {"%2 %1", {"Tokio", "Uhr"}, "Uhr Tokio"},
        {"%1%1", {"ab"}, "abab"},
        {"100%% %1", {"sure"}, "100% sure"},
        // A word is put in as it stands: its own percent signs and placeholders are not read again.
        {"[%1]", {"%2 50%"}, "[%2 50%]"},
        {"Noch %1 Tage", {"3"}, "Noch 3 Tage"},
        {"東京 %1", {"ロンドン"}, "東京 ロンドン"},
        {"%9", {"1", "2", "3", "4", "5", "6", "7", "8", "nine"}, "nine"},
        {"", {"unused"}, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatText(c.pattern, c.words), c.expected) << c.pattern;
    }
}

TEST(FormatText, LeavesWhatItCannotFillAsWritten)
{
    struct Case {
        const char* pattern;
        std::initializer_list<std::string_view> words;
        const char* expected;
    };
    const Case cases[] = {
        {"%1 and %2", {"one"}, "one and %2"},
        {"%0 %s %", {"x"}, "%0 %s %"},
        {"%1", {}, "%1"},
        // "%10" is the first word and a zero, as FormatMessage reads only one digit here.
        {"%10", {"x"}, "x0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatText(c.pattern, c.words), c.expected) << c.pattern;
    }
}

}  // namespace
