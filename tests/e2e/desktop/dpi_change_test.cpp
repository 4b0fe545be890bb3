// WM_DPICHANGED, which the system sends when the panel comes onto a monitor of another DPI. Wine
// never sends it, so it is sent from inside the program with the rectangle that a 144-DPI
// monitor would suggest for a panel made at 96: the same top-left corner, one and a half times
// the size.
#include <gtest/gtest.h>

#include <vector>

#include "dial_pixels.h"
#include "e2e_fixture.h"
#include "inside_calls.h"
#include "panel_checks.h"
#include "panel_frame.h"
#include "ticks.h"

namespace e2e {
namespace {

constexpr int kNewDpi = 144;

// The rim-coloured pixels in the top sixth of the face: the outline's arc and the dots near 12
// o'clock, which grow with the rim pen and the dots' boxes.
int RimPixelsAtTheTop(HWND face)
{
    RECT area = ClientRectOnScreen(face);
    area.bottom = area.top + (area.bottom - area.top) / 6;
    int count = 0;
    for (const Rgb& pixel : CaptureScreen(area)) {
        count += pixel == kDefaultDial.rim ? 1 : 0;
    }
    return count;
}

struct DpiChangeCase {
    const char* name;
    int position;
    int mode;
};

void PrintTo(const DpiChangeCase& c, std::ostream* out) { *out << c.name; }

class DpiChangeTest : public StoreTestWithParam<DpiChangeCase> {};

TEST_P(DpiChangeTest, PanelTakesTheSuggestedSizeLaysOutItsFaceAndFindsItsPlace)
{
    const DpiChangeCase& c = GetParam();
    constexpr POINT kStored{200, 150};
    PrepareStore({{"show", Dword(c.mode)},
                  {"aboutpos", Dword(c.position)},
                  {"position_x", Dword(kStored.x)},
                  {"position_y", Dword(kStored.y)}});
    Program app;
    HWND panel = StartPanel(app);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(WaitForTicks(app, 2, 5000));
    HWND face = FaceWindow(panel);
    ASSERT_NE(face, nullptr);
    BringToTop(panel);
    const int rimBefore = RimPixelsAtTheTop(face);

    const RECT before = WindowRect(panel);
    RECT suggested{before.left, before.top, before.left + ::MulDiv(before.right - before.left, kNewDpi, 96),
                   before.top + ::MulDiv(before.bottom - before.top, kNewDpi, 96)};
    ASSERT_TRUE(SendRectFromInside(panel, WM_DPICHANGED, MAKEWPARAM(kNewDpi, kNewDpi), suggested).has_value())
        << "the probe could not send WM_DPICHANGED";

    const SIZE size = SizeOf(suggested);
    const bool corner = c.position >= 17 && c.position <= 20;
    const RECT expected =
        corner ? CornerRect(c.position, {::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)}, size)
               : RECT{kStored.x, kStored.y, kStored.x + size.cx, kStored.y + size.cy};
    EXPECT_TRUE(PanelAt(panel, expected));
    EXPECT_TRUE(FaceOnItsArea(panel));
    if (c.mode != 15) {
        // The face is drawn anew for 144 DPI: a wider rim pen and larger dots.
        BringToTop(panel);
        int rimAfter = 0;
        EXPECT_TRUE(WaitUntil([&] { return (rimAfter = RimPixelsAtTheTop(face)) > rimBefore * 3 / 2; }, 3000))
            << rimBefore << " rim pixels at 96 DPI, " << rimAfter << " after the change";
    }
    const size_t ticks = Ticks(app).size();
    EXPECT_TRUE(WaitForMoreTicks(app, 2, 5000));
    const std::vector<Tick> all = Ticks(app);
    EXPECT_EQ(TickFaults({all.begin() + static_cast<std::ptrdiff_t>(ticks) - 1, all.end()}, 0),
              std::vector<std::string>{});
    ExpectNormalEnd(app);
}

INSTANTIATE_TEST_SUITE_P(Cases, DpiChangeTest,
                         testing::Values(DpiChangeCase{"TopLeft", 17, 13}, DpiChangeCase{"TopRight", 18, 13},
                                         DpiChangeCase{"BottomLeft", 19, 13}, DpiChangeCase{"BottomRight", 20, 13},
                                         DpiChangeCase{"BottomRightNarrowed", 20, 15}, DpiChangeCase{"Custom", 21, 13}),
                         CaseName{});

}  // namespace
}  // namespace e2e
