// A small top-level window of another process, as the panel is one: it reports on its standard
// output each desktop message it gets (display and time changes, the end of the session), with
// the screen as it sees it at that moment, one flushed line each. The first line, "ready",
// carries its window handle as the third field.
//
//     MESSAGE WPARAM LPARAM screen=WxH virtual=X,Y,WxH monitors=N dpi=D
//
// With "--panel-frame X Y W H ICON TITLE" it is instead a plain window in the panel's frame (its
// template's styles, an icon file's icons, a title), at that place and outer size: what Wine
// draws of such a frame by itself, beside the panel's.
#include <windows.h>

#include <cstdio>
#include <cstdlib>

namespace {

void Report(const char* message, WPARAM wParam, LPARAM lParam)
{
    HDC screen = ::GetDC(nullptr);
    const int dpi = ::GetDeviceCaps(screen, LOGPIXELSX);
    ::ReleaseDC(nullptr, screen);
    std::printf("%s %lu %ld screen=%dx%d virtual=%d,%d,%dx%d monitors=%d dpi=%d\n", message,
                static_cast<unsigned long>(wParam), static_cast<long>(lParam), ::GetSystemMetrics(SM_CXSCREEN),
                ::GetSystemMetrics(SM_CYSCREEN), ::GetSystemMetrics(SM_XVIRTUALSCREEN),
                ::GetSystemMetrics(SM_YVIRTUALSCREEN), ::GetSystemMetrics(SM_CXVIRTUALSCREEN),
                ::GetSystemMetrics(SM_CYVIRTUALSCREEN), ::GetSystemMetrics(SM_CMONITORS), dpi);
    std::fflush(stdout);
}

LRESULT CALLBACK ProbeProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_DISPLAYCHANGE:
        Report("WM_DISPLAYCHANGE", wParam, lParam);
        return 0;
    case WM_TIMECHANGE:
        Report("WM_TIMECHANGE", wParam, lParam);
        return 0;
    case WM_DPICHANGED:
        Report("WM_DPICHANGED", wParam, lParam);
        return 0;
    case WM_QUERYENDSESSION:
        Report("WM_QUERYENDSESSION", wParam, lParam);
        return TRUE;
    case WM_ENDSESSION:
        Report("WM_ENDSESSION", wParam, lParam);
        return 0;
    case WM_DESTROY:
        ::PostQuitMessage(0);
        return 0;
    default:
        return ::DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

}  // namespace

// The panel's frame, from the arguments after "--panel-frame"; nullptr when they are not all there.
HWND MakePanelFrame(HINSTANCE instance, const wchar_t* windowClass)
{
    int count = 0;
    wchar_t** args = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (!args || count != 8 || lstrcmpW(args[1], L"--panel-frame") != 0) {
        return nullptr;
    }
    const int x = _wtoi(args[2]);
    const int y = _wtoi(args[3]);
    const int width = _wtoi(args[4]);
    const int height = _wtoi(args[5]);
    HWND hwnd =
        ::CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_APPWINDOW | WS_EX_STATICEDGE, windowClass, args[7],
                          WS_POPUP | WS_CAPTION | WS_SYSMENU, x, y, width, height, nullptr, nullptr, instance, nullptr);
    if (hwnd) {
        const int big = ::GetSystemMetrics(SM_CXICON);
        const int small = ::GetSystemMetrics(SM_CXSMICON);
        const auto icon = [&](int size) {
            return reinterpret_cast<LPARAM>(::LoadImageW(nullptr, args[6], IMAGE_ICON, size, size, LR_LOADFROMFILE));
        };
        ::SendMessageW(hwnd, WM_SETICON, ICON_BIG, icon(big));
        ::SendMessageW(hwnd, WM_SETICON, ICON_SMALL, icon(small));
        ::ShowWindow(hwnd, SW_SHOW);
    }
    ::LocalFree(args);
    return hwnd;
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = ProbeProc;
    windowClass.hInstance = instance;
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = L"TallimerDesktopProbe";
    if (!::RegisterClassW(&windowClass)) {
        return 1;
    }
    HWND hwnd =
        ::GetCommandLineW() && wcsstr(::GetCommandLineW(), L"--panel-frame")
            ? MakePanelFrame(instance, windowClass.lpszClassName)
            : ::CreateWindowExW(WS_EX_TOOLWINDOW, windowClass.lpszClassName, L"Desktop probe",
                                WS_POPUP | WS_VISIBLE | WS_CAPTION, 0, 0, 160, 60, nullptr, nullptr, instance, nullptr);
    if (!hwnd) {
        return 1;
    }
    Report("ready", 0, reinterpret_cast<LPARAM>(hwnd));
    MSG msg;
    while (::GetMessageW(&msg, nullptr, 0, 0) > 0) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
    return static_cast<int>(msg.wParam);
}
