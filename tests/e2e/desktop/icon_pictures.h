#pragma once

// Icons as pictures, to compare what a window shows with the images of tallimer.exe's icon
// file: each image of the file made into an icon by the system, and any icon drawn at a size.

#include <windows.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "e2e_support.h"

namespace e2e {

struct IconDeleter {
    void operator()(HICON icon) const { ::DestroyIcon(icon); }
};
using Icon = std::unique_ptr<std::remove_pointer_t<HICON>, IconDeleter>;

// The images of an .ico file by size, each the bytes of one DIB or PNG.
std::map<int, std::vector<BYTE>> ReadIconFile(const std::string& path);
// One image of the file, made into an icon by the system; nullptr when there is none of that size.
Icon IconOfImage(const std::map<int, std::vector<BYTE>>& file, int size);

// What an icon shows when drawn at size x size: per pixel its colour, or nothing where the
// background shows through. Drawn once on black and once on white, so that a mask and an alpha
// channel count alike.
using IconPicture = std::vector<std::optional<Rgb>>;

// Drawn in this process.
IconPicture Shown(HICON icon, int size);
// From the same pair of drawings made elsewhere (IconFromInside), top row first.
IconPicture ShownOf(const std::vector<RGBQUAD>& onBlack, const std::vector<RGBQUAD>& onWhite);

// The first pixel where two pictures of size x size differ, as text, or empty when they are the same.
std::string FirstDifference(const IconPicture& a, const IconPicture& b, int size);

}  // namespace e2e
