// A code outside its range under one key, the others absent: the panel still opens, filled, where
// and as the rules for such a code put it, and the program ends normally.
#include <climits>
#include <cstdint>
#include <string>
#include <tuple>

#include "dial_pixels.h"
#include "e2e_fixture.h"
#include "panel_frame.h"
#include "resource.h"
#include "zone_oracle.h"

namespace e2e {
namespace {

struct KeyCase {
    const char* key;
    // A mode outside 13 to 16 narrows the window by the face area, which is then out of sight.
    bool narrows;
};

// How gtest shows the case when it fails.
void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.key; }

// A face outside 5 to 8 is dark blue, hands outside 9 to 12 are cream and a position outside
// 17 to 20 is the stored place, here the default 300, 100: the default dial and place in each.
constexpr KeyCase kKeys[] = {{"face", false}, {"hands", false}, {"show", true}, {"aboutpos", false}};
constexpr std::int32_t kOutOfRange[] = {0, -1, 22, INT_MAX};

constexpr int kDefaultX = 300;
constexpr int kDefaultY = 100;

using BadSettingParam = std::tuple<KeyCase, std::int32_t>;

class BadSettingTest : public StoreTestWithParam<BadSettingParam> {};

TEST_P(BadSettingTest, PanelOpensPlacedAndDrawnAsForSuchACode)
{
    const auto& [key, value] = GetParam();
    const std::optional<TemplateSize> size = MeasureTemplate();
    ASSERT_TRUE(size);
    const int width = PlacedWidth(*size, key.narrows);
    const RECT expected{kDefaultX, kDefaultY, kDefaultX + width, kDefaultY + size->height};

    PrepareStore({{key.key, Dword(value)}});
    const std::optional<DWORD> status = RunPanel([&](HWND panel) {
        EXPECT_EQ(WindowRect(panel), expected);
        HWND face = FaceWindow(panel);
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(WindowRect(face), WindowRect(::GetDlgItem(panel, IDC_FACE_AREA)));

        for (const expected::City& row : expected::kCities) {
            EXPECT_EQ(ControlText(panel, row.nameId), std::optional<std::string>(row.name));
            EXPECT_NE(ControlText(panel, row.timeId).value_or(""), "") << row.name;
        }
        EXPECT_EQ(ControlText(panel, IDC_GMT_LINE).value_or("").substr(0, 5), "gmt  ");
        EXPECT_EQ(WindowText(panel).value_or("").substr(0, 1), " ");

        if (!key.narrows) {
            BringToTop(panel);
            const DialReading reading = WaitForDial(face, kDefaultDial);
            EXPECT_TRUE(ShowsDial(reading, kDefaultDial)) << reading;
        }
    });
    EXPECT_EQ(status, std::optional<DWORD>(0));
    EXPECT_TRUE(m_stderr.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, BadSettingTest,
                         testing::Combine(testing::ValuesIn(kKeys), testing::ValuesIn(kOutOfRange)),
                         [](const testing::TestParamInfo<BadSettingParam>& info) {
                             const std::int32_t value = std::get<1>(info.param);
                             const std::string name = value == INT_MAX ? "IntMax"
                                                      : value < 0      ? "Minus" + std::to_string(-value)
                                                                       : std::to_string(value);
                             return std::string(std::get<0>(info.param).key) + "_" + name;
                         });

}  // namespace
}  // namespace e2e
