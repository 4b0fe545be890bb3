#include <gtest/gtest.h>

#include <climits>

#include "SystemLook.h"

namespace {

// A system look that asks nothing of the title bar unless a case says so.
SystemLook Look(bool bHighContrast, bool bAppsDark, unsigned nBuild)
{
    SystemLook look;
    look.bHighContrast = bHighContrast;
    look.bAppsDark = bAppsDark;
    look.nWindowsBuild = nBuild;
    return look;
}

TEST(DarkTitleBar, AskedExactlyForDarkSchemesOnWindows11WithoutHighContrast)
{
    struct Case {
        int nScheme;
        bool bHighContrast;
        bool bAppsDark;
        unsigned nBuild;
        bool bWanted;
    };
    const Case cases[] = {
        // "grey on black" is dark whatever the apps' theme.
        {1, false, false, 22000, true},
        {1, false, true, 22621, true},
        // The other schemes are light, even in a dark desktop.
        {2, false, true, 22000, false},
        {3, false, true, 22000, false},
        {4, false, true, 26100, false},
        // Codes that keep the system's colours follow the apps' theme.
        {0, false, true, 22000, true},
        {0, false, false, 22000, false},
        {5, false, true, 22000, true},
        {-1, false, true, 22000, true},
        {INT_MAX, false, true, 22000, true},
        {INT_MIN, false, false, 22000, false},
        // Windows 10 and older, and an unknown build (Wine's), ignore or lack the attribute.
        {1, false, false, 21999, false},
        {0, false, true, 19045, false},
        {1, false, true, 7601, false},
        {1, false, true, 0, false},
        // High contrast draws its own title bar.
        {1, true, false, 22000, false},
        {0, true, true, 22621, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WantsDarkTitleBar(c.nScheme, Look(c.bHighContrast, c.bAppsDark, c.nBuild)), c.bWanted)
            << "scheme " << c.nScheme << ", high contrast " << c.bHighContrast << ", apps dark " << c.bAppsDark
            << ", build " << c.nBuild;
    }
}

TEST(DialogColours, HighContrastTakesTheSystemsWindowColoursForEveryScheme)
{
    SystemLook look = Look(true, false, 0);
    look.window = {0, 0, 0};
    look.windowText = {255, 255, 0};
    for (int nScheme : {1, 2, 3, 4, 0, 99, INT_MIN}) {
        const auto colours = DialogColoursFor(nScheme, look);
        ASSERT_TRUE(colours.has_value()) << nScheme;
        EXPECT_EQ(colours->background, 0x000000u) << nScheme;
        EXPECT_EQ(colours->text, 0x00FFFFu) << nScheme;
        EXPECT_EQ(colours->window, (RgbTriple{0, 0, 0})) << nScheme;
    }
}

TEST(DialogColours, WithoutHighContrastTheSchemesOwnWhateverTheAppsTheme)
{
    for (bool bAppsDark : {false, true}) {
        const SystemLook look = Look(false, bAppsDark, 22621);
        for (int nScheme : {1, 2, 3, 4}) {
            const auto colours = DialogColoursFor(nScheme, look);
            const auto scheme = SchemeColoursFor(nScheme);
            ASSERT_TRUE(colours.has_value() && scheme.has_value()) << nScheme;
            EXPECT_EQ(colours->background, scheme->background) << nScheme;
            EXPECT_EQ(colours->text, scheme->text) << nScheme;
            EXPECT_EQ(colours->window, scheme->window) << nScheme;
        }
        EXPECT_FALSE(DialogColoursFor(0, look).has_value());
        EXPECT_FALSE(DialogColoursFor(5, look).has_value());
    }
    // Creme stays creme: the values themselves, not only their agreement with the table.
    const auto creme = DialogColoursFor(3, Look(false, false, 0));
    ASSERT_TRUE(creme.has_value());
    EXPECT_EQ(creme->background, 0xEEFFFFu);
    EXPECT_EQ(creme->text, 0x000000u);
}

}  // namespace
