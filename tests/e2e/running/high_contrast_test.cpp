// High contrast turned on and off under the running clock, as the system announces it: the panel,
// the face and both dialogs take the system's window colours (no banner), and the user's scheme
// comes back when it is turned off, with nothing stored either way. Screenshots of each state are
// kept beside the test's output (high-contrast-*.bmp).
#include <algorithm>
#include <fstream>
#include <set>

#include "cities_support.h"
#include "e2e_fixture.h"
#include "expected_cities.h"
#include "inside_calls.h"
#include "options_window.h"
#include "resource.h"
#include "running_support.h"
#include "ticks.h"

namespace e2e {
namespace {

constexpr Rgb kDarkBlue{0, 0, 128};
constexpr Rgb kRed{128, 0, 0};

HWND Face(HWND panel) { return ::FindWindowExA(panel, nullptr, "TallimerWnd", nullptr); }

// A 24-bit BMP of the screen area, for a reader of the test's results.
void SaveScreenshot(const RECT& area, const std::string& file)
{
    const std::vector<Rgb> pixels = CaptureScreen(area);
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    if (pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) {
        return;
    }
    const int stride = (width * 3 + 3) & ~3;
    BITMAPFILEHEADER header{};
    BITMAPINFOHEADER info{};
    header.bfType = 0x4D42;
    header.bfOffBits = sizeof(header) + sizeof(info);
    header.bfSize = header.bfOffBits + static_cast<DWORD>(stride * height);
    info.biSize = sizeof(info);
    info.biWidth = width;
    info.biHeight = -height;
    info.biPlanes = 1;
    info.biBitCount = 24;
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(&header), sizeof(header));
    out.write(reinterpret_cast<const char*>(&info), sizeof(info));
    std::vector<char> row(static_cast<size_t>(stride), 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Rgb& p = pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
            row[static_cast<size_t>(x) * 3] = static_cast<char>(p.blue);
            row[static_cast<size_t>(x) * 3 + 1] = static_cast<char>(p.green);
            row[static_cast<size_t>(x) * 3 + 2] = static_cast<char>(p.red);
        }
        out.write(row.data(), stride);
    }
}

// The colours of the face's pixels, each counted.
std::map<std::string, int> FaceColours(HWND face)
{
    std::map<std::string, int> counts;
    for (const Rgb& pixel : CaptureScreen(ClientRectOnScreen(face))) {
        std::ostringstream name;
        name << pixel;
        ++counts[name.str()];
    }
    return counts;
}

std::string Named(Rgb colour)
{
    std::ostringstream name;
    name << colour;
    return name.str();
}

// Waits until the face shows only these colours, each of them; what it showed last otherwise.
testing::AssertionResult FaceShowsOnly(HWND face, const std::set<std::string>& colours, int timeoutMs = 3000)
{
    std::map<std::string, int> seen;
    const bool shown = WaitUntil(
        [&] {
            seen = FaceColours(face);
            if (seen.size() != colours.size()) {
                return false;
            }
            for (const auto& [colour, count] : seen) {
                if (!colours.count(colour)) {
                    return false;
                }
            }
            return true;
        },
        timeoutMs, 100);
    if (shown) {
        return testing::AssertionSuccess();
    }
    testing::AssertionResult failure = testing::AssertionFailure();
    failure << "the face shows";
    for (const auto& [colour, count] : seen) {
        failure << " " << colour << " x" << count;
    }
    return failure;
}

// A point of the dialog's client area that no control covers: just inside its lower right corner.
std::vector<POINT> DialogBackgroundPoints(HWND dialog)
{
    const RECT client = ClientRectOnScreen(dialog);
    return {{client.right - 3, client.bottom - 3}, {client.left + 2, client.bottom - 3}};
}

class HighContrastTest : public StoreTest {};

TEST_F(HighContrastTest, PanelFaceAndDialogsTakeTheSystemsColoursAndGiveThemBack)
{
    // Grey on black with a dark blue face, red hands and the second hand: far from any system colour.
    const RegValues stored = {{"radio", Dword(1)}, {"face", Dword(7)}, {"hands", Dword(12)}, {"show", Dword(14)}};
    PrepareStore(stored);
    const Rgb window = SystemColour(COLOR_WINDOW);
    const Rgb text = SystemColour(COLOR_WINDOWTEXT);
    const Rgb highlight = SystemColour(COLOR_HIGHLIGHT);
    ASSERT_NE(window, kBlack) << "the prefix's window colour must differ from the scheme's";

    Program app;
    HWND panel = StartPanel(app);
    ASSERT_NE(panel, nullptr);
    HWND face = Face(panel);
    ASSERT_NE(face, nullptr);
    BringToTop(panel);
    ASSERT_TRUE(ShowsColour(PanelBackgroundPoints(panel), kBlack));
    SaveScreenshot(WindowRect(panel), "high-contrast-panel-off.bmp");
    const std::map<std::string, int> before = FaceColours(face);
    EXPECT_TRUE(before.count(Named(kDarkBlue))) << "the user's face";
    EXPECT_TRUE(before.count(Named(kRed))) << "the user's hands";

    ASSERT_TRUE(SetHighContrastInside(panel, true));
    BringToTop(panel);
    EXPECT_TRUE(ShowsColour(PanelBackgroundPoints(panel), window));
    // The face in the window colour, its outline and dots in the text colour, the hands in the
    // highlight colour: nothing else, no blend.
    EXPECT_TRUE(FaceShowsOnly(face, {Named(window), Named(text), Named(highlight)}));
    // The city names in the system's text colour, not its grey of disabled text.
    const Rgb grey = SystemColour(COLOR_GRAYTEXT);
    ASSERT_NE(grey, text);
    for (const expected::City& city : expected::kCities) {
        SCOPED_TRACE(city.name);
        const std::vector<Rgb> name = CaptureScreen(WindowRect(::GetDlgItem(panel, city.nameId)));
        EXPECT_NE(std::find(name.begin(), name.end(), text), name.end()) << "no pixel in the text colour";
        EXPECT_EQ(std::find(name.begin(), name.end(), grey), name.end()) << "a pixel in the disabled grey";
    }
    SaveScreenshot(WindowRect(panel), "high-contrast-panel-on.bmp");

    // The dialogs open in the system's colours, and the options banner is gone.
    HWND options = OpenOptions(app, panel);
    ASSERT_NE(options, nullptr);
    BringToTop(options);
    EXPECT_TRUE(ShowsColour(DialogBackgroundPoints(options), window));
    HWND banner = FindStatic(options, SS_BITMAP);
    ASSERT_NE(banner, nullptr);
    EXPECT_FALSE(Visible(banner));
    RECT bannerArea = WindowRect(banner);
    EXPECT_TRUE(ShowsColour({{bannerArea.left + 20, bannerArea.top + 20}, {bannerArea.right - 20, bannerArea.top + 60}},
                            window));
    SaveScreenshot(WindowRect(options), "high-contrast-options-on.bmp");

    // Turned off while the dialog is open: it follows at once, banner and all.
    ASSERT_TRUE(SetHighContrastInside(options, false));
    BringToTop(options);
    EXPECT_TRUE(ShowsColour(DialogBackgroundPoints(options), kBlack));
    EXPECT_TRUE(Visible(banner));
    SaveScreenshot(WindowRect(options), "high-contrast-options-off.bmp");
    ASSERT_TRUE(SetHighContrastInside(options, true));
    BringToTop(options);
    EXPECT_TRUE(ShowsColour(DialogBackgroundPoints(options), window));
    EXPECT_FALSE(Visible(banner));
    EXPECT_TRUE(CloseOptions(app, panel, options));

    HWND cities = OpenCities(app, panel);
    ASSERT_NE(cities, nullptr);
    BringToTop(cities);
    EXPECT_TRUE(ShowsColour(DialogBackgroundPoints(cities), window));
    SaveScreenshot(WindowRect(cities), "high-contrast-cities-on.bmp");
    ASSERT_TRUE(PostClick(cities, IDCANCEL));
    EXPECT_TRUE(WaitForCitiesClosed(app, panel));

    // Off again: the user's scheme, face and hands, exactly as before.
    ASSERT_TRUE(SetHighContrastInside(panel, false));
    BringToTop(panel);
    EXPECT_TRUE(ShowsColour(PanelBackgroundPoints(panel), kBlack));
    EXPECT_TRUE(WaitUntil([&] { return FaceColours(face).count(Named(kDarkBlue)) != 0; }, 3000, 100));
    const std::map<std::string, int> after = FaceColours(face);
    EXPECT_TRUE(after.count(Named(kRed))) << "the user's hands";
    EXPECT_FALSE(after.count(Named(highlight))) << "no highlight colour left";
    SaveScreenshot(WindowRect(panel), "high-contrast-panel-back.bmp");

    ExpectNormalEnd(app);
    // The stored choices were never touched; the exit stores the place, as always.
    const std::optional<RegValues> now = ReadStore();
    ASSERT_TRUE(now.has_value());
    for (const auto& [name, value] : stored) {
        ASSERT_TRUE(now->count(name)) << name;
        EXPECT_EQ(now->at(name), value) << name;
    }
    EXPECT_EQ(now->size(), stored.size() + 2) << "position_x and position_y only";
}

}  // namespace
}  // namespace e2e
