#pragma once

// What the running-clock cases share: the tick lines with the second each one names, the
// faults of a run of ticks, the options dialog's buttons, messages sent from inside the program,
// and pictures: the banner's file and the screen.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "e2e_support.h"

namespace e2e {

inline constexpr char kTickPrefix[] = "OS time:";

// One "OS time:" line: when the driver read it and the local second of the day it names.
struct Tick {
    std::int64_t ms = 0;
    std::string text;
    std::optional<int> second;  // 0..86399; nothing when the clock text does not parse
};

// "HH:MM:SS" as a second of the day.
std::optional<int> SecondOfDay(std::string_view clock);

// The local time of a wall-clock instant as this machine's zone gives it, as GetLocalTime
// would have shown it then: the second of the day and the millisecond part.
struct LocalReading {
    int second = 0;        // 0..86399
    int millisecond = 0;  // 0..999
};
LocalReading LocalTimeAt(std::int64_t wallMs);

// How many milliseconds after the start of the second it names the line was read; negative
// when it came before that second began. Nothing when the line names no second.
std::optional<std::int64_t> Lateness(const Tick& tick);

// The program's "OS time:" lines so far.
std::vector<Tick> Ticks(const Program& app);
// Waits until the program has printed `count` tick lines in all.
bool WaitForTicks(const Program& app, size_t count, int timeoutMs);
// Waits for `more` tick lines beyond those already in.
bool WaitForMoreTicks(const Program& app, size_t more, int timeoutMs);

// Every fault of a run of ticks, as readable text: a line that does not name the second after
// the one before it (a skip or a repeat), and, from index `firstOnTime` on, a line read outside
// the first `windowMs` of the second it names. Empty for a faultless run.
std::vector<std::string> TickFaults(const std::vector<Tick>& ticks, size_t firstOnTime, int windowMs = 100);

// Sleeps until `ms` milliseconds into the next wall-clock second.
void SleepUntilMillisecond(int ms);

// ---- The options dialog

inline constexpr char kOptionsCaption[] = "Corvanta Tallimer 1.3";

// The twenty-one radio buttons, in id order.
inline constexpr int kOptionButtons[] = {1027, 1028, 1029, 1030, 1031, 1032, 1033, 1034, 1039, 1040, 1041,
                                         1042, 1043, 1044, 1045, 1046, 1051, 1052, 1053, 1054, 1055};

// The radio buttons that BM_GETCHECK reports checked, in id order.
std::vector<int> CheckedButtons(HWND dialog);

// Opens the options dialog with a system command and waits for it; nullptr when none came.
HWND OpenOptions(const Program& app, HWND panel, UINT command = 0x0010);
// Waits until the panel has no options dialog and takes input again.
bool WaitForOptionsClosed(const Program& app, HWND panel, int timeoutMs = 5000);

// Polls the store until it holds exactly `expected`; returns what it held last.
RegValues WaitForStore(const RegValues& expected, int timeoutMs = 3000);

// ---- Messages that only a thread of the program itself can send under Wine

// Sends the message from the window's own thread, through a hook of the probe DLL; nothing when
// the hook could not be set or the window did not answer in time.
std::optional<LRESULT> SendFromInside(HWND hwnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
// The texts of the window's system menu, read by its own thread, in menu order (a separator as an
// empty text); nothing when the hook could not be set.
std::optional<std::vector<std::wstring>> SystemMenuFromInside(HWND hwnd);

// ---- Pictures

// An uncompressed 8-bit BMP file, read by its own bytes.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<Rgb> pixels;  // top row first
    Rgb At(int x, int y) const
    {
        return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
    }
};
// Nothing when the file is missing or is not an uncompressed 8-bit BMP. `path` may be a Linux
// path: Wine's drive Z: is the Linux root.
std::optional<Picture> ReadPicture8(const std::string& path);


// The child window of `parent` of the given class whose style has `typeBits` in SS_TYPEMASK.
HWND FindStatic(HWND parent, DWORD typeBits);

}  // namespace e2e
