// The notification-area icon's callback message decoded, and its picture at every DPI from 96 to
// 192, at the system's small-icon size for that DPI, as GetSystemMetricsForDpi gives it (Wine has
// it: the fallback for older systems is not reached here).
#include <windows.h>

#include <gtest/gtest.h>

#include "TrayIcon.h"

namespace {

// The classic callback: the icon's id in wParam, the mouse message in lParam's low word (a newer
// shell's version 4 would put the id in the high word, which is not asked for and so ignored).
TEST(NotifyIcon, CallbackMessagesDecode)
{
    struct Case {
        WPARAM wParam;
        LPARAM lParam;
        UINT nMouseMessage;
        UINT nIconId;
    };
    const Case cases[] = {
        {1, WM_LBUTTONUP, WM_LBUTTONUP, 1},
        {1, WM_RBUTTONUP, WM_RBUTTONUP, 1},
        {1, WM_CONTEXTMENU, WM_CONTEXTMENU, 1},
        {7, WM_MOUSEMOVE, WM_MOUSEMOVE, 7},
        {0xFFFF, static_cast<LPARAM>(0x00070205), WM_RBUTTONUP, 0xFFFF},
    };
    for (const Case& c : cases) {
        const TrayEventArgs args = DecodeTrayEvent(WindowMessage{WM_APP + 1, c.wParam, c.lParam});
        EXPECT_EQ(args.nMouseMessage, c.nMouseMessage) << c.lParam;
        EXPECT_EQ(args.nIconId, c.nIconId) << c.wParam;
    }
}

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
