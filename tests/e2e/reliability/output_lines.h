#pragma once

#include <string_view>

#include "e2e_support.h"

namespace e2e {

inline constexpr char kTickLine[] = "OS time:";

// How many lines of the program's standard output begin with `prefix`.
int CountLines(const Program& app, std::string_view prefix);

// Waits until `count` such lines are in; false when the time runs out or the program ends first.
bool WaitForLines(const Program& app, std::string_view prefix, int count, int timeoutMs);

}  // namespace e2e
