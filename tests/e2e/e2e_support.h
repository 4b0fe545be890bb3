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
// Writes one value, creating the Config key when it is missing.
void WriteValue(const std::string& name, const RegValue& value);
// The Config key's values, or nothing when the key does not exist.
std::optional<RegValues> ReadStore();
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

// ---- Messages

bool Post(HWND hwnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
// The result, or nothing when the window did not answer in time.
std::optional<LRESULT> Send(HWND hwnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0,
                            int timeoutMs = 2000);
bool PostSysCommand(HWND hwnd, UINT command);
// WM_COMMAND as a control sends it: the notification code in the high word, the control's window.
bool PostCommand(HWND dialog, int id, int notification = BN_CLICKED);
// BM_CLICK, posted so that a click that opens a modal dialog does not block the driver.
bool PostClick(HWND dialog, int id);
bool PostTimer(HWND hwnd, UINT_PTR timerId);

// ---- Pixels

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
    bool operator==(const Rgb&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Rgb& colour);

Rgb FromColorRef(COLORREF colour);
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

// ---- Texts in any script

// WM_GETTEXT in its W form, which keeps every character (the A form passes through the code
// page); nothing when the window does not answer in time.
std::optional<std::wstring> WindowTextW(HWND hwnd, int timeoutMs = 2000);
std::optional<std::wstring> ControlTextW(HWND dialog, int id, int timeoutMs = 2000);
// SendMessageTimeoutW: a string in wParam or lParam reaches the other process in UTF-16.
std::optional<LRESULT> SendW(HWND hwnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0, int timeoutMs = 2000);

}  // namespace e2e
