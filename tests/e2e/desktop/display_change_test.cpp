// Display changes as a program makes them (tallimer-display, ChangeDisplaySize): the size the
// system reports, the WM_DISPLAYCHANGE that every window gets, and where the panel goes. They
// need a display that offers other sizes, as tools/xdisplay --modes makes one: 1280 x 1024 with
// 1024 x 768 and 800 x 600 besides.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dial_pixels.h"
#include "e2e_fixture.h"
#include "panel_checks.h"
#include "panel_frame.h"
#include "probe_reports.h"
#include "ticks.h"

namespace e2e {
namespace {

constexpr ScreenSize kStart{1280, 1024};
constexpr ScreenSize kSmall{800, 600};
constexpr ScreenSize kMiddle{1024, 768};

bool Offers(const ScreenSize& size)
{
    const std::vector<ScreenSize> sizes = DisplaySizes();
    return std::find(sizes.begin(), sizes.end(), size) != sizes.end();
}

bool DisplayOffersTheSizes() { return PrimaryScreenSize() == kStart && Offers(kSmall) && Offers(kMiddle); }

constexpr char kNeedsDisplay[] = "needs a 1280x1024 display that offers 1024x768 and 800x600 "
                                 "(tools/xdisplay --size 1280x1024 --modes 1024x768,800x600)";

class DisplayChangeTest : public testing::Test {
protected:
    void SetUp() override
    {
        if (!DisplayOffersTheSizes()) {
            GTEST_SKIP() << kNeedsDisplay;
        }
        ASSERT_TRUE(m_probe.Start());
    }
    void TearDown() override
    {
        if (PrimaryScreenSize() != kStart) {
            RestoreDisplaySize();  // a failed case must not leave the next one a small display
        }
    }

    // Runs tallimer-display with one argument; its exit status and its output.
    static std::pair<std::optional<DWORD>, std::vector<std::string>> RunTool(const std::string& argument)
    {
        Program tool;
        StartOptions options;
        options.commandLine = "\"" + ToWindowsPath(TALLIMER_DISPLAY_TOOL) + "\" " + argument;
        if (!tool.Start(options)) {
            return {std::nullopt, {}};
        }
        const std::optional<DWORD> status = tool.WaitForExit(10000);
        std::vector<std::string> lines;
        for (const Line& line : tool.Stdout()) {
            lines.push_back(line.text);
        }
        return {status, lines};
    }

    DesktopProbe m_probe;
};

// What a window hears of a change to `size`: the bits per pixel (32 on a 24-bit X screen) and the
// new size, which its own metrics already show.
void ExpectHeard(const ProbeReport& report, const ScreenSize& size)
{
    EXPECT_EQ(report.wParam, 32u);
    EXPECT_EQ(report.lParam, static_cast<long>(MAKELPARAM(size.width, size.height)));
    EXPECT_EQ(report.screen, size);
    EXPECT_EQ(report.virtualScreen, size);
    EXPECT_EQ(report.virtualLeft, 0);
    EXPECT_EQ(report.virtualTop, 0);
}

TEST_F(DisplayChangeTest, ToolSwitchesTheSizeAndBackAndEveryWindowHearsOfBoth)
{
    const auto [changed, changedLines] = RunTool("800x600");
    EXPECT_EQ(changed, std::optional<DWORD>(0));
    EXPECT_EQ(changedLines, std::vector<std::string>{"changed to 800x600"});
    EXPECT_EQ(PrimaryScreenSize(), kSmall);
    const std::optional<ProbeReport> small = m_probe.WaitFor("WM_DISPLAYCHANGE", 1);
    ASSERT_TRUE(small.has_value()) << "no WM_DISPLAYCHANGE reached the probe";
    ExpectHeard(*small, kSmall);

    const auto [restored, restoredLines] = RunTool("--restore");
    EXPECT_EQ(restored, std::optional<DWORD>(0));
    EXPECT_EQ(restoredLines, std::vector<std::string>{"changed to 1280x1024"});
    EXPECT_EQ(PrimaryScreenSize(), kStart);
    const std::optional<ProbeReport> back = m_probe.WaitFor("WM_DISPLAYCHANGE", 2);
    ASSERT_TRUE(back.has_value()) << "no second WM_DISPLAYCHANGE reached the probe";
    ExpectHeard(*back, kStart);
    EXPECT_EQ(m_probe.Reports("WM_DISPLAYCHANGE").size(), 2u);
}

TEST_F(DisplayChangeTest, ToolListsTheSizesOnOffer)
{
    const auto [status, lines] = RunTool("--list");
    EXPECT_EQ(status, std::optional<DWORD>(0));
    for (const std::string expected :
         {"size 1280x1024", "size 1024x768", "size 800x600", "current 1280x1024", "monitor 0,0 1280x1024 primary"}) {
        EXPECT_NE(std::find(lines.begin(), lines.end(), expected), lines.end()) << expected;
    }
}

TEST_F(DisplayChangeTest, ChangeLastsAsLongAsItsObject)
{
    {
        const DisplaySizeChange change(kMiddle);
        ASSERT_EQ(change.Result(), DISP_CHANGE_SUCCESSFUL);
        EXPECT_EQ(PrimaryScreenSize(), kMiddle);
        const std::optional<ProbeReport> middle = m_probe.WaitFor("WM_DISPLAYCHANGE", 1);
        ASSERT_TRUE(middle.has_value());
        ExpectHeard(*middle, kMiddle);
    }
    EXPECT_EQ(PrimaryScreenSize(), kStart);
    const std::optional<ProbeReport> back = m_probe.WaitFor("WM_DISPLAYCHANGE", 2);
    ASSERT_TRUE(back.has_value());
    ExpectHeard(*back, kStart);
}

TEST_F(DisplayChangeTest, SizeNotOnOfferIsRefusedWithoutAWord)
{
    EXPECT_EQ(ChangeDisplaySize({1000, 700}), DISP_CHANGE_BADMODE);
    EXPECT_EQ(PrimaryScreenSize(), kStart);
    ::Sleep(300);
    EXPECT_TRUE(m_probe.Reports("WM_DISPLAYCHANGE").empty());
}

// Where the panel goes when the display changes under it: a corner again by the same rule, with
// the window's own size; a custom place kept while any of the panel is on the screen, otherwise
// brought onto it by the least move.
enum class Goes { Corner, Stays, IntoWorkArea };

struct DisplayPlaceCase {
    const char* name;
    int position;
    int mode;
    POINT stored;
    Goes onSmall;  // on 800 x 600; back on 1280 x 1024 it stays where that left it
};

void PrintTo(const DisplayPlaceCase& c, std::ostream* out) { *out << c.name; }

// The cases of a place on a display that changes: each needs the display, and leaves it at its
// starting size.
template <typename Case> class DisplayPlaceTestBase : public StoreTestWithParam<Case> {
protected:
    void SetUp() override
    {
        if (!DisplayOffersTheSizes()) {
            GTEST_SKIP() << kNeedsDisplay;
        }
        StoreTest::SetUp();
    }
    void TearDown() override
    {
        if (PrimaryScreenSize() != kStart) {
            RestoreDisplaySize();
        }
        StoreTest::TearDown();
    }
};

using DisplayPlaceTest = DisplayPlaceTestBase<DisplayPlaceCase>;

SIZE AsSize(const ScreenSize& size) { return {size.width, size.height}; }

TEST_P(DisplayPlaceTest, PanelFindsItsPlaceOnEachSizeAndTheFaceStaysOnItsArea)
{
    const DisplayPlaceCase& c = GetParam();
    PrepareStore({{"show", Dword(c.mode)},
                  {"aboutpos", Dword(c.position)},
                  {"position_x", Dword(c.stored.x)},
                  {"position_y", Dword(c.stored.y)}});
    Program app;
    HWND panel = StartPanel(app);
    ASSERT_NE(panel, nullptr);
    const SIZE size = SizeOf(WindowRect(panel));
    const auto expected = [&](Goes goes, POINT from) {
        const RECT stays{from.x, from.y, from.x + size.cx, from.y + size.cy};
        switch (goes) {
        case Goes::Corner:
            return CornerRect(c.position, AsSize(PrimaryScreenSize()), size);
        case Goes::IntoWorkArea:
            return IntoWorkArea(from, size, WorkAreaAt({0, 0}));
        case Goes::Stays:
        default:
            return stays;
        }
    };
    const Goes onStart = c.onSmall == Goes::Corner ? Goes::Corner : Goes::Stays;
    EXPECT_TRUE(PanelAt(panel, expected(onStart, c.stored))) << "at the start, " << PrimaryScreenSize();
    EXPECT_TRUE(FaceOnItsArea(panel));

    RECT onSmall{};
    {
        const DisplaySizeChange change(kSmall);
        ASSERT_EQ(change.Result(), DISP_CHANGE_SUCCESSFUL);
        onSmall = expected(c.onSmall, c.stored);
        EXPECT_TRUE(PanelAt(panel, onSmall)) << "on " << PrimaryScreenSize();
        EXPECT_TRUE(FaceOnItsArea(panel));
    }
    ASSERT_EQ(PrimaryScreenSize(), kStart);
    EXPECT_TRUE(PanelAt(panel, expected(onStart, {onSmall.left, onSmall.top}))) << "back on " << PrimaryScreenSize();
    EXPECT_TRUE(FaceOnItsArea(panel));
    if (c.mode == 13) {
        // And it still draws the dial on it. The pointer rests at the display's centre, where a
        // custom place can bring the rows under it, and a row's tip would then cover the face: it
        // goes to the display's corner farthest from the panel first.
        const RECT at = WindowRect(panel);
        const ScreenSize screen = PrimaryScreenSize();
        const bool bLeftHalf = at.left + at.right < screen.width;
        const bool bTopHalf = at.top + at.bottom < screen.height;
        ASSERT_TRUE(::SetCursorPos(bLeftHalf ? screen.width - 1 : 0, bTopHalf ? screen.height - 1 : 0));
        BringToTop(panel);
        const DialReading dial = WaitForDial(FaceWindow(panel), kDefaultDial);
        EXPECT_TRUE(ShowsDial(dial, kDefaultDial)) << dial;
    }
    ExpectNormalEnd(app);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DisplayPlaceTest,
    testing::Values(DisplayPlaceCase{"TopLeft", 17, 13, {300, 100}, Goes::Corner},
                    DisplayPlaceCase{"TopRight", 18, 13, {300, 100}, Goes::Corner},
                    DisplayPlaceCase{"BottomLeft", 19, 13, {300, 100}, Goes::Corner},
                    DisplayPlaceCase{"BottomRight", 20, 13, {300, 100}, Goes::Corner},
                    DisplayPlaceCase{"BottomRightNarrowed", 20, 15, {300, 100}, Goes::Corner},
                    DisplayPlaceCase{"CustomOffTheSmallScreen", 21, 13, {1000, 900}, Goes::IntoWorkArea},
                    DisplayPlaceCase{"CustomOffTheSmallScreenNarrowed", 21, 15, {1000, 900}, Goes::IntoWorkArea},
                    DisplayPlaceCase{"CustomOnBoth", 21, 13, {100, 100}, Goes::Stays}),
    CaseName{});

// A panel minimised while the display shrinks comes back on the screen when it is restored: a
// corner at the new corner, a custom place that the smaller screen lost brought onto it.
struct MinimisedCase {
    const char* name;
    int position;
    POINT stored;
};

void PrintTo(const MinimisedCase& c, std::ostream* out) { *out << c.name; }

class MinimisedDisplayPlaceTest : public DisplayPlaceTestBase<MinimisedCase> {};

TEST_P(MinimisedDisplayPlaceTest, RestoredPanelIsOnTheNewScreen)
{
    const MinimisedCase& c = GetParam();
    PrepareStore(
        {{"aboutpos", Dword(c.position)}, {"position_x", Dword(c.stored.x)}, {"position_y", Dword(c.stored.y)}});
    Program app;
    HWND panel = StartPanel(app);
    ASSERT_NE(panel, nullptr);
    const SIZE size = SizeOf(WindowRect(panel));
    // Ticking: the panel is past its start and takes the command as a user's.
    ASSERT_TRUE(WaitForTicks(app, 2, 5000));
    ASSERT_TRUE(PostSysCommand(panel, SC_MINIMIZE));
    ASSERT_TRUE(WaitUntil([&] { return ::IsIconic(panel) != FALSE; }, 3000));
    {
        const DisplaySizeChange change(kSmall);
        ASSERT_EQ(change.Result(), DISP_CHANGE_SUCCESSFUL);
        ::Sleep(300);  // the panel hears of the change while minimised
        ASSERT_TRUE(::IsIconic(panel));
        ASSERT_TRUE(PostSysCommand(panel, SC_RESTORE));
        ASSERT_TRUE(WaitUntil([&] { return ::IsIconic(panel) == FALSE; }, 3000));
        const RECT expected = c.position == 21 ? IntoWorkArea(c.stored, size, WorkAreaAt({0, 0}))
                                               : CornerRect(c.position, AsSize(kSmall), size);
        EXPECT_TRUE(PanelAt(panel, expected)) << "restored on " << PrimaryScreenSize();
        const RECT rect = WindowRect(panel);
        EXPECT_TRUE(rect.left >= 0 && rect.top >= 0 && rect.right <= kSmall.width && rect.bottom <= kSmall.height)
            << rect << " is not wholly on the screen";
    }
    ExpectNormalEnd(app);
}

INSTANTIATE_TEST_SUITE_P(Cases, MinimisedDisplayPlaceTest,
                         testing::Values(MinimisedCase{"BottomRight", 20, {300, 100}},
                                         MinimisedCase{"TopRight", 18, {300, 100}},
                                         MinimisedCase{"CustomOffTheSmallScreen", 21, {1000, 850}}),
                         CaseName{});

}  // namespace
}  // namespace e2e
