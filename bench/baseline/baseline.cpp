// The least a ticking window costs: an empty dialog that repaints an ellipse once a second.
// tools/bench measures it beside tallimer.exe. Like the clock it prints the time on every tick and
// sets its title once its first display is complete, so both are measured at the same points.
// Built twice more as the bench's floor: TALLIMER_PAINT_EVERY 0 only wakes once a second, and 6
// repaints its ellipse every sixth tick, ten times a minute, as the clock's face without the second
// hand repaints about as often. A command line "X Y" puts the dialog at that screen pixel, so that
// the bench can lay its programs out apart.
#include <windows.h>

#include <cstdio>
#include <ctime>

namespace {

#ifndef TALLIMER_PAINT_EVERY
#define TALLIMER_PAINT_EVERY 1
#endif
constexpr int kPaintEvery = TALLIMER_PAINT_EVERY;  // ticks between forced repaints; 0 never
constexpr UINT_PTR kTimer = 1;

void Tick(HWND hWnd)
{
    static int ticks = 0;
    char szTime[9] = {};
    _strtime(szTime);
    std::printf("OS time:\t\t\t\t%s\n", szTime);
    std::fflush(stdout);
    if (kPaintEvery > 0 && ticks++ % kPaintEvery == 0) {
        ::RedrawWindow(hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }
}

INT_PTR CALLBACK DialogProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        if (const auto* place = reinterpret_cast<const POINT*>(lParam)) {
            ::SetWindowPos(hWnd, nullptr, place->x, place->y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
        ::SetTimer(hWnd, kTimer, 1000, nullptr);
        Tick(hWnd);
        ::SetWindowTextA(hWnd, " baseline");
        return TRUE;
    case WM_TIMER:
        Tick(hWnd);
        return TRUE;
    case WM_PAINT: {
        PAINTSTRUCT ps{};
        HDC hdc = ::BeginPaint(hWnd, &ps);
        RECT rc{};
        ::GetClientRect(hWnd, &rc);
        ::Ellipse(hdc, rc.right / 2, 0, rc.right, rc.bottom);
        ::EndPaint(hWnd, &ps);
        return TRUE;
    }
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            ::EndDialog(hWnd, LOWORD(wParam));
            return TRUE;
        }
        return FALSE;
    default:
        return FALSE;
    }
}

// An in-memory dialog template the size of the clock panel: no resources needed.
struct alignas(4) Template {
    DLGTEMPLATE header;
    WORD menu = 0;
    WORD windowClass = 0;
    WORD title = 0;
};

}  // namespace

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE, LPSTR lpCmdLine, int)
{
    POINT place{};
    const bool placed = lpCmdLine && std::sscanf(lpCmdLine, "%ld %ld", &place.x, &place.y) == 2;
    Template t{};
    t.header.style = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU;
    t.header.dwExtendedStyle = WS_EX_TOOLWINDOW | WS_EX_APPWINDOW;
    t.header.x = 0;
    t.header.y = 0;
    t.header.cx = 165;
    t.header.cy = 67;
    ::DialogBoxIndirectParamA(hInstance, &t.header, nullptr, &DialogProc,
                              placed ? reinterpret_cast<LPARAM>(&place) : 0);
    return 0;
}
