#pragma once

// What the end-to-end tests need to drive tallimer.exe from outside: its registry store, the
// process with its output on pipes, its windows, their texts and the pixels on the screen.
// Every wait has a time limit, so a hung program fails its test instead of hanging the suite.

#include <windows.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace e2e {

// UTF-8 to UTF-16 and back, for the W calls.
std::wstring Widen(const std::string& text);
std::string Narrow(const std::wstring& text);

// ---- The settings store: HKEY_CURRENT_USER\Software\Corvanta\tallimer\Config

inline constexpr char kVendorKey[] = "Software\\Corvanta";
inline constexpr char kAppKey[] = "Software\\Corvanta\\tallimer";
inline constexpr char kConfigKey[] = "Software\\Corvanta\\tallimer\\Config";

// One registry value as stored: its type and its raw bytes.
struct RegValue {
    DWORD type = REG_NONE;
    std::vector<std::uint8_t> bytes;
    bool operator==(const RegValue&) const = default;
};
std::ostream& operator<<(std::ostream& out, const RegValue& value);

RegValue Dword(std::int32_t value);
RegValue Qword(std::uint64_t value);
RegValue Sz(const std::string& text);  // UTF-16 with its terminator, as regedit writes it
RegValue Binary(std::vector<std::uint8_t> bytes);
RegValue Raw(DWORD type, std::vector<std::uint8_t> bytes);  // any type with any bytes

// Value name -> value; the names are ASCII.
using RegValues = std::map<std::string, RegValue>;

// Removes Software\Corvanta and everything under it, even when a test left it locked.
void ClearStore();
// An empty store with a Config key that holds exactly these values.
void PrepareStore(const RegValues& values);
// The same, but without values no Config key at all, as before the program's first start.
void PrepareStoreOrNoKey(const RegValues& values);
// Writes one value, creating the Config key when it is missing.
void WriteValue(const std::string& name, const RegValue& value);
// The Config key's values, or nothing when the key does not exist.
std::optional<RegValues> ReadStore();
// Polls the store until it holds exactly `expected` (an absent key holds nothing); returns
// what it held last.
RegValues WaitForStore(const RegValues& expected, int timeoutMs = 3000);
// True when the key (a path under HKEY_CURRENT_USER) exists.
bool KeyExists(const std::string& subkey);

// Makes a key under HKEY_CURRENT_USER read-only for everyone, the user included, for the
// lifetime of the object: values cannot be set and subkeys cannot be created. Creates the key
// when it is missing; gives the key its old access back when it ends.
class WriteLock {
public:
    explicit WriteLock(const std::string& subkey);
    ~WriteLock();
    WriteLock(const WriteLock&) = delete;
    WriteLock& operator=(const WriteLock&) = delete;

    // False when the lock could not be set or the registry does not enforce it.
    bool Enforced() const;

private:
    std::wstring m_subkey;
    std::vector<std::uint8_t> m_oldSecurity;
    bool m_locked = false;
};

// ---- Time

// Wall-clock milliseconds since 1970-01-01 00:00 UTC, as precise as the system gives.
std::int64_t WallClockMs();

// Polls until the condition holds or the time runs out; returns the last result.
bool WaitUntil(const std::function<bool()>& condition, int timeoutMs, int pollMs = 20);

// ---- The clipboard

// The clipboard's Unicode text once it has changed since `since` (GetClipboardSequenceNumber read
// before the copy was asked for); nothing after timeoutMs. It is opened only after the change: a
// reader holding it open just as the panel copies would make the panel's OpenClipboard, and so
// its copy, fail.
std::optional<std::string> ClipboardText(DWORD since, int timeoutMs = 5000);

// ---- The program

// Makes the driver run as a child with a known output, for the tests of the driver itself.
inline constexpr char kChildFlag[] = "--e2e-child";

// The path of tallimer.exe, set once by the driver's main from its --tallimer= argument.
void SetTallimerPath(const std::string& path);
const std::string& TallimerPath();

// One line of the program's output, stamped with WallClockMs() when the driver read it.
struct Line {
    std::int64_t ms = 0;
    std::string text;  // without the line end
};

struct StartOptions {
    // TZ in the program's environment; without one the program gets none at all, so that the
    // Windows C runtime and Wine agree on the machine's zone.
    std::optional<std::string> tz;
    // The whole command line; empty starts tallimer.exe without arguments.
    std::string commandLine;
};

// A started program with its standard output and error on pipes, each read by a thread of its
// own into a list of lines. The program runs in a job object: ending the object kills it and
// anything it started.
class Program {
public:
    Program();
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    bool Start(const StartOptions& options = {});
    DWORD Pid() const { return m_pid; }
    bool Running() const;

    // Copies of the lines read so far.
    std::vector<Line> Stdout() const;
    std::vector<Line> Stderr() const;

    // The panel: the program's visible top-level dialog without an owner, or nullptr.
    HWND Panel() const;
    HWND WaitForPanel(int timeoutMs = 15000) const;
    // A top-level dialog of the program owned by `owner` (the options dialog), or nullptr.
    HWND DialogOwnedBy(HWND owner) const;
    HWND WaitForDialogOwnedBy(HWND owner, int timeoutMs = 10000) const;

    // Posts IDCANCEL to the panel, as Escape does; false when there is no panel.
    bool CloseWithCancel() const;
    // The exit status, or nothing when the program had to be killed after the time limit.
    std::optional<DWORD> WaitForExit(int timeoutMs = 10000);

    // The status of a program that the driver had to kill.
    static constexpr DWORD kKilledStatus = 0xDEAD;

private:
    struct Pipes;
    void Kill();
    bool JoinReaders();

    HANDLE m_job = nullptr;
    HANDLE m_process = nullptr;
    DWORD m_pid = 0;
    std::unique_ptr<Pipes> m_pipes;
};

// ---- Windows of another process

// The top-level windows of a process with the given class ("#32770" for dialogs).
std::vector<HWND> TopLevelWindows(DWORD pid, const char* className);
std::string ClassName(HWND hwnd);
// WM_GETTEXTLENGTH and WM_GETTEXT with a time limit; nothing when the window does not answer.
std::optional<std::string> WindowText(HWND hwnd, int timeoutMs = 2000);
std::optional<std::string> ControlText(HWND dialog, int id, int timeoutMs = 2000);

RECT WindowRect(HWND hwnd);
RECT ClientRectOnScreen(HWND hwnd);
LONG Style(HWND hwnd);
LONG ExStyle(HWND hwnd);
bool Enabled(HWND hwnd);
bool Visible(HWND hwnd);
HWND Owner(HWND hwnd);
// The window of the given window's thread that has the keyboard focus, or nullptr.
HWND FocusOf(HWND window);

// ---- Messages

bool Post(HWND hwnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
// The result, or nothing when the window did not answer in time.
std::optional<LRESULT> Send(HWND hwnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0, int timeoutMs = 2000);
bool PostSysCommand(HWND hwnd, UINT command);
// WM_COMMAND as a control sends it: the notification code in the high word, the control's window.
bool PostCommand(HWND dialog, int id, int notification = BN_CLICKED);
// BM_CLICK, posted so that a click that opens a modal dialog does not block the driver.
bool PostClick(HWND dialog, int id);
bool PostTimer(HWND hwnd, UINT_PTR timerId);
// A key pressed and let go on the window, posted as the keyboard sends it (down's lParam: the
// repeat count 1 and any scan code; the release sets bits 30 and 31), then waits until done()
// holds. False when a message could not be posted or the time ran out first.
bool PressKey(HWND window, WPARAM key, const std::function<bool()>& done, int timeoutMs = 3000, LPARAM down = 1);

// ---- Pixels

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
    bool operator==(const Rgb&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Rgb& colour);

Rgb FromColorRef(COLORREF colour);
// The contrast ratio of WCAG 2 from the colours' relative luminance: 4.5:1 is its least for
// normal text.
double Contrast(const Rgb& a, const Rgb& b);
// The pixel of an area farthest in contrast from its background: the glyphs' cores, not their
// smoothed edges. The background itself when the area is empty.
Rgb InkOn(const std::vector<Rgb>& pixels, const Rgb& background);
// GetSysColor as a program in this Wine prefix sees it.
Rgb SystemColour(int index);
// The window on top of the others and active, then a short wait for its paint to reach the screen.
void BringToTop(HWND hwnd, int settleMs = 200);
Rgb ScreenPixel(POINT screen);
// The screen under a rectangle, row by row, in one copy (single pixels read one by one could
// straddle a repaint); empty when the rectangle is empty or the copy fails.
std::vector<Rgb> CaptureScreen(const RECT& area);
Rgb ClientPixel(HWND hwnd, POINT client);
// Polls until every point shows the colour or the time runs out; returns the colours last seen,
// one per point, for the test to compare.
std::vector<Rgb> WaitForColour(const std::vector<POINT>& screenPoints, Rgb expected, int timeoutMs = 3000);

// Screen points of the panel's client area that no control covers, whatever the panel's place
// and width: the strip above the first row and the margin left of the city names.
std::vector<POINT> PanelBackgroundPoints(HWND panel);

// ---- The desktop around the program: paths, session end, time, display modes, monitors, DPI

// A Linux path as a Windows program under Wine names it (drive Z: is the Linux root); a Windows
// path comes back unchanged.
std::string ToWindowsPath(const std::string& path);

// Ends the session as a log-off does: runs `wineboot --end-session --shutdown` in this prefix and
// waits for it. Each process with a top-level window gets WM_QUERYENDSESSION, then
// WM_ENDSESSION(TRUE, 0), and is ended about a millisecond after it answers the last one; a
// process without windows, such as this driver, goes on. wineboot waits for every answer, so a
// program stuck in its handler holds it up: after the time limit it is ended and the result is
// nothing. Otherwise wineboot's exit status.
std::optional<DWORD> EndSession(int timeoutMs = 15000);

// WM_TIMECHANGE to every top-level window, as a program that sets the clock or the zone sends it
// (Wine sends none of its own and refuses to set either). Post(window, WM_TIMECHANGE) reaches one
// window alone. False when the broadcast failed or timed out.
bool BroadcastTimeChange(int timeoutMs = 2000);

struct ScreenSize {
    int width = 0;
    int height = 0;
    bool operator==(const ScreenSize&) const = default;
};
std::ostream& operator<<(std::ostream& out, const ScreenSize& size);

// The primary display's size as this driver sees it now.
ScreenSize PrimaryScreenSize();
// The sizes the primary display offers, each once, in the order the system lists them. Under
// Wine these are the X server's modes: see tools/xdisplay --modes.
std::vector<ScreenSize> DisplaySizes();

// Switches the primary display to another size through ChangeDisplaySettingsEx, as the display
// settings of Windows do; Wine then sends WM_DISPLAYCHANGE to every top-level window. (A change
// made from outside with xrandr -s alters the metrics without a word.) The result is the
// DISP_CHANGE_ code, DISP_CHANGE_SUCCESSFUL (0) when the display changed.
LONG ChangeDisplaySize(const ScreenSize& size);
// Back to the size in the registry, the one the session started with.
LONG RestoreDisplaySize();

// A display size for the lifetime of the object; the registry's size again when it ends.
class DisplaySizeChange {
public:
    explicit DisplaySizeChange(const ScreenSize& size);
    ~DisplaySizeChange();
    DisplaySizeChange(const DisplaySizeChange&) = delete;
    DisplaySizeChange& operator=(const DisplaySizeChange&) = delete;

    LONG Result() const { return m_result; }

private:
    LONG m_result;
};

// One monitor of the desktop, in virtual-screen pixels.
struct Monitor {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool primary = false;
    bool operator==(const Monitor&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Monitor& monitor);

// The monitors in the order EnumDisplayMonitors gives them.
std::vector<Monitor> Monitors();

// The DPI of the programs started while the object lives: HKCU\Control Panel\Desktop\LogPixels,
// which Wine reads as each process starts (Xvfb's -dpi is ignored), so the session need not
// restart between values. Programs already running, this driver among them, keep theirs. When
// it ends the old value is back, or none if there was none. The display must hold what the
// program shows: the options dialog is 837 x 674 pixels at 144 DPI, which 1024 x 768 holds, and
// 1086 x 851 at 192 DPI, which needs 1280 x 1024 (tools/test gives the DPI cases 2560 x 1600, the
// size of a screen that has 192 DPI).
class DpiSetting {
public:
    explicit DpiSetting(DWORD dpi);
    ~DpiSetting();
    DpiSetting(const DpiSetting&) = delete;
    DpiSetting& operator=(const DpiSetting&) = delete;

    // False when the value could not be written.
    bool Applied() const { return m_applied; }

private:
    std::optional<DWORD> m_old;
    bool m_applied = false;
};

// ---- The log-on entry: HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\Run

inline constexpr char kRunKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";
inline constexpr char kRunValueName[] = "Tallimer";

// The Run key's "Tallimer" value, or nothing when it is missing.
std::optional<RegValue> ReadRunEntry();
// Writes the value, creating the Run key when it is missing.
void WriteRunEntry(const RegValue& value);
void DeleteRunEntry();

// ---- Copies of the program and processes found by their image

// tallimer.exe copied under another file name into a new folder under the temp folder (names in
// UTF-8, any script); the copy and its folder go when the object ends, so every program started
// from it must have ended before.
class ProgramCopy {
public:
    ProgramCopy(const std::string& folder, const std::string& fileName);
    ~ProgramCopy();
    ProgramCopy(const ProgramCopy&) = delete;
    ProgramCopy& operator=(const ProgramCopy&) = delete;

    bool Made() const { return m_made; }
    const std::string& Path() const { return m_path; }  // a Windows path
    // The command line that starts the copy, for StartOptions.
    std::string CommandLine() const { return "\"" + m_path + "\""; }

private:
    std::string m_folder;
    std::string m_path;
    bool m_made = false;
};

// The full image path of a process, or an empty text when it cannot be read.
std::string ProcessImage(DWORD pid);
// Panels (visible top-level dialogs without an owner) of every process whose image is exePath,
// compared without regard to case.
std::vector<HWND> PanelsOfImage(const std::string& exePath);
// Ends every process that has a top-level window and whose image is exePath, and waits for each;
// returns how many there were.
int KillProcessesOfImage(const std::string& exePath);

// ---- Texts in any script

// WM_GETTEXT in its W form, which keeps every character (the A form passes through the code
// page); nothing when the window does not answer in time.
std::optional<std::wstring> WindowTextW(HWND hwnd, int timeoutMs = 2000);
std::optional<std::wstring> ControlTextW(HWND dialog, int id, int timeoutMs = 2000);
// SendMessageTimeoutW: a string in wParam or lParam reaches the other process in UTF-16.
std::optional<LRESULT> SendW(HWND hwnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0, int timeoutMs = 2000);

// ---- Layout: every text whole in its control, no control over another, the window on the work area

// A text measured in a control's own font on one line, and the room the control gives text (an
// edit control's formatting rectangle, any other's client area), in pixels. A window's font lives
// in its own process, so the measure is the caller's (inside_calls.h's MeasureFromInside).
struct MeasuredText {
    SIZE text{};
    RECT room{};
    int digit = 0;          // the width of "0" in the same font
    int missingGlyphs = 0;  // characters of the text with no glyph in the font or a font linked to it
};
using TextMeasurer = std::function<std::optional<MeasuredText>(HWND control, const std::wstring& text)>;

// What is wrong with the layout of a window, one line each; empty when nothing is:
// - a visible child whose text as it draws it (a button's or label's access-key "&" not drawn)
//   `measure` finds wider or taller than the room it gives text, a radio button's or check box's
//   room less its box and the gap after it (the system's check size and edge at the window's DPI,
//   dpi, and a digit's width more, as a themed button leaves: measured under Wine, 21 px at 96
//   DPI), a push button's less its edges;
// - what GlyphFaults finds;
// - a visible child that is not measured, reaches out of the client area or covers another;
// - the window, its frame and title included, not wholly inside workArea.
std::vector<std::string> LayoutFaults(HWND window, int dpi, const RECT& workArea, const TextMeasurer& measure);

// A visible child with characters of its text that `measure` finds drawn as the missing glyph's
// empty box (no glyph in the control's font or in the fonts standing in for it), one line each;
// the size of a box tells nothing of it.
std::vector<std::string> GlyphFaults(HWND window, const TextMeasurer& measure);

}  // namespace e2e

// How gtest compares and shows a rectangle.
bool operator==(const RECT& a, const RECT& b);
std::ostream& operator<<(std::ostream& out, const RECT& rect);
