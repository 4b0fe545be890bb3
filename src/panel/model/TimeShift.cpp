/*
 * Keeps the distance in seconds between the shown instant and now, and words it for the title.
 * Arrow keys, page keys and whole wheel notches go through Step, which clamps at the limit, while
 * ShiftTo refuses a target beyond it. Each of these paths records the time of the input, and
 * ReturnIfIdle measures from there, so callers must pass them all the same millisecond count.
 */
#include "TimeShift.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Plural.h"

namespace {

// The step of an arrow or a page key, later for Up and Page Up: a quarter of an hour or an hour,
// a day with Ctrl.
long long KeyStep(ShiftKey key, bool bCtrl)
{
    const bool bPage = key == ShiftKey::PageUp || key == ShiftKey::PageDown;
    const long long nStep = bCtrl ? SHIFT_DAY : (bPage ? SHIFT_HOUR : SHIFT_STEP);
    return key == ShiftKey::Up || key == ShiftKey::PageUp ? nStep : -nStep;
}

}  // namespace

unsigned long long ShiftIdleMs()
{
    const char* text = std::getenv("TALLIMER_TEST_SHIFT_IDLE_MS");
    if (text == nullptr) {
        return SHIFT_IDLE_MS;
    }
    const char* end = text + std::strlen(text);
    unsigned long long nMs = 0;
    // An empty text is an error here, and last == end turns down trailing characters, as in
    // "5000ms".
    const auto [last, error] = std::from_chars(text, end, nMs);
    return error == std::errc() && last == end && nMs >= 1000 && nMs <= SHIFT_IDLE_MS ? nMs : SHIFT_IDLE_MS;
}

bool TimeShift::OnKey(ShiftKey key, bool bCtrl, unsigned long long nNowMs)
{
    switch (key) {
    case ShiftKey::Up:
    case ShiftKey::Down:
    case ShiftKey::PageUp:
    case ShiftKey::PageDown:
        Step(KeyStep(key, bCtrl), nNowMs);
        return true;
    // Taken even at now, when there is nothing to undo, unlike Escape.
    case ShiftKey::Home:
        ReturnToNow();
        return true;
    case ShiftKey::Escape:
        return ReturnToNow();
    }
    return false;
}

bool TimeShift::OnWheel(int nDelta, bool bCtrl, unsigned long long nNowMs)
{
    m_nLastInputMs = nNowMs;
    // Kept in int range whatever a driver sends: the whole notches go at once.
    const long long nTotal = static_cast<long long>(m_nWheelRest) + nDelta;
    const long long nNotches = nTotal / WHEEL_NOTCH;
    // Division truncates toward zero, so the rest keeps the turn's sign: turns of 50, 50 and 50
    // make one step and leave 30, and -150 makes one step back and leaves -30.
    m_nWheelRest = static_cast<int>(nTotal % WHEEL_NOTCH);
    if (nNotches == 0) {
        return false;
    }
    const long long nBefore = m_nSeconds;
    Step(nNotches * (bCtrl ? SHIFT_DAY : SHIFT_STEP), nNowMs);
    // At the limit Step clamps the shift to what it already was, so a whole notch need not mean a
    // change.
    return m_nSeconds != nBefore;
}

bool TimeShift::ReturnToNow()
{
    const bool bWasShifted = IsShifted();
    m_nSeconds = 0;
    // A part of a notch left here would make the next turn step too early.
    m_nWheelRest = 0;
    return bWasShifted;
}

bool TimeShift::ReturnIfIdle(unsigned long long nNowMs)
{
    // The difference is unsigned: a time before the last input would wrap to a huge value and
    // count as idle.
    if (!IsShifted() || nNowMs - m_nLastInputMs < m_nIdleMs) {
        return false;
    }
    return ReturnToNow();
}

bool TimeShift::ShiftTo(long long nSeconds, unsigned long long nNowMs)
{
    if (nSeconds < -SHIFT_LIMIT || nSeconds > SHIFT_LIMIT) {
        return false;
    }
    m_nLastInputMs = nNowMs;
    m_nSeconds = nSeconds;
    m_nWheelRest = 0;
    return true;
}

void TimeShift::Step(long long nSeconds, unsigned long long nNowMs)
{
    m_nLastInputMs = nNowMs;
    m_nSeconds = std::clamp(m_nSeconds + nSeconds, -SHIFT_LIMIT, SHIFT_LIMIT);
}

std::string FormatShiftPrefix(long long nSeconds, const ShiftWords& words)
{
    if (nSeconds == 0) {
        return std::string();
    }
    const long long nMinutes = (nSeconds < 0 ? -nSeconds : nSeconds) / 60;
    const long long nDays = nMinutes / (24 * 60);
    const long long nRest = nMinutes % (24 * 60);
    std::string text = nSeconds < 0 ? "\xE2\x88\x92" : "+";
    if (nDays > 0) {
        text += CountedText(words.days, words.nLanguage, nDays);
    }
    // Whole days go without a clock, but a shift under a minute still shows 0:00. For 175500
    // seconds, 2925 minutes give 2 days and a rest of 45, shown as 0:45.
    if (nRest > 0 || nDays == 0) {
        char clock[16];
        std::snprintf(clock, sizeof clock, "%s%lld:%02lld", nDays > 0 ? " " : "", nRest / 60, nRest % 60);
        text += clock;
    }
    return text + ' ';
}
