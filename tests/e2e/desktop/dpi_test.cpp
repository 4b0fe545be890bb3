// The DPI of the programs the driver starts (DpiSetting): a program started inside the setting
// has it, one started after it has the old one again, and the registry is as it was; and
// tallimer.exe itself is drawn larger at each step.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "e2e_fixture.h"
#include "probe_reports.h"

namespace e2e {
namespace {

// HKCU\Control Panel\Desktop\LogPixels, or nothing when it is not set.
std::optional<DWORD> StoredLogPixels()
{
    DWORD value = 0;
    DWORD size = sizeof(value);
    if (::RegGetValueW(HKEY_CURRENT_USER, L"Control Panel\\Desktop", L"LogPixels", RRF_RT_REG_DWORD, nullptr, &value,
                       &size) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    return value;
}

// The DPI a program started now gets.
std::optional<int> DpiOfANewProgram()
{
    DesktopProbe probe;
    if (!probe.Start()) {
        return std::nullopt;
    }
    return probe.Ready().dpi;
}

class DpiTest : public testing::TestWithParam<int> {};

TEST_P(DpiTest, ReachesTheProgramsStartedWhileItLasts)
{
    const std::optional<DWORD> before = StoredLogPixels();
    const std::optional<int> dpiBefore = DpiOfANewProgram();
    ASSERT_TRUE(dpiBefore.has_value());
    {
        const DpiSetting setting(static_cast<DWORD>(GetParam()));
        ASSERT_TRUE(setting.Applied());
        EXPECT_EQ(DpiOfANewProgram(), std::optional<int>(GetParam()));
    }
    EXPECT_EQ(DpiOfANewProgram(), dpiBefore);
    EXPECT_EQ(StoredLogPixels(), before);
}

INSTANTIATE_TEST_SUITE_P(Dpi, DpiTest, testing::Values(96, 120, 144, 192),
                         [](const testing::TestParamInfo<int>& info) { return "Dpi" + std::to_string(info.param); });

TEST(DpiSettingTest, NestedSettingsPutBackTheValueEachFound)
{
    const std::optional<DWORD> before = StoredLogPixels();
    {
        const DpiSetting outer(120);
        {
            const DpiSetting inner(144);
            EXPECT_EQ(StoredLogPixels(), std::optional<DWORD>(144));
        }
        EXPECT_EQ(StoredLogPixels(), std::optional<DWORD>(120));
    }
    EXPECT_EQ(StoredLogPixels(), before);
}

using DpiTallimerTest = StoreTest;

TEST_F(DpiTallimerTest, PanelGrowsAtEachStep)
{
    // Its dialog units follow the font, which follows the DPI. A TrueType face grows at each
    // step; Wine's bitmap "MS Sans Serif" has no size beyond its 120-DPI one, so from there the
    // panel keeps its width (252 px at 96, 375 from 120 on) and only grows taller. Never
    // narrower, and two fifths wider at 192.
    std::vector<RECT> panels;
    for (const DWORD dpi : {96, 120, 144, 192}) {
        const DpiSetting setting(dpi);
        ASSERT_TRUE(setting.Applied());
        const std::optional<DWORD> status = RunPanel([&](HWND panel) { panels.push_back(WindowRect(panel)); });
        EXPECT_EQ(status, std::optional<DWORD>(0)) << dpi << " DPI";
    }
    ASSERT_EQ(panels.size(), 4u);
    for (size_t i = 1; i < panels.size(); ++i) {
        EXPECT_GE(panels[i].right - panels[i].left, panels[i - 1].right - panels[i - 1].left) << "step " << i;
        EXPECT_GT(panels[i].bottom - panels[i].top, panels[i - 1].bottom - panels[i - 1].top) << "step " << i;
    }
    EXPECT_GT(panels[3].right - panels[3].left, panels[0].right - panels[0].left);
    EXPECT_GE(10 * (panels[3].right - panels[3].left), 14 * (panels[0].right - panels[0].left));
    EXPECT_GT(2 * (panels[3].bottom - panels[3].top), 3 * (panels[0].bottom - panels[0].top));
}

}  // namespace
}  // namespace e2e
