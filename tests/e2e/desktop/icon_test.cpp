// tallimer.exe's icon at each size Windows asks for at the usual DPI settings, loaded as the
// system loads it. Each size must be a picture of its own: the one the icon file holds for that
// size, not another size stretched.
#include <windows.h>

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "icon_pictures.h"
#include "resource.h"

namespace e2e {
namespace {

constexpr int kSizes[] = {16, 20, 24, 32, 40, 48, 64, 256};

class IconSizeTest : public testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        m_exe = ::LoadLibraryExA(TallimerPath().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
        ASSERT_NE(m_exe, nullptr) << TallimerPath();
        m_file = ReadIconFile(TALLIMER_ICON_FILE);
    }
    void TearDown() override
    {
        if (m_exe) {
            ::FreeLibrary(m_exe);
        }
    }

    // The program's icon as LoadImage gives it for this size.
    Icon Load(int size) const
    {
        return Icon(
            static_cast<HICON>(::LoadImageW(m_exe, MAKEINTRESOURCEW(IDR_MAINFRAME), IMAGE_ICON, size, size, 0)));
    }
    // One image of the icon file, made into an icon by the system.
    Icon FromFile(int size) const { return IconOfImage(m_file, size); }

    HMODULE m_exe = nullptr;
    std::map<int, std::vector<BYTE>> m_file;
};

TEST_P(IconSizeTest, LoadsAsAnImageOfExactlyThatSize)
{
    const int size = GetParam();
    Icon icon = Load(size);
    ASSERT_TRUE(icon) << "LoadImage failed, error " << ::GetLastError();
    ICONINFO info{};
    ASSERT_TRUE(::GetIconInfo(icon.get(), &info));
    BITMAP colour{};
    BITMAP mask{};
    ::GetObjectW(info.hbmColor, sizeof(colour), &colour);
    ::GetObjectW(info.hbmMask, sizeof(mask), &mask);
    ::DeleteObject(info.hbmColor);
    ::DeleteObject(info.hbmMask);
    EXPECT_EQ(colour.bmWidth, size);
    EXPECT_EQ(colour.bmHeight, size);
    EXPECT_EQ(mask.bmWidth, size);
    EXPECT_EQ(mask.bmHeight, size);  // a colour icon's mask holds the AND bits alone
}

TEST_P(IconSizeTest, ShowsTheFilesOwnImageOfThatSize)
{
    const int size = GetParam();
    Icon loaded = Load(size);
    Icon own = FromFile(size);
    ASSERT_TRUE(loaded);
    ASSERT_TRUE(own) << "the icon file has no " << size << " x " << size << " image";
    const IconPicture shown = Shown(loaded.get(), size);
    EXPECT_EQ(FirstDifference(shown, Shown(own.get(), size), size), "");
    // And no other image stretched to this size.
    for (const int other : kSizes) {
        if (other == size) {
            continue;
        }
        Icon stretched = FromFile(other);
        ASSERT_TRUE(stretched) << "the icon file has no " << other << " x " << other << " image";
        EXPECT_NE(FirstDifference(shown, Shown(stretched.get(), size), size), "")
            << "the " << size << " image is the " << other << " one stretched";
    }
}

TEST_P(IconSizeTest, DrawsTheFaceAtThatSize)
{
    // Whatever the size, the face is an odd size - 1 pixels across with its red centre on
    // pixel (size/2 - 1, size/2 - 1), a navy rim at the top, and the last row and column clear.
    const int size = GetParam();
    Icon icon = Load(size);
    ASSERT_TRUE(icon);
    const IconPicture shown = Shown(icon.get(), size);
    ASSERT_EQ(shown.size(), static_cast<size_t>(size) * static_cast<size_t>(size));
    auto at = [&](int x, int y) { return shown[static_cast<size_t>(y) * static_cast<size_t>(size) + x]; };
    const int centre = size / 2 - 1;
    EXPECT_EQ(at(centre, centre), (Rgb{255, 0, 0}));
    EXPECT_EQ(at(centre, 0), (Rgb{0, 0, 128}));
    EXPECT_EQ(at(0, 0), std::nullopt);
    EXPECT_EQ(at(size - 1, centre), std::nullopt);
    EXPECT_EQ(at(centre, size - 1), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Sizes, IconSizeTest, testing::ValuesIn(kSizes),
                         [](const testing::TestParamInfo<int>& info) { return "Px" + std::to_string(info.param); });

}  // namespace
}  // namespace e2e
