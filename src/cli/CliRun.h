#pragma once

#include <ctime>
#include <functional>
#include <string_view>
#include <vector>

// Where the cli's text goes: standard output or error, or a test's buffer. False: the text
// could not be written.
using TextSink = std::function<bool(std::string_view)>;

inline constexpr int CLI_EXIT_OK = 0;
inline constexpr int CLI_EXIT_WRITE_FAILED = 1;
inline constexpr int CLI_EXIT_USAGE = 2;

// The whole cli over its arguments (without the program name). now serves the run without
// arguments. Bad arguments give one line on err and CLI_EXIT_USAGE, and nothing on out. A write
// that out refuses ends the run at once with one line on err and CLI_EXIT_WRITE_FAILED.
int RunCli(const std::vector<std::string_view>& args, time_t now, const TextSink& out, const TextSink& err);

// The UTC line, then name, row time text and weekday of each city, tab-separated, for one instant.
// False: out refused it.
bool WriteSnapshot(time_t now, const TextSink& out);

// One line per instant from 'from' to 'to' inclusive, every 'step' (>= 1) seconds: the instant,
// then row time text and weekday of each city, tab-separated. Output goes out in large chunks;
// the first chunk that out refuses ends it, with false.
bool WriteRange(time_t from, time_t to, long long step, const TextSink& out);
