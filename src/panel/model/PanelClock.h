#pragma once

#include <chrono>

// Where the panel reads the time: once a tick, and that one reading serves the whole tick (the
// "OS time:" line, the face, the rows, the title and the timer's place in the second). The
// system's clock behind the window; a test's own in the tests.
class PanelClock {
public:
    virtual ~PanelClock() = default;
    virtual std::chrono::sys_time<std::chrono::milliseconds> Now() = 0;
};
