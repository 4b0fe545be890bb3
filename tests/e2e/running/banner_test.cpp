// The banner at the options dialog's top-left, across its width, pixel for pixel as its file holds
// it when the dialog's box is as wide as the picture.
#include <algorithm>
#include <sstream>

#include "e2e_fixture.h"
#include "options_window.h"
#include "running_support.h"

namespace e2e {
namespace {

// The pixels of the screen area that differ from the picture: how many, the box around them,
// and the first few.
std::string Differences(const Picture& picture, const std::vector<Rgb>& shown)
{
    if (shown.size() != picture.pixels.size()) {
        return "the screen could not be read";
    }
    size_t count = 0;
    RECT box{picture.width, picture.height, -1, -1};
    std::ostringstream examples;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const Rgb& seen =
                shown[static_cast<size_t>(y) * static_cast<size_t>(picture.width) + static_cast<size_t>(x)];
            if (seen == picture.At(x, y)) {
                continue;
            }
            if (++count <= 5) {
                examples << " (" << x << ", " << y << ") shows " << seen << " for " << picture.At(x, y) << ";";
            }
            box = {std::min<LONG>(box.left, x), std::min<LONG>(box.top, y), std::max<LONG>(box.right, x),
                   std::max<LONG>(box.bottom, y)};
        }
    }
    if (count == 0) {
        return "";
    }
    std::ostringstream text;
    text << count << " pixels differ, within x " << box.left << ".." << box.right << ", y " << box.top << ".."
         << box.bottom << ":" << examples.str();
    return text.str();
}

using BannerTest = StoreTest;

TEST_F(BannerTest, DialogShowsTheWholeBannerAtItsTopLeftAtItsOwnSize)
{
    const std::optional<Picture> picture = ReadPicture8(TALLIMER_BANNER_BMP);
    ASSERT_TRUE(picture.has_value()) << "an 8-bit BMP at " << TALLIMER_BANNER_BMP;
    ASSERT_EQ(picture->width, 500);
    ASSERT_EQ(picture->height, 250);

    Program app;
    HWND panel = StartPanel(app);
    ASSERT_NE(panel, nullptr);
    HWND dialog = OpenOptions(app, panel);
    ASSERT_NE(dialog, nullptr);
    HDC screen = ::GetDC(nullptr);
    const int dpi = ::GetDeviceCaps(screen, LOGPIXELSY);
    ::ReleaseDC(nullptr, screen);
    ASSERT_EQ(dpi, 96) << "the banner's size in dialog units holds at 96 dpi";

    HWND banner = FindStatic(dialog, SS_BITMAP);
    ASSERT_NE(banner, nullptr);
    const RECT client = ClientRectOnScreen(dialog);
    const RECT rect = WindowRect(banner);
    EXPECT_EQ(rect.left, client.left);
    EXPECT_EQ(rect.top, client.top);
    EXPECT_EQ(rect.right, client.right) << "the banner fills the dialog's width";
    // A font whose dialog units are wider than MS Sans Serif's (Liberation Sans: 583 pixels for
    // the box) enlarges it to the box; dpi_look_test.cpp compares that picture with the file.
    EXPECT_GE(rect.right - rect.left, 500);
    EXPECT_NEAR(rect.bottom - rect.top, (rect.right - rect.left) / 2, 1);
    if (rect.right - rect.left != 500) {
        EXPECT_TRUE(CloseOptions(app, panel, dialog));
        ExpectNormalEnd(app);
        return;
    }

    // Every pixel of the picture, at the client area's origin; retried while the dialog paints.
    BringToTop(dialog);
    const RECT area{client.left, client.top, client.left + picture->width, client.top + picture->height};
    std::string differences;
    WaitUntil([&] { return (differences = Differences(*picture, CaptureScreen(area))).empty(); }, 3000, 200);
    EXPECT_EQ(differences, "");

    EXPECT_TRUE(CloseOptions(app, panel, dialog));
    ExpectNormalEnd(app);
}

}  // namespace
}  // namespace e2e
