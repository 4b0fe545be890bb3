#pragma once

// The desktop probe (tallimer-desktop-probe.exe) as the cases drive it: a window of another
// process whose lines say which desktop messages reached it and what it saw of the screen then.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "e2e_support.h"

namespace e2e {

// One line of the probe: "MESSAGE WPARAM LPARAM screen=WxH virtual=X,Y,WxH monitors=N dpi=D".
struct ProbeReport {
    std::int64_t ms = 0;  // when the driver read it
    std::string message;  // "ready", "WM_DISPLAYCHANGE", ...
    unsigned long wParam = 0;
    long lParam = 0;
    ScreenSize screen;
    int virtualLeft = 0;
    int virtualTop = 0;
    ScreenSize virtualScreen;
    int monitors = 0;
    int dpi = 0;
};

// Nothing when the line is not a report.
std::optional<ProbeReport> ParseProbeReport(const Line& line);

class DesktopProbe {
public:
    // Starts the probe and waits for its window; false when it did not come up.
    bool Start(int timeoutMs = 15000);

    const Program& Process() const { return m_program; }
    Program& Process() { return m_program; }
    HWND Window() const { return m_window; }
    // The "ready" report: the screen as the probe saw it when it started.
    const ProbeReport& Ready() const { return m_ready; }

    // Every report of one message so far, oldest first.
    std::vector<ProbeReport> Reports(const std::string& message) const;
    // Every report so far, oldest first.
    std::vector<ProbeReport> Reports() const;
    // Waits until `count` reports of the message have come; the last of them, or nothing.
    std::optional<ProbeReport> WaitFor(const std::string& message, size_t count = 1, int timeoutMs = 5000) const;

private:
    Program m_program;
    HWND m_window = nullptr;
    ProbeReport m_ready;
};

}  // namespace e2e
