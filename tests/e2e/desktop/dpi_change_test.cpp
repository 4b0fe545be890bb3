// WM_DPICHANGED, which the system sends when the panel comes onto a monitor of another DPI. Wine
// never sends it, so it is sent from inside the program with the rectangle that a 144-DPI
// monitor would suggest for a panel made at 96: the same top-left corner, one and a half times
// the size.
#include <gtest/gtest.h>

#include <vector>

#include "dial_pixels.h"
#include "e2e_fixture.h"
#include "expected_cities.h"
#include "inside_calls.h"
#include "panel_checks.h"
#include "panel_frame.h"
#include "resource.h"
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

// The row fields' and the face area's boxes in the panel's client coordinates, top row first.
std::vector<RECT> RowBoxes(HWND panel)
{
    std::vector<RECT> boxes;
    for (const expected::City& city : expected::kCities) {
        for (const int nID : {city.nameId, city.timeId, city.dayId}) {
            boxes.push_back(WindowRect(::GetDlgItem(panel, nID)));
        }
    }
    boxes.push_back(WindowRect(::GetDlgItem(panel, IDC_FACE_AREA)));
    for (RECT& box : boxes) {
        ::MapWindowPoints(nullptr, panel, reinterpret_cast<POINT*>(&box), 2);
    }
    return boxes;
}

bool TimeShowsHalfOfDay(HWND panel)
{
    const std::optional<std::string> text = WindowText(::GetDlgItem(panel, expected::kCities[0].timeId));
    return text && (text->find("AM") != std::string::npos || text->find("PM") != std::string::npos);
}

class DpiChangeRowsTest : public StoreTest {};

TEST_F(DpiChangeRowsTest, AreLaidOutForTheNewDpiAlsoByALaterFormatChange)
{
    // Wine starts the panel at the display's DPI and never scales a window on its own, so the
    // rule is the check: at 144 DPI every box is the one the panel had at 96, each edge scaled by
    // 144 / 96, as the system scales a per-monitor dialog's controls. English and the 24-hour
    // clock in the tier's Wine fonts, where the template's boxes hold the texts unchanged.
    PrepareStore({{"format", Dword(22)}, {"language", Dword(0x0409)}});
    Program app;
    HWND panel = StartPanel(app);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(WaitForTicks(app, 1, 5000));
    const std::vector<RECT> at96 = RowBoxes(panel);
    std::vector<RECT> expected = at96;
    for (RECT& box : expected) {
        box = RECT{::MulDiv(box.left, kNewDpi, 96), ::MulDiv(box.top, kNewDpi, 96), ::MulDiv(box.right, kNewDpi, 96),
                   ::MulDiv(box.bottom, kNewDpi, 96)};
    }

    const RECT before = WindowRect(panel);
    RECT suggested{before.left, before.top, before.left + ::MulDiv(before.right - before.left, kNewDpi, 96),
                   before.top + ::MulDiv(before.bottom - before.top, kNewDpi, 96)};
    ASSERT_TRUE(SendRectFromInside(panel, WM_DPICHANGED, MAKEWPARAM(kNewDpi, kNewDpi), suggested).has_value())
        << "the probe could not send WM_DPICHANGED";
    const auto expectScaled = [&](const char* when) {
        const std::vector<RECT> boxes = RowBoxes(panel);
        ASSERT_EQ(boxes.size(), expected.size());
        for (size_t i = 0; i < boxes.size(); ++i) {
            EXPECT_TRUE(::EqualRect(&boxes[i], &expected[i]))
                << when << ": box " << i << " is " << boxes[i] << ", at 96 DPI " << at96[i] << ", scaled "
                << expected[i];
        }
        EXPECT_TRUE(FaceOnItsArea(panel)) << when;
    };
    expectScaled("after the DPI change");

    // The 12-hour clock and back: laid out from the template's boxes at 144 DPI, not at 96.
    ASSERT_TRUE(PostSysCommand(panel, IDM_FORMAT_12_HOUR));
    ASSERT_TRUE(WaitUntil([&] { return TimeShowsHalfOfDay(panel); }, 3000)) << "the 12-hour clock did not show";
    ASSERT_TRUE(PostSysCommand(panel, IDM_FORMAT_24_HOUR));
    ASSERT_TRUE(WaitUntil([&] { return !TimeShowsHalfOfDay(panel); }, 3000)) << "the 24-hour clock did not show";
    expectScaled("after the 12-hour clock and back");
    ExpectNormalEnd(app);
}

}  // namespace
}  // namespace e2e
