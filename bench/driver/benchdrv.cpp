// The Windows side of tools/bench and tools/soak: it does to a running program what a user or the
// window manager would, and answers what only a Windows process can see. The measuring script starts
// the programs itself (so that it knows their Linux processes) and talks to this driver over its
// standard input and output, one command line in, one answer line out:
//
//   reset                      delete the clock's settings, so that every run starts from the defaults
//   shown EXE TIMEOUT_MS       wait for EXE's panel to be visible with its title set, and then for
//                              its last pixel: the panel and every control painted and the face's
//                              colour on the screen; answers both moments, in microseconds of Unix time
//   set NAME VALUE             write the clock's REG_DWORD setting NAME, for the next start
//   rows N                     store N rows (1 to 12) in the clock's Cities key for the next start:
//                              Count and Zone1 to ZoneN, zones of Windows' Time Zones key, each
//                              with an empty name (the zone's first place)
//   resize EXE COUNT           grow the face by a pixel each way and shrink it back, COUNT times, each
//                              size painted at once; answers the microseconds per change
//   repaint EXE COUNT          force COUNT synchronous repaints of the face (the panel itself for a
//                              program without a face); answers the microseconds per repaint
//   check EXE                  read screen pixels of the face and compare them with its colours
//   options EXE COUNT          open the options dialog from the system menu and cancel it, COUNT times
//   cities EXE COUNT           the same with the Cities dialog
//   tray EXE COUNT             turn the notification-area icon on from the system menu, open its menu
//                              with a right click and close it with Escape, and turn the icon off,
//                              COUNT times, each step waited for in Wine's notification area
//   shift EXE COUNT            show another time and return to now, COUNT times: a Page Up then Home,
//                              and a wheel notch then a click, each waited for in the title
//   point EXE WHERE            rest the pointer (SetCursorPos, as a moved mouse does) on the first
//                              row's time field ("field"), on the face ("face"), or on the screen
//                              outside every window of ours ("away"); answers the screen point
//   latency EXE WHAT COUNT     the milliseconds from a user's action to its answer on the screen, COUNT
//                              times, answered as "latency WHAT N ms1 ms2 ...": WHAT is
//                              "cities" (the Cities dialog opened from the system menu until it is
//                              visible; each cancelled and waited for), "find" ("lo" typed into
//                              the first zone list and two Backspaces, each key until the list
//                              has its new lines and is painted: four figures a round, the answer
//                              starting "lines" and the list's lines before and after each key of
//                              the first round), "format"
//                              (12-hour and back to 24-hour from the system menu until the first
//                              row's time shows it and the panel has painted: two a round), or
//                              "floor" (a posted message and a sent one answered by EXE, and its
//                              windows painted: the least any answer costs)
//   tip EXE                    whether the program's tooltip is on the screen: "tip shown" or "tip hidden"
//   close EXE                  send IDCANCEL to the panel
//   quit
//
// Every wait is bounded; an answer starting with "error" says what did not happen.
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr UINT kSysOptions = 0x0010;  // the panel's "&Options..." system-menu command
constexpr UINT kSysCities = 0x0040;   // and its "&Cities..."
constexpr UINT kSys24Hour = 0x0070;   // its row formats: 24-hour
constexpr UINT kSys12Hour = 0x0080;   // and 12-hour
constexpr UINT kSysTray = 0x00D0;     // "Show in the noti&fication area"
constexpr int kFirstZoneList = 1061;  // the Cities dialog's zone list (IDC_CITY_ZONE)
// Typed into the zone list, letter by letter: every zone's name has "(UTC" and its key "Standard
// Time", so most single letters would keep nearly the whole list; "l" keeps about half, "lo" a few.
constexpr wchar_t kFindWord[] = L"lo";
constexpr char kFaceClass[] = "TallimerWnd";
constexpr char kDialogClass[] = "#32770";
constexpr char kSettingsKey[] = "Software\\Corvanta\\tallimer";
constexpr char kConfigKey[] = "Software\\Corvanta\\tallimer\\Config";
constexpr char kCitiesKey[] = "Software\\Corvanta\\tallimer\\Cities";
constexpr char kTimeZonesKey[] = "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Time Zones";
// The rows "rows" stores: twelve cities a person might keep, every one a key of every Windows.
constexpr const char* kRowZones[] = {
    "Pacific Standard Time",   "Eastern Standard Time",      "GMT Standard Time",
    "W. Europe Standard Time", "Tokyo Standard Time",        "India Standard Time",
    "China Standard Time",     "AUS Eastern Standard Time",  "E. South America Standard Time",
    "Russian Standard Time",   "South Africa Standard Time", "Arabian Standard Time"};

// The default face: dark blue, with the rim and dots blended from it and the default cream window.
constexpr COLORREF kFaceColour = RGB(0, 0, 128);
constexpr COLORREF kRimColour = RGB(127, 127, 183);
// The baseline's ellipse: the stock white brush.
constexpr COLORREF kBaselineColour = RGB(255, 255, 255);

long long UnixMicroseconds()
{
    // Wine reads this from the Linux clock to the microsecond, so it compares with the script's clock.
    FILETIME ft{};
    ::GetSystemTimeAsFileTime(&ft);
    ULARGE_INTEGER t{};
    t.LowPart = ft.dwLowDateTime;
    t.HighPart = ft.dwHighDateTime;
    constexpr unsigned long long kUnixEpoch = 116444736000000000ULL;  // 1970-01-01 in 100 ns units
    return static_cast<long long>((t.QuadPart - kUnixEpoch) / 10);
}

double Seconds()
{
    LARGE_INTEGER f{};
    LARGE_INTEGER c{};
    ::QueryPerformanceFrequency(&f);
    ::QueryPerformanceCounter(&c);
    return static_cast<double>(c.QuadPart) / static_cast<double>(f.QuadPart);
}

void Answer(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Answer(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::vfprintf(stdout, format, args);
    va_end(args);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

std::string ProcessName(DWORD pid)
{
    std::string name;
    HANDLE process = ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
    if (!process) {
        return name;
    }
    char path[MAX_PATH] = {};
    DWORD size = MAX_PATH;
    if (::QueryFullProcessImageNameA(process, 0, path, &size)) {
        const char* slash = std::strrchr(path, '\\');
        name = slash ? slash + 1 : path;
    }
    ::CloseHandle(process);
    return name;
}

bool HasClass(HWND hWnd, const char* className)
{
    char buffer[64] = {};
    ::GetClassNameA(hWnd, buffer, sizeof buffer);
    return std::strcmp(buffer, className) == 0;
}

// The visible, unowned top-level dialogs of the process whose image is exe.
struct PanelSearch {
    const char* exe;
    std::vector<HWND> found;
};

BOOL CALLBACK CollectPanel(HWND hWnd, LPARAM lParam)
{
    auto* search = reinterpret_cast<PanelSearch*>(lParam);
    if (!::IsWindowVisible(hWnd) || ::GetWindow(hWnd, GW_OWNER) || !HasClass(hWnd, kDialogClass)) {
        return TRUE;
    }
    DWORD pid = 0;
    ::GetWindowThreadProcessId(hWnd, &pid);
    if (_stricmp(ProcessName(pid).c_str(), search->exe) == 0) {
        search->found.push_back(hWnd);
    }
    return TRUE;
}

HWND FindPanel(const char* exe)
{
    PanelSearch search{exe, {}};
    ::EnumWindows(&CollectPanel, reinterpret_cast<LPARAM>(&search));
    return search.found.size() == 1 ? search.found.front() : nullptr;
}

// The clock's face, or the panel itself for a program that paints its panel.
HWND FindFace(HWND panel)
{
    HWND face = ::FindWindowExA(panel, nullptr, kFaceClass, nullptr);
    return face ? face : panel;
}

bool TitleSet(HWND hWnd)
{
    // InternalGetWindowText reads the stored title without a message, so a busy program cannot
    // hold the poll up.
    WCHAR title[128] = {};
    const int length = ::InternalGetWindowText(hWnd, title, 128);
    return length > 1 && title[0] == L' ';
}

bool FacePainted(HWND panel);

// True when the panel and each of its visible controls has painted: none has an update region left.
bool ControlsPainted(HWND panel)
{
    if (::GetUpdateRect(panel, nullptr, FALSE)) {
        return false;
    }
    for (HWND child = ::GetWindow(panel, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        if (::IsWindowVisible(child) && ::GetUpdateRect(child, nullptr, FALSE)) {
            return false;
        }
    }
    return true;
}

// Polls every millisecond until the process's panel is visible with its title (what the bench has
// always called shown), then until its last pixel is on the screen.
void Shown(const char* exe, int timeoutMs)
{
    const double deadline = Seconds() + timeoutMs / 1000.0;
    long long shown = 0;
    while (Seconds() < deadline) {
        HWND panel = FindPanel(exe);
        if (panel && !shown && TitleSet(panel)) {
            shown = UnixMicroseconds();
        }
        if (panel && shown && ControlsPainted(panel) && FacePainted(panel)) {
            Answer("shown %lld %lld", shown, UnixMicroseconds());
            return;
        }
        ::Sleep(1);
    }
    Answer("error %s not %s within %d ms", exe, shown ? "painted" : "shown", timeoutMs);
}

void Repaint(const char* exe, int count)
{
    HWND panel = FindPanel(exe);
    if (!panel) {
        Answer("error no panel of %s", exe);
        return;
    }
    HWND face = FindFace(panel);
    const double start = Seconds();
    for (int i = 0; i < count; ++i) {
        // RDW_UPDATENOW sends the paint to the other process and waits for it, so each call is one
        // whole paint, not an invalidation that the next one merges with.
        if (!::RedrawWindow(face, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW)) {
            Answer("error repaint %d of %s failed", i, exe);
            return;
        }
    }
    const double elapsed = Seconds() - start;
    Answer("repainted %d %.1f", count, count > 0 ? elapsed * 1e6 / count : 0.0);
}

// Changes the face's size as a DPI change does, and back: each size paints its dial anew.
void Resize(const char* exe, int count)
{
    HWND panel = FindPanel(exe);
    HWND face = panel ? ::FindWindowExA(panel, nullptr, kFaceClass, nullptr) : nullptr;
    if (!face) {
        Answer("error no face of %s", exe);
        return;
    }
    RECT rc{};
    ::GetClientRect(face, &rc);
    const double start = Seconds();
    for (int i = 0; i < 2 * count; ++i) {
        const int grow = i % 2 == 0 ? 1 : 0;
        const UINT flags = SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE;
        if (!::SetWindowPos(face, nullptr, 0, 0, rc.right + grow, rc.bottom + grow, flags) ||
            !::RedrawWindow(face, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW)) {
            Answer("error size change %d of %s failed", i, exe);
            return;
        }
    }
    const double elapsed = Seconds() - start;
    Answer("resized %d %.1f", 2 * count, count > 0 ? elapsed * 1e6 / (2 * count) : 0.0);
}

void Set(const char* name, int value)
{
    HKEY key = nullptr;
    if (::RegCreateKeyExA(HKEY_CURRENT_USER, kConfigKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr) !=
        ERROR_SUCCESS) {
        Answer("error cannot open the settings key");
        return;
    }
    const DWORD data = static_cast<DWORD>(value);
    const LONG written = ::RegSetValueExA(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&data), sizeof data);
    ::RegCloseKey(key);
    if (written != ERROR_SUCCESS) {
        Answer("error cannot write %s", name);
        return;
    }
    Answer("set %s %d", name, value);
}

void Rows(int count)
{
    constexpr int kMost = static_cast<int>(std::size(kRowZones));
    if (count < 1 || count > kMost) {
        Answer("error rows takes 1 to %d, not %d", kMost, count);
        return;
    }
    for (int n = 0; n < count; ++n) {
        HKEY zone = nullptr;
        const std::string path = std::string(kTimeZonesKey) + "\\" + kRowZones[n];
        if (::RegOpenKeyExA(HKEY_LOCAL_MACHINE, path.c_str(), 0, KEY_READ, &zone) != ERROR_SUCCESS) {
            Answer("error no zone key %s", kRowZones[n]);
            return;
        }
        ::RegCloseKey(zone);
    }
    HKEY key = nullptr;
    if (::RegCreateKeyExA(HKEY_CURRENT_USER, kCitiesKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr) !=
        ERROR_SUCCESS) {
        Answer("error cannot open the Cities key");
        return;
    }
    const DWORD stored = static_cast<DWORD>(count);
    bool written = ::RegSetValueExA(key, "Count", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&stored),
                                    sizeof stored) == ERROR_SUCCESS;
    for (int n = 0; n < count && written; ++n) {
        const std::string zone = kRowZones[n];
        const std::string number = std::to_string(n + 1);
        written =
            ::RegSetValueExA(key, ("Zone" + number).c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(zone.c_str()),
                             static_cast<DWORD>(zone.size() + 1)) == ERROR_SUCCESS &&
            ::RegSetValueExA(key, ("Name" + number).c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(""), 1) ==
                ERROR_SUCCESS;
    }
    ::RegCloseKey(key);
    if (!written) {
        Answer("error cannot write the Cities key");
        return;
    }
    Answer("rows %d", count);
}

// Degrees between two directions, 0..180.
double AngleBetween(double a, double b)
{
    const double d = std::fmod(std::fabs(a - b), 360.0);
    return d > 180.0 ? 360.0 - d : d;
}

// Nearest integer, exact halves toward zero: the face's own rounding, written out again here.
int Round(double x)
{
    const double r = std::floor(x + 0.5);
    return (r - x == 0.5 && x > 0) ? static_cast<int>(r) - 1 : static_cast<int>(r);
}

struct Probe {
    POINT at;  // client coordinates of the face
    COLORREF want;
    const char* what;
};

// Two pixels of the face that no hand can cover now: one on the dial halfway out, in the direction
// farthest from every hand, and the centre of the 12 or 6 o'clock dot, whichever is farther from them.
std::vector<Probe> FaceProbes(int width, int height)
{
    SYSTEMTIME now{};
    ::GetLocalTime(&now);
    const double hourAngle = 30.0 * (now.wHour % 12) + now.wMinute / 2.0;
    const double minuteAngle = 6.0 * now.wMinute + now.wSecond / 10.0;
    const double secondAngle = 6.0 * now.wSecond;
    // A few seconds of margin: the hands may move while the pixels are read.
    auto clearance = [&](double angle) {
        return std::min(
            {AngleBetween(angle, hourAngle), AngleBetween(angle, minuteAngle), AngleBetween(angle, secondAngle)});
    };

    const int cx = width / 2;
    const int cy = height / 2;
    double best = 15.0;
    for (double angle = 15.0; angle < 360.0; angle += 30.0) {
        if (clearance(angle) > clearance(best)) {
            best = angle;
        }
    }
    const double radians = best * 3.141592654 / 180.0;
    const POINT dial{cx + Round(0.5 * cy * std::sin(radians)), cy - Round(0.5 * cy * std::cos(radians))};

    // A dot's box spans x-1..x+2 by y-2..y+1 (right and bottom exclusive): its middle pixel is (x, y-1).
    const double r = cy / 10.0 - cy;
    const bool top = clearance(0.0) >= clearance(180.0);
    const int dotY = top ? Round(r + cy) : Round(cy - r);
    const POINT dot{cx, dotY - 1};
    return {{dial, kFaceColour, "dial"}, {dot, kRimColour, "dot"}};
}

// The probes of a face, or of the baseline's ellipse.
std::vector<Probe> ProbesOf(HWND panel, HWND face)
{
    RECT rc{};
    ::GetClientRect(face, &rc);
    if (face == panel) {
        // The baseline's ellipse fills the right half of its panel.
        return {{{rc.right * 3 / 4, rc.bottom / 2}, kBaselineColour, "ellipse"}};
    }
    return FaceProbes(rc.right, rc.bottom);
}

// The face's colour halfway out on its dial is on the screen.
bool FacePainted(HWND panel)
{
    HWND face = FindFace(panel);
    const Probe probe = ProbesOf(panel, face).front();
    POINT at = probe.at;
    ::ClientToScreen(face, &at);
    HDC screen = ::GetDC(nullptr);
    const COLORREF got = ::GetPixel(screen, at.x, at.y);
    ::ReleaseDC(nullptr, screen);
    return got == probe.want;
}

void Check(const char* exe)
{
    HWND panel = FindPanel(exe);
    if (!panel) {
        Answer("error no panel of %s", exe);
        return;
    }
    HWND face = FindFace(panel);
    const std::vector<Probe> probes = ProbesOf(panel, face);
    // Above the other programs' panels, which at a high DPI overlap it on a small screen; then
    // paint once more and let the X server catch up, so the screen shows the latest paint.
    constexpr UINT kZOrderOnly = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
    ::SetWindowPos(panel, HWND_TOPMOST, 0, 0, 0, 0, kZOrderOnly);
    ::RedrawWindow(face, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    ::Sleep(200);

    HDC screen = ::GetDC(nullptr);
    std::string report;
    bool ok = true;
    for (const Probe& probe : probes) {
        POINT at = probe.at;
        ::ClientToScreen(face, &at);
        const COLORREF got = ::GetPixel(screen, at.x, at.y);
        char line[160];
        std::snprintf(line, sizeof line, " %s(%ld,%ld)=%d,%d,%d", probe.what, probe.at.x, probe.at.y, GetRValue(got),
                      GetGValue(got), GetBValue(got));
        report += line;
        if (got != probe.want) {
            ok = false;
            std::snprintf(line, sizeof line, "[want %d,%d,%d]", GetRValue(probe.want), GetGValue(probe.want),
                          GetBValue(probe.want));
            report += line;
        }
    }
    ::ReleaseDC(nullptr, screen);
    ::SetWindowPos(panel, HWND_NOTOPMOST, 0, 0, 0, 0, kZOrderOnly);
    Answer("%s%s", ok ? "face ok" : "error face wrong:", report.c_str());
}

struct OwnedSearch {
    HWND owner;
    HWND found;
};

BOOL CALLBACK FindOwned(HWND hWnd, LPARAM lParam)
{
    auto* search = reinterpret_cast<OwnedSearch*>(lParam);
    if (::IsWindowVisible(hWnd) && ::GetWindow(hWnd, GW_OWNER) == search->owner && HasClass(hWnd, kDialogClass)) {
        search->found = hWnd;
        return FALSE;
    }
    return TRUE;
}

HWND OwnedDialog(HWND owner)
{
    OwnedSearch search{owner, nullptr};
    ::EnumWindows(&FindOwned, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

template <typename Done> bool WaitFor(Done done, int timeoutMs)
{
    const double deadline = Seconds() + timeoutMs / 1000.0;
    while (!done()) {
        if (Seconds() > deadline) {
            return false;
        }
        ::Sleep(1);
    }
    return true;
}

// Runs round(panel, n) for n from 1 to count on the process's panel and answers the name, the count
// and the milliseconds a round took; a round that fails answers its error, and the run ends there.
template <typename Round> void TimeRounds(const char* exe, int count, const char* name, Round round)
{
    HWND panel = FindPanel(exe);
    if (!panel) {
        Answer("error no panel of %s", exe);
        return;
    }
    const double start = Seconds();
    for (int n = 1; n <= count; ++n) {
        if (!round(panel, n)) {
            return;
        }
    }
    Answer("%s %d %.1f", name, count, count > 0 ? (Seconds() - start) * 1000.0 / count : 0.0);
}

// Opens the dialog of a system-menu command and cancels it, count times; answers the
// milliseconds per opening under the given name.
void OpenAndCancel(const char* exe, int count, UINT command, const char* name)
{
    TimeRounds(exe, count, name, [&](HWND panel, int n) {
        // Posted: the command runs the dialog modally, so a sent one would not return until it closed.
        ::PostMessageA(panel, WM_SYSCOMMAND, command, 0);
        HWND dialog = nullptr;
        if (!WaitFor([&] { return (dialog = OwnedDialog(panel)) != nullptr; }, 5000)) {
            Answer("error %s dialog %d did not open", name, n);
            return false;
        }
        ::PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        if (!WaitFor([&] { return !::IsWindow(dialog); }, 5000)) {
            Answer("error %s dialog %d did not close", name, n);
            return false;
        }
        return true;
    });
}

// The icons Wine's own notification area shows now: on a display without a system tray, explorer's
// "Wine System Tray" window, one child an icon.
int TrayIconCount()
{
    int count = 0;
    for (HWND tray = ::FindWindowExA(nullptr, nullptr, "__winex11_standalone_tray", nullptr); tray;
         tray = ::FindWindowExA(nullptr, tray, "__winex11_standalone_tray", nullptr)) {
        for (HWND icon = ::FindWindowExA(tray, nullptr, "__winex11_tray_icon", nullptr); icon;
             icon = ::FindWindowExA(tray, icon, "__winex11_tray_icon", nullptr)) {
            ++count;
        }
    }
    return count;
}

HWND FirstTrayIcon()
{
    HWND tray = ::FindWindowExA(nullptr, nullptr, "__winex11_standalone_tray", nullptr);
    return tray ? ::FindWindowExA(tray, nullptr, "__winex11_tray_icon", nullptr) : nullptr;
}

// The visible popup menu of the panel's thread, or nullptr.
HWND ShownPopupMenu(HWND panel)
{
    const DWORD thread = ::GetWindowThreadProcessId(panel, nullptr);
    for (HWND hWnd = ::FindWindowExA(nullptr, nullptr, "#32768", nullptr); hWnd;
         hWnd = ::FindWindowExA(nullptr, hWnd, "#32768", nullptr)) {
        if (::IsWindowVisible(hWnd) && ::GetWindowThreadProcessId(hWnd, nullptr) == thread) {
            return hWnd;
        }
    }
    return nullptr;
}

// The icon on, its menu opened and closed, the icon off, count times; answers the milliseconds a
// round took.
void TrayRounds(const char* exe, int count)
{
    TimeRounds(exe, count, "tray", [&](HWND panel, int n) {
        ::PostMessageA(panel, WM_SYSCOMMAND, kSysTray, 0);
        HWND icon = nullptr;
        if (!WaitFor([&] { return TrayIconCount() == 1 && (icon = FirstTrayIcon()) != nullptr; }, 5000)) {
            Answer("error tray icon %d did not show", n);
            return false;
        }
        ::PostMessageA(icon, WM_RBUTTONDOWN, 0, MAKELPARAM(4, 4));
        ::PostMessageA(icon, WM_RBUTTONUP, 0, MAKELPARAM(4, 4));
        HWND menu = nullptr;
        if (!WaitFor([&] { return (menu = ShownPopupMenu(panel)) != nullptr; }, 5000)) {
            Answer("error tray menu %d did not open", n);
            return false;
        }
        ::PostMessageA(menu, WM_KEYDOWN, VK_ESCAPE, 1);
        if (!WaitFor([&] { return ShownPopupMenu(panel) == nullptr; }, 5000)) {
            Answer("error tray menu %d did not close", n);
            return false;
        }
        ::PostMessageA(panel, WM_SYSCOMMAND, kSysTray, 0);
        if (!WaitFor([&] { return TrayIconCount() == 0; }, 5000)) {
            Answer("error tray icon %d was not removed", n);
            return false;
        }
        return true;
    });
}

// Whether the panel's title starts with the text (UTF-16: the shift's minus is no ANSI character).
bool TitleStartsWith(HWND panel, const wchar_t* start)
{
    wchar_t title[128] = {};
    DWORD_PTR copied = 0;
    return ::SendMessageTimeoutW(panel, WM_GETTEXT, 128, reinterpret_cast<LPARAM>(title), SMTO_ABORTIFHUNG, 2000,
                                 &copied) != 0 &&
           std::wcsncmp(title, start, std::wcslen(start)) == 0;
}

void ShiftAndReturn(const char* exe, int count)
{
    TimeRounds(exe, count, "shift", [](HWND panel, int n) {
        // Posted to the panel, whose own message loop hands them to its input filter.
        ::PostMessageW(panel, WM_KEYDOWN, VK_PRIOR, 1);
        const bool hour = WaitFor([&] { return TitleStartsWith(panel, L"+1:00 "); }, 5000);
        ::PostMessageW(panel, WM_KEYDOWN, VK_HOME, 1);
        const bool home = hour && WaitFor([&] { return TitleStartsWith(panel, L" "); }, 5000);
        ::PostMessageW(panel, WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), 0);
        const bool wheel = home && WaitFor([&] { return TitleStartsWith(panel, L"+0:15 "); }, 5000);
        ::PostMessageW(panel, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
        ::PostMessageW(panel, WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
        if (!wheel || !WaitFor([&] { return TitleStartsWith(panel, L" "); }, 5000)) {
            Answer("error shift %d did not show or return", n);
            return false;
        }
        return true;
    });
}

// A point of the screen that none of the bench's programs covers: the clock's quarter is the
// top left one, its panel near its top, the others start at x 1024 or y 768.
constexpr POINT kAway{8, 700};
constexpr int kFirstTimeField = 1002;  // the first row's time field (the template's IDC_LA_TIME)

void Point(const char* exe, const char* where)
{
    POINT at = kAway;
    if (std::strcmp(where, "away") != 0) {
        HWND panel = FindPanel(exe);
        if (!panel) {
            Answer("error no panel of %s", exe);
            return;
        }
        HWND target = std::strcmp(where, "face") == 0    ? ::FindWindowExA(panel, nullptr, kFaceClass, nullptr)
                      : std::strcmp(where, "field") == 0 ? ::GetDlgItem(panel, kFirstTimeField)
                                                         : nullptr;
        if (!target) {
            Answer("error %s has no %s", exe, where);
            return;
        }
        RECT rc{};
        ::GetClientRect(target, &rc);
        at = {rc.right / 2, rc.bottom / 2};
        ::ClientToScreen(target, &at);
    }
    if (!::SetCursorPos(at.x, at.y)) {
        Answer("error cannot move the pointer to %ld,%ld", at.x, at.y);
        return;
    }
    Answer("pointed %ld %ld", at.x, at.y);
}

// The visible top-level windows of a class that a process owns (a combo box's dropped list is one).
struct ClassSearch {
    DWORD pid;
    const char* className;
    std::vector<HWND> found;
};

BOOL CALLBACK CollectClass(HWND hWnd, LPARAM lParam)
{
    auto* search = reinterpret_cast<ClassSearch*>(lParam);
    DWORD pid = 0;
    ::GetWindowThreadProcessId(hWnd, &pid);
    if (pid == search->pid && ::IsWindowVisible(hWnd) && HasClass(hWnd, search->className)) {
        search->found.push_back(hWnd);
    }
    return TRUE;
}

std::vector<HWND> ShownOfClass(HWND ofProcess, const char* className)
{
    ClassSearch search{0, className, {}};
    ::GetWindowThreadProcessId(ofProcess, &search.pid);
    ::EnumWindows(&CollectClass, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

LRESULT Sent(HWND hWnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
{
    DWORD_PTR result = 0;
    return ::SendMessageTimeoutW(hWnd, message, wParam, lParam, SMTO_ABORTIFHUNG, 2000, &result) ? result : -1;
}

std::wstring TextOf(HWND hWnd)
{
    wchar_t text[128] = {};
    DWORD_PTR copied = 0;
    ::SendMessageTimeoutW(hWnd, WM_GETTEXT, 128, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 2000, &copied);
    return text;
}

// The milliseconds from act() until done() holds, polled every millisecond; -1 after 5 s.
template <typename Act, typename Done> double TimeAnswer(Act act, Done done)
{
    const double start = Seconds();
    act();
    if (!WaitFor(done, 5000)) {
        return -1;
    }
    return (Seconds() - start) * 1000.0;
}

void Latency(const char* exe, const char* what, int count)
{
    HWND panel = FindPanel(exe);
    if (!panel) {
        Answer("error no panel of %s", exe);
        return;
    }
    std::vector<double> ms;
    std::string lines;  // for "find": the lines of the whole list and of the narrowed one
    const auto fail = [&](const char* step) {
        Answer("error %s: %s did not answer in round %d", what, step, static_cast<int>(ms.size()));
    };
    const auto painted = [](HWND window) { return !::GetUpdateRect(window, nullptr, FALSE); };
    if (std::strcmp(what, "cities") == 0) {
        for (int n = 0; n < count; ++n) {
            HWND dialog = nullptr;
            const double t = TimeAnswer([&] { ::PostMessageW(panel, WM_SYSCOMMAND, kSysCities, 0); },
                                        [&] { return (dialog = OwnedDialog(panel)) != nullptr; });
            if (t < 0) {
                return fail("the dialog");
            }
            ms.push_back(t);
            ::PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
            if (!WaitFor([&] { return !::IsWindow(dialog); }, 5000)) {
                return fail("the cancel");
            }
        }
    } else if (std::strcmp(what, "find") == 0) {
        ::PostMessageW(panel, WM_SYSCOMMAND, kSysCities, 0);
        HWND dialog = nullptr;
        if (!WaitFor([&] { return (dialog = OwnedDialog(panel)) != nullptr; }, 5000)) {
            return fail("the dialog");
        }
        HWND list = ::GetDlgItem(dialog, kFirstZoneList);
        const LRESULT whole = Sent(list, CB_GETCOUNT);
        lines = " lines " + std::to_string(whole);
        // Tabbed to, as the keyboard reaches it: the keys go where the focus is.
        ::PostMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(list), TRUE);
        const DWORD thread = ::GetWindowThreadProcessId(dialog, nullptr);
        if (!WaitFor(
                [&] {
                    GUITHREADINFO gui{};
                    gui.cbSize = sizeof gui;
                    return ::GetGUIThreadInfo(thread, &gui) && gui.hwndFocus == list;
                },
                5000)) {
            return fail("the focus");
        }
        // The dropped list and the combo box itself painted: what the person sees.
        const auto listPainted = [&] {
            for (HWND dropped : ShownOfClass(dialog, "ComboLBox")) {
                if (!painted(dropped)) {
                    return false;
                }
            }
            return painted(list);
        };
        // Each key answers when the list shows a new number of lines and is painted: the first
        // letter drops the list down, the second narrows it further, the Backspaces widen it back.
        const wchar_t keys[] = {kFindWord[0], kFindWord[1], VK_BACK, VK_BACK};
        for (int n = 0; n < count; ++n) {
            for (const wchar_t key : keys) {
                const LRESULT before = Sent(list, CB_GETCOUNT);
                LRESULT now = 0;
                const double t = TimeAnswer([&] { ::PostMessageW(list, WM_CHAR, key, 1); },
                                            [&] {
                                                now = Sent(list, CB_GETCOUNT);
                                                return now > 0 && now != before && listPainted();
                                            });
                if (t < 0) {
                    return fail(key == VK_BACK ? "a backspace" : "a letter");
                }
                if (n == 0) {
                    lines += " " + std::to_string(now);
                }
                ms.push_back(t);
            }
        }
        ::PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        if (!WaitFor([&] { return !::IsWindow(dialog); }, 5000)) {
            return fail("the cancel");
        }
    } else if (std::strcmp(what, "format") == 0) {
        HWND time = ::GetDlgItem(panel, kFirstTimeField);
        const auto panelPainted = [&] {
            if (!painted(panel)) {
                return false;
            }
            for (HWND child = ::GetWindow(panel, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
                if (::IsWindowVisible(child) && !painted(child)) {
                    return false;
                }
            }
            return true;
        };
        for (int n = 0; n < 2 * count; ++n) {
            const bool twelve = n % 2 == 0;
            const double t =
                TimeAnswer([&] { ::PostMessageW(panel, WM_SYSCOMMAND, twelve ? kSys12Hour : kSys24Hour, 0); },
                           [&] {
                               const std::wstring text = TextOf(time);
                               const bool marked =
                                   text.find(L"AM") != std::wstring::npos || text.find(L"PM") != std::wstring::npos;
                               return marked == twelve && panelPainted();
                           });
            if (t < 0) {
                return fail("the rows");
            }
            ms.push_back(t);
        }
    } else if (std::strcmp(what, "floor") == 0) {
        for (int n = 0; n < count; ++n) {
            const double t = TimeAnswer([&] { ::PostMessageW(panel, WM_NULL, 0, 0); },
                                        [&] { return Sent(panel, WM_NULL) == 0 && painted(panel); });
            if (t < 0) {
                return fail("the program");
            }
            ms.push_back(t);
        }
    } else {
        Answer("error unknown latency %s", what);
        return;
    }
    std::string line = "latency " + std::string(what) + lines + " " + std::to_string(ms.size());
    for (const double t : ms) {
        char figure[32];
        std::snprintf(figure, sizeof figure, " %.2f", t);
        line += figure;
    }
    Answer("%s", line.c_str());
}

struct TipSearch {
    const char* exe;
    bool shown;
};

BOOL CALLBACK FindShownTip(HWND hWnd, LPARAM lParam)
{
    auto* search = reinterpret_cast<TipSearch*>(lParam);
    DWORD pid = 0;
    ::GetWindowThreadProcessId(hWnd, &pid);
    if (::IsWindowVisible(hWnd) && HasClass(hWnd, "tooltips_class32") &&
        _stricmp(ProcessName(pid).c_str(), search->exe) == 0) {
        search->shown = true;
        return FALSE;
    }
    return TRUE;
}

void Tip(const char* exe)
{
    TipSearch search{exe, false};
    ::EnumWindows(&FindShownTip, reinterpret_cast<LPARAM>(&search));
    Answer("tip %s", search.shown ? "shown" : "hidden");
}

void Close(const char* exe)
{
    HWND panel = FindPanel(exe);
    if (!panel) {
        Answer("error no panel of %s", exe);
        return;
    }
    ::PostMessageA(panel, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    Answer("closing");
}

void Reset()
{
    HKEY software = nullptr;
    if (::RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Corvanta", 0, KEY_ALL_ACCESS, &software) == ERROR_SUCCESS) {
        ::RegDeleteTreeA(software, "tallimer");
        ::RegCloseKey(software);
    }
    HKEY key = nullptr;
    const bool gone = ::RegOpenKeyExA(HKEY_CURRENT_USER, kSettingsKey, 0, KEY_READ, &key) != ERROR_SUCCESS;
    if (!gone) {
        ::RegCloseKey(key);
    }
    Answer(gone ? "reset" : "error settings key still there");
}

}  // namespace

int main()
{
    Answer("ready");
    char line[512];
    while (std::fgets(line, sizeof line, stdin)) {
        char command[32] = {};
        char exe[MAX_PATH] = {};
        int number = 0;
        char word[32] = {};
        const int fields = std::sscanf(line, "%31s %259s %d", command, exe, &number);
        std::sscanf(line, "%*s %*s %31s", word);
        if (fields < 1) {
            continue;
        }
        const std::string verb = command;
        if (verb == "quit") {
            Answer("bye");
            return 0;
        }
        if (verb == "reset") {
            Reset();
        } else if (fields < 2) {
            Answer("error %s needs a program", command);
        } else if (verb == "shown") {
            Shown(exe, fields >= 3 ? number : 10000);
        } else if (verb == "set") {
            Set(exe, number);
        } else if (verb == "rows") {
            Rows(std::atoi(exe));
        } else if (verb == "resize") {
            Resize(exe, number);
        } else if (verb == "repaint") {
            Repaint(exe, number);
        } else if (verb == "check") {
            Check(exe);
        } else if (verb == "options") {
            OpenAndCancel(exe, number, kSysOptions, "options");
        } else if (verb == "cities") {
            OpenAndCancel(exe, number, kSysCities, "cities");
        } else if (verb == "tray") {
            TrayRounds(exe, number);
        } else if (verb == "shift") {
            ShiftAndReturn(exe, number);
        } else if (verb == "point") {
            Point(exe, word);
        } else if (verb == "latency") {
            int rounds = 0;
            std::sscanf(line, "%*s %*s %*s %d", &rounds);
            Latency(exe, word, rounds);
        } else if (verb == "tip") {
            Tip(exe);
        } else if (verb == "close") {
            Close(exe);
        } else {
            Answer("error unknown command %s", command);
        }
    }
    return 0;
}
