// The panel's background in each colour scheme, and its city names readable on it, read from the
// screen.
#include <algorithm>
#include <climits>
#include <string>

#include "e2e_fixture.h"
#include "expected_cities.h"

namespace e2e {
namespace {

// The two optionals are independent: an empty store has no radio value yet expects cream, while a
// stored 9 expects the system's colour.
struct ColourCase {
    const char* name;
    std::optional<std::int32_t> radio;  // nothing: no value stored
    std::optional<Rgb> background;      // nothing: the system's standard dialog colour
};

// How gtest shows the case when it fails.
void PrintTo(const ColourCase& c, std::ostream* out) { *out << c.name; }

class ColourTest : public StoreTestWithParam<ColourCase> {};

TEST_P(ColourTest, PanelBackgroundFollowsTheScheme)
{
    const ColourCase& c = GetParam();
    const Rgb standard = SystemColour(COLOR_BTNFACE);
    // Were the two equal, the cases could not tell the default scheme from a panel left in the
    // system's colour.
    ASSERT_NE(standard, kCream) << "the standard colour must differ from the default scheme's";
    const Rgb expected = c.background.value_or(standard);
    if (c.radio) {
        PrepareStore({{"radio", Dword(*c.radio)}});
    }
    const std::optional<DWORD> status = RunPanel([&](HWND panel) {
        // The colours are read from the screen, so a window covering the panel would be measured
        // in its place.
        BringToTop(panel);
        EXPECT_TRUE(ShowsColour(PanelBackgroundPoints(panel), expected));
    });
    EXPECT_EQ(status, std::optional<DWORD>(0));
}

TEST_P(ColourTest, CityNamesStandOutFromTheBackgroundByAtLeastFourAndAHalfToOne)
{
    const ColourCase& c = GetParam();
    const Rgb background = c.background.value_or(SystemColour(COLOR_BTNFACE));
    if (c.radio) {
        PrepareStore({{"radio", Dword(*c.radio)}});
    }
    const std::optional<DWORD> status = RunPanel([&](HWND panel) {
        BringToTop(panel);
        // The contrast below means something only if the panel really shows this background. A
        // failed ASSERT leaves just the lambda, so the exit status is still checked.
        ASSERT_TRUE(ShowsColour(PanelBackgroundPoints(panel), background));
        for (const expected::City& city : expected::kCities) {
            SCOPED_TRACE(city.name);
            // Captures each name's own control rectangle, so a failure points to one city, named
            // by the trace.
            const std::vector<Rgb> pixels = CaptureScreen(WindowRect(::GetDlgItem(panel, city.nameId)));
            ASSERT_FALSE(pixels.empty());
            const Rgb ink = InkOn(pixels, background);
            EXPECT_GE(Contrast(ink, background), 4.5) << "ink " << ink << " on " << background;
        }
    });
    EXPECT_EQ(status, std::optional<DWORD>(0));
}

// Codes 1 to 4 are the schemes. 0 and 5 lie just outside that range, and 5 and 9 are codes of the
// face and hands groups, so a code valid elsewhere must not pick a scheme here. Each of the ten
// cases runs through both tests.
INSTANTIATE_TEST_SUITE_P(Cases, ColourTest,
                         testing::Values(ColourCase{"EmptyStore", std::nullopt, kCream},
                                         ColourCase{"GreyOnBlack", 1, kBlack}, ColourCase{"BlackOnGrey", 2, kGrey},
                                         ColourCase{"BlackOnCreme", 3, kCream}, ColourCase{"BlackOnWhite", 4, kWhite},
                                         ColourCase{"Nine", 9, std::nullopt}, ColourCase{"Zero", 0, std::nullopt},
                                         ColourCase{"Five", 5, std::nullopt}, ColourCase{"MinusOne", -1, std::nullopt},
                                         ColourCase{"IntMax", INT_MAX, std::nullopt}),
                         CaseName{});

}  // namespace
}  // namespace e2e
