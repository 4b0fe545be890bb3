// A small top-level window of another process, as the panel is one: it reports on its standard
// output each desktop message it gets (display and time changes, the end of the session), with
// the screen as it sees it at that moment, one flushed line each. The first line, "ready",
// carries its window handle as the third field.
//
//     MESSAGE WPARAM LPARAM screen=WxH virtual=X,Y,WxH monitors=N dpi=D
#include <windows.h>

#include <cstdio>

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
        ::CreateWindowExW(WS_EX_TOOLWINDOW, windowClass.lpszClassName, L"Desktop probe",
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
