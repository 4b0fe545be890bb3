#pragma once

#include <ctime>
#include <string>
#include <string_view>

// The keys that move the shown instant; the panel maps its virtual keys onto them.
enum class ShiftKey { Up, Down, PageUp, PageDown, Home, Escape };

inline constexpr long long SHIFT_STEP = 15 * 60;         // wheel notch, Up, Down
inline constexpr long long SHIFT_HOUR = 60 * 60;         // Page Up, Page Down
inline constexpr long long SHIFT_DAY = 24 * SHIFT_HOUR;  // either with Ctrl
// A year either way: far enough to plan with, and every shown instant stays in the rules' years.
inline constexpr long long SHIFT_LIMIT = 366 * SHIFT_DAY;
// Input-free time after which a shifted panel goes back to now.
inline constexpr unsigned long long SHIFT_IDLE_MS = 30000;
// SHIFT_IDLE_MS, or the shorter time (1000 ms or more) that the end-to-end tests put in the
// environment as TALLIMER_TEST_SHIFT_IDLE_MS, so that they need not wait half a minute for the
// return. Any other value is ignored.
unsigned long long ShiftIdleMs();
// A wheel notch, as Windows counts it (WHEEL_DELTA).
inline constexpr int WHEEL_NOTCH = 120;

// The panel's shown instant as a shift from now: now itself until the user moves it. The shifted
// instant keeps ticking with the clock; nothing of it is stored. Times are a millisecond count
// that only goes forward (GetTickCount64).
class TimeShift {
public:
    explicit TimeShift(unsigned long long nIdleMs = ShiftIdleMs()) : m_nIdleMs(nIdleMs) {}

    long long Seconds() const { return m_nSeconds; }
    bool IsShifted() const { return m_nSeconds != 0; }
    time_t Shown(time_t now) const { return now + m_nSeconds; }

    // False when the key is not the shift's: Escape at now stays the panel's own.
    bool OnKey(ShiftKey key, bool bCtrl, unsigned long long nNowMs);
    // A wheel turn of nDelta (WHEEL_NOTCH a notch, positive away from the user: later). Parts of
    // a notch from a fine wheel add up to whole steps. True when the shift changed.
    bool OnWheel(int nDelta, bool bCtrl, unsigned long long nNowMs);
    // The shown instant nSeconds from now, as a step of the user's would put it (the idle return
    // counts from nNowMs); false, and nothing moves, beyond the shift's year either way.
    bool ShiftTo(long long nSeconds, unsigned long long nNowMs);
    // Back to now (a click on the panel). True when it was shifted.
    bool ReturnToNow();
    // Back to now once the idle time (SHIFT_IDLE_MS) passed without key or wheel input. True when it went back.
    bool ReturnIfIdle(unsigned long long nNowMs);

private:
    void Step(long long nSeconds, unsigned long long nNowMs);

    unsigned long long m_nIdleMs;
    long long m_nSeconds = 0;
    int m_nWheelRest = 0;  // -WHEEL_NOTCH..WHEEL_NOTCH, not yet a step
    unsigned long long m_nLastInputMs = 0;
};

// The panel's words for the title's prefix, from its string table.
struct ShiftWords {
    std::string_view days = "%1 day|%1 days";  // counted, in the language's plural forms (CountedText)
    int nLanguage = 0x0409;                    // a LANGID: whose plural rule counts
};

// The start of the title while shifted: '+3:15 ', '−1 day ', '+2 days 0:45 '; empty at now. The
// minus is U+2212.
std::string FormatShiftPrefix(long long nSeconds, const ShiftWords& words);
