// The notification-area icon's picture at every DPI from 96 to 192, at the system's small-icon
// size for that DPI, as GetSystemMetricsForDpi gives it (Wine has it: the fallback for older
// systems is not reached here).
#include <windows.h>

#include <gtest/gtest.h>

#include "TrayIcon.h"

namespace {

SIZE IconSize(HICON hIcon)
{
    ICONINFO info{};
    if (!::GetIconInfo(hIcon, &info)) {
        return SIZE{};
    }
    BITMAP mask{};
    ::GetObjectW(info.hbmMask, sizeof(mask), &mask);
    ::DeleteObject(info.hbmMask);
    if (info.hbmColor) {
        ::DeleteObject(info.hbmColor);
    }
    // Without a colour bitmap the mask holds both halves; the icons here have one.
    return SIZE{mask.bmWidth, info.hbmColor ? mask.bmHeight : mask.bmHeight / 2};
}

TEST(NotifyIcon, EveryDpiGetsTheSmallIconSizeForIt)
{
    using GetSystemMetricsForDpiFn = int(WINAPI*)(int, UINT);
    const auto getForDpi = reinterpret_cast<GetSystemMetricsForDpiFn>(
        reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleW(L"user32.dll"), "GetSystemMetricsForDpi")));
    ASSERT_NE(getForDpi, nullptr);
    for (int nDpi = 96; nDpi <= 192; ++nDpi) {
        SCOPED_TRACE(nDpi);
        HICON hIcon = LoadNotifyIcon(nDpi);
        ASSERT_NE(hIcon, nullptr);
        const SIZE size = IconSize(hIcon);
        EXPECT_EQ(size.cx, getForDpi(SM_CXSMICON, static_cast<UINT>(nDpi)));
        EXPECT_EQ(size.cy, getForDpi(SM_CYSMICON, static_cast<UINT>(nDpi)));
        ::DestroyIcon(hIcon);
    }
    // The sizes the icon has an image of, at the usual DPIs.
    for (const auto& [nDpi, nSize] : {std::pair{96, 16}, std::pair{120, 20}, std::pair{144, 24}, std::pair{192, 32}}) {
        HICON hIcon = LoadNotifyIcon(nDpi);
        EXPECT_EQ(IconSize(hIcon).cx, nSize) << nDpi;
        ::DestroyIcon(hIcon);
    }
}

}  // namespace
