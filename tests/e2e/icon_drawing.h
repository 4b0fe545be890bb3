#pragma once

#include <windows.h>

#include <cstring>

#include "top_down_dib.h"

namespace e2e {

// Draws the icon at width x height on a background of one byte value into out (width x height
// pixels, top row first). False when the picture could not be made or the icon not drawn.
inline bool DrawIconOnto(HICON icon, int width, int height, BYTE background, RGBQUAD* out)
{
    BITMAPINFO info = TopDownDib(width, height);
    void* bits = nullptr;
    HDC dc = ::CreateCompatibleDC(nullptr);
    HBITMAP bitmap = dc ? ::CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0) : nullptr;
    bool drawn = false;
    if (bitmap && bits) {
        HGDIOBJ old = ::SelectObject(dc, bitmap);
        const size_t bytes = static_cast<size_t>(width) * static_cast<size_t>(height) * sizeof(RGBQUAD);
        std::memset(bits, background, bytes);
        drawn = ::DrawIconEx(dc, 0, 0, icon, width, height, 0, nullptr, DI_NORMAL) != FALSE;
        ::GdiFlush();
        std::memcpy(out, bits, bytes);
        ::SelectObject(dc, old);
    }
    if (bitmap) {
        ::DeleteObject(bitmap);
    }
    if (dc) {
        ::DeleteDC(dc);
    }
    return drawn;
}

}  // namespace e2e
