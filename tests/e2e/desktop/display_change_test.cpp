// Display changes as a program makes them (tallimer-display, ChangeDisplaySize): the size the
// system reports, and the WM_DISPLAYCHANGE that every window gets. They need a display that
// offers other sizes, as tools/xdisplay --modes makes one: 1280 x 1024 with 1024 x 768 and
// 800 x 600 besides.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "probe_reports.h"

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

class DisplayChangeTest : public testing::Test {
protected:
    void SetUp() override
    {
        if (PrimaryScreenSize() != kStart || !Offers(kSmall) || !Offers(kMiddle)) {
            GTEST_SKIP() << "needs a 1280x1024 display that offers 1024x768 and 800x600 "
                            "(tools/xdisplay --size 1280x1024 --modes 1024x768,800x600)";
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
    for (const std::string expected : {"size 1280x1024", "size 1024x768", "size 800x600", "current 1280x1024",
                                       "monitor 0,0 1280x1024 primary"}) {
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

}  // namespace
}  // namespace e2e
