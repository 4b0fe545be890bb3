// tallimer.exe's icon at each size Windows asks for at the usual DPI settings, loaded as the
// system loads it. Each size must be a picture of its own: the one the icon file holds for that
// size, not another size stretched.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <cstring>
#include <vector>

#include "e2e_support.h"
#include "resource.h"

namespace e2e {
namespace {

constexpr int kSizes[] = {16, 20, 24, 32, 40, 48, 64, 256};

// The images of an .ico file by size, each the bytes of one DIB or PNG.
std::map<int, std::vector<BYTE>> ReadIconFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    const std::vector<BYTE> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::map<int, std::vector<BYTE>> images;
    if (bytes.size() < 6) {
        return images;
    }
    const int count = bytes[4] | bytes[5] << 8;
    for (int i = 0; i < count; ++i) {
        const size_t entry = 6 + 16 * static_cast<size_t>(i);
        if (entry + 16 > bytes.size()) {
            break;
        }
        auto dword = [&](size_t at) {
            return static_cast<size_t>(bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | bytes[at + 3] << 24);
        };
        const int size = bytes[entry] == 0 ? 256 : bytes[entry];
        const size_t length = dword(entry + 8);
        const size_t offset = dword(entry + 12);
        if (offset + length <= bytes.size()) {
            images[size].assign(bytes.begin() + offset, bytes.begin() + offset + length);
        }
    }
    return images;
}

struct IconDeleter {
    void operator()(HICON icon) const { ::DestroyIcon(icon); }
};
using Icon = std::unique_ptr<std::remove_pointer_t<HICON>, IconDeleter>;

// What an icon shows when drawn at size x size: per pixel its colour, or nothing where the
// background shows through. Drawn once on black and once on white, so that a mask and an alpha
// channel count alike.
using Picture = std::vector<std::optional<Rgb>>;

std::vector<RGBQUAD> Draw(HICON icon, int size, BYTE background)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = size;
    info.bmiHeader.biHeight = -size;  // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HDC dc = ::CreateCompatibleDC(nullptr);
    HBITMAP bitmap = ::CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    std::vector<RGBQUAD> pixels;
    if (dc && bitmap && bits) {
        HGDIOBJ old = ::SelectObject(dc, bitmap);
        std::memset(bits, background, static_cast<size_t>(size) * static_cast<size_t>(size) * 4);
        ::DrawIconEx(dc, 0, 0, icon, size, size, 0, nullptr, DI_NORMAL);
        ::GdiFlush();
        const auto* quads = static_cast<const RGBQUAD*>(bits);
        pixels.assign(quads, quads + static_cast<size_t>(size) * static_cast<size_t>(size));
        ::SelectObject(dc, old);
    }
    if (bitmap) {
        ::DeleteObject(bitmap);
    }
    if (dc) {
        ::DeleteDC(dc);
    }
    return pixels;
}

Picture Shown(HICON icon, int size)
{
    const std::vector<RGBQUAD> onBlack = Draw(icon, size, 0x00);
    const std::vector<RGBQUAD> onWhite = Draw(icon, size, 0xFF);
    Picture picture;
    for (size_t i = 0; i < onBlack.size() && i < onWhite.size(); ++i) {
        const RGBQUAD b = onBlack[i];
        const RGBQUAD w = onWhite[i];
        const bool clear = b.rgbRed == 0 && b.rgbGreen == 0 && b.rgbBlue == 0 && w.rgbRed == 0xFF &&
                           w.rgbGreen == 0xFF && w.rgbBlue == 0xFF;
        picture.push_back(clear ? std::nullopt : std::optional<Rgb>(Rgb{b.rgbRed, b.rgbGreen, b.rgbBlue}));
    }
    return picture;
}

// The first pixel where two pictures differ, as text, or empty when they are the same.
std::string FirstDifference(const Picture& a, const Picture& b, int size)
{
    if (a.size() != b.size()) {
        return "sizes differ";
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i]) {
            std::ostringstream text;
            text << "pixel (" << i % size << ", " << i / size << ")";
            return text.str();
        }
    }
    return "";
}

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
        return Icon(static_cast<HICON>(
            ::LoadImageW(m_exe, MAKEINTRESOURCEW(IDR_MAINFRAME), IMAGE_ICON, size, size, 0)));
    }
    // One image of the icon file, made into an icon by the system.
    Icon FromFile(int size) const
    {
        auto image = m_file.find(size);
        if (image == m_file.end()) {
            return nullptr;
        }
        std::vector<BYTE> bytes = image->second;
        return Icon(::CreateIconFromResourceEx(bytes.data(), static_cast<DWORD>(bytes.size()), TRUE, 0x00030000,
                                               size, size, 0));
    }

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
    const Picture shown = Shown(loaded.get(), size);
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
    const Picture shown = Shown(icon.get(), size);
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
