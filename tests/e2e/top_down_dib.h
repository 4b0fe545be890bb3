#pragma once

#include <windows.h>

namespace e2e {

// The header of a 32-bit picture of width x height for CreateDIBSection, its top row first.
inline BITMAPINFO TopDownDib(int width, int height)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

}  // namespace e2e
