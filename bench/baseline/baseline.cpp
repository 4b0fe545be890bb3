// The least a ticking window costs: an empty dialog that repaints an ellipse once a second.
// tools/bench measures it beside tallimer.exe. Like the clock it prints the time on every tick and
// sets its title once its first display is complete, so both are measured at the same points.
// Built twice more as the bench's floor: TALLIMER_PAINT_EVERY 0 only wakes once a second, and 6
// repaints its ellipse every sixth tick, ten times a minute, as the clock's face without the second
// hand repaints about as often. A command line "X Y" puts the dialog at that screen pixel, so that
// the bench can lay its programs out apart; "X Y tip" also loads comctl32 at start, as the clock
// does at the first hover, and shows a tooltip over the dialog for its first three seconds: what
// any program with a tooltip pays under Wine, for the clock's memory after its tooltips.
#include <windows.h>

#include <commctrl.h>

#include <cstdio>
#include <cstring>
#include <ctime>

namespace {

#ifndef TALLIMER_PAINT_EVERY
#define TALLIMER_PAINT_EVERY 1
#endif
constexpr int kPaintEvery = TALLIMER_PAINT_EVERY;  // ticks between forced repaints; 0 never
constexpr UINT_PTR kTimer = 1;
constexpr int kTipTicks = 3;  // ticks the tooltip shows for

// Where the dialog stands, and whether it shows a tooltip.
struct Place {
    POINT at;
    bool bTip;
};

HWND g_tip = nullptr;
TTTOOLINFOW g_tool{};

// A tracking tooltip over the dialog, shown at its middle; comctl32 is loaded by name, as the
// clock loads it, so that the program without "tip" never maps it.
void ShowTip(HWND hWnd)
{
    using InitFn = BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*);
    const HMODULE comctl = ::LoadLibraryW(L"comctl32.dll");
    const auto init = comctl ? reinterpret_cast<InitFn>(reinterpret_cast<void*>(::GetProcAddress(comctl, "InitCommonControlsEx")))
                             : nullptr;
    const INITCOMMONCONTROLSEX classes{sizeof(classes), ICC_TAB_CLASSES};
    if (!init || !init(&classes)) {
        return;
    }
    g_tip = ::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP,
                              CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, hWnd, nullptr,
                              ::GetModuleHandleW(nullptr), nullptr);
    if (!g_tip) {
        return;
    }
    static wchar_t text[] = L"Built-in rule: no daylight time\r\nUTC+09:00\r\nSat 26 Dec 2026\r\nNo clock changes ahead";
    g_tool.cbSize = TTTOOLINFOW_V2_SIZE;
    g_tool.uFlags = TTF_IDISHWND | TTF_TRACK | TTF_ABSOLUTE;
    g_tool.hwnd = hWnd;
    g_tool.uId = reinterpret_cast<UINT_PTR>(hWnd);
    g_tool.lpszText = text;
    ::SendMessageW(g_tip, TTM_SETMAXTIPWIDTH, 0, 480);
    ::SendMessageW(g_tip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&g_tool));
    RECT rc{};
    ::GetWindowRect(hWnd, &rc);
    ::SendMessageW(g_tip, TTM_TRACKPOSITION, 0, MAKELPARAM((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2));
    ::SendMessageW(g_tip, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&g_tool));
}

void Tick(HWND hWnd)
{
    static int ticks = 0;
    static int shown = 0;
    if (g_tip && ++shown == kTipTicks) {
        ::SendMessageW(g_tip, TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&g_tool));
    }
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
        if (const auto* place = reinterpret_cast<const Place*>(lParam)) {
            ::SetWindowPos(hWnd, nullptr, place->at.x, place->at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            if (place->bTip) {
                ShowTip(hWnd);
            }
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
    Place place{};
    char word[8] = {};
    const int fields = lpCmdLine ? std::sscanf(lpCmdLine, "%ld %ld %7s", &place.at.x, &place.at.y, word) : 0;
    const bool placed = fields >= 2;
    place.bTip = fields == 3 && std::strcmp(word, "tip") == 0;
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
