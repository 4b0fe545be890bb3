// The panel's background in each colour scheme, and its city names readable on it, read from the
// screen.
#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "e2e_fixture.h"
#include "expected_cities.h"

namespace e2e {
namespace {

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
    ASSERT_NE(standard, kCream) << "the standard colour must differ from the default scheme's";
    const Rgb expected = c.background.value_or(standard);
    if (c.radio) {
        PrepareStore({{"radio", Dword(*c.radio)}});
    }
    const std::optional<DWORD> status = RunPanel([&](HWND panel) {
        BringToTop(panel);
        EXPECT_TRUE(ShowsColour(PanelBackgroundPoints(panel), expected));
    });
    EXPECT_EQ(status, std::optional<DWORD>(0));
}

// The relative luminance and contrast ratio of WCAG 2: 4.5:1 is its least for normal text.
double Luminance(const Rgb& colour)
{
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.red) + 0.7152 * channel(colour.green) + 0.0722 * channel(colour.blue);
}

double Contrast(const Rgb& a, const Rgb& b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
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
        ASSERT_TRUE(ShowsColour(PanelBackgroundPoints(panel), background));
        for (const expected::City& city : expected::kCities) {
            SCOPED_TRACE(city.name);
            // The ink is the pixel farthest from the background: the glyphs' cores, not their
            // smoothed edges.
            const std::vector<Rgb> pixels = CaptureScreen(WindowRect(::GetDlgItem(panel, city.nameId)));
            ASSERT_FALSE(pixels.empty());
            const Rgb ink = *std::max_element(pixels.begin(), pixels.end(), [&](const Rgb& a, const Rgb& b) {
                return Contrast(a, background) < Contrast(b, background);
            });
            EXPECT_GE(Contrast(ink, background), 4.5) << "ink " << ink << " on " << background;
        }
    });
    EXPECT_EQ(status, std::optional<DWORD>(0));
}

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
