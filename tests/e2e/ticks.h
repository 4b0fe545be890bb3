#pragma once

// The program's "OS time:" lines, one per update: the second each one names, when the driver
// read it, and the faults of a run of them.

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
    int second = 0;       // 0..86399
    int millisecond = 0;  // 0..999
};
LocalReading LocalTimeAt(std::int64_t wallMs);

// How many milliseconds after the start of the second it names the line was read; negative
// when it came before that second began. Nothing when the line names no second.
std::optional<std::int64_t> Lateness(const Tick& tick);

// The program's "OS time:" lines so far.
std::vector<Tick> Ticks(const Program& app);
// Waits until the program has printed `count` tick lines in all; false when the time runs out
// or the program ends first.
bool WaitForTicks(const Program& app, size_t count, int timeoutMs);
// Waits for `more` tick lines beyond those already in.
bool WaitForMoreTicks(const Program& app, size_t more, int timeoutMs);

// Every fault of a run of ticks, as readable text: a line that does not name the second after
// the one before it (a skip or a repeat), and, from index `firstOnTime` on, a line read outside
// the first `windowMs` of the second it names. Empty for a faultless run.
std::vector<std::string> TickFaults(const std::vector<Tick>& ticks, size_t firstOnTime, int windowMs = 100);

// Sleeps until `ms` milliseconds into the next wall-clock second.
void SleepUntilMillisecond(int ms);

}  // namespace e2e
