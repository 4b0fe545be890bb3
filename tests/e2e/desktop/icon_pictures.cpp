/*
 * Cuts an .ico file into its images by size, has the system build an icon from one, and turns
 * icons into pixel lists that can be compared. Shown draws an icon on both backgrounds and hands
 * the pair to ShownOf, which also takes drawings made elsewhere; FirstDifference compares two such
 * results.
 */
#include "icon_pictures.h"

#include <fstream>
#include <iterator>
#include <sstream>

#include "icon_drawing.h"

namespace e2e {

std::map<int, std::vector<BYTE>> ReadIconFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    const std::vector<BYTE> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::map<int, std::vector<BYTE>> images;
    if (bytes.size() < 6) {
        return images;
    }
    // Little-endian count; the 16-byte entries follow the 6-byte header, so entry 2 starts at byte
    // 38.
    const int count = bytes[4] | bytes[5] << 8;
    for (int i = 0; i < count; ++i) {
        const size_t entry = 6 + 16 * static_cast<size_t>(i);
        if (entry + 16 > bytes.size()) {
            break;
        }
        auto dword = [&](size_t at) {
            return static_cast<size_t>(bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | bytes[at + 3] << 24);
        };
        // The width has one byte, so 256 is stored as 0. A later entry of the same width replaces
        // an earlier one.
        const int size = bytes[entry] == 0 ? 256 : bytes[entry];
        const size_t length = dword(entry + 8);
        const size_t offset = dword(entry + 12);
        // An entry whose data runs past the end of the file is skipped; later ones are still read.
        if (offset + length <= bytes.size()) {
            images[size].assign(bytes.begin() + offset, bytes.begin() + offset + length);
        }
    }
    return images;
}

Icon IconOfImage(const std::map<int, std::vector<BYTE>>& file, int size)
{
    auto image = file.find(size);
    if (image == file.end()) {
        return nullptr;
    }
    std::vector<BYTE> bytes = image->second;
    return Icon(
        ::CreateIconFromResourceEx(bytes.data(), static_cast<DWORD>(bytes.size()), TRUE, 0x00030000, size, size, 0));
}

namespace {

std::vector<RGBQUAD> Draw(HICON icon, int size, BYTE background)
{
    std::vector<RGBQUAD> pixels(static_cast<size_t>(size) * static_cast<size_t>(size));
    if (!DrawIconOnto(icon, size, size, background, pixels.data())) {
        // A failed drawing leaves no pixels, so ShownOf returns an empty picture.
        pixels.clear();
    }
    return pixels;
}

}  // namespace

IconPicture Shown(HICON icon, int size) { return ShownOf(Draw(icon, size, 0x00), Draw(icon, size, 0xFF)); }

IconPicture ShownOf(const std::vector<RGBQUAD>& onBlack, const std::vector<RGBQUAD>& onWhite)
{
    IconPicture picture;
    for (size_t i = 0; i < onBlack.size() && i < onWhite.size(); ++i) {
        const RGBQUAD b = onBlack[i];
        const RGBQUAD w = onWhite[i];
        // Background shows only where both drawings kept it: a black icon pixel is black on white
        // too, so it stays a colour.
        const bool clear = b.rgbRed == 0 && b.rgbGreen == 0 && b.rgbBlue == 0 && w.rgbRed == 0xFF &&
                           w.rgbGreen == 0xFF && w.rgbBlue == 0xFF;
        picture.push_back(clear ? std::nullopt : std::optional<Rgb>(Rgb{b.rgbRed, b.rgbGreen, b.rgbBlue}));
    }
    return picture;
}

std::string FirstDifference(const IconPicture& a, const IconPicture& b, int size)
{
    if (a.size() != b.size()) {
        return "sizes differ";
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i]) {
            std::ostringstream text;
            // Pixels run row by row: at size 16, index 35 is (3, 2).
            text << "pixel (" << i % size << ", " << i / size << ")";
            return text.str();
        }
    }
    return "";
}

}  // namespace e2e
