#pragma once

// What the running-clock cases share beyond the support library: messages sent from inside the
// program, and pictures: the banner's file and the static that shows it.

#include <optional>
#include <string>
#include <vector>

#include "e2e_support.h"

namespace e2e {

// ---- Messages that only a thread of the program itself can send under Wine

// Sends the message from the window's own thread, through a hook of the probe DLL; nothing when
// the hook could not be set or the window did not answer in time.
std::optional<LRESULT> SendFromInside(HWND hwnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
// The texts of the window's system menu, read by its own thread, in menu order (a separator as an
// empty text); nothing when the hook could not be set.
std::optional<std::vector<std::wstring>> SystemMenuFromInside(HWND hwnd);

// ---- Pictures

// An uncompressed 8-bit BMP file, read by its own bytes.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<Rgb> pixels;  // top row first
    Rgb At(int x, int y) const
    {
        return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
    }
};
// Nothing when the file is missing or is not an uncompressed 8-bit BMP. `path` may be a Linux
// path: Wine's drive Z: is the Linux root.
std::optional<Picture> ReadPicture8(const std::string& path);

// The child window of `parent` of the given class whose style has `typeBits` in SS_TYPEMASK.
HWND FindStatic(HWND parent, DWORD typeBits);

}  // namespace e2e
