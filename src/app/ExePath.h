#pragma once

#include <string>

// The full path of the running executable, as the system started it; empty when it cannot be had.
// UTF-16 and of any length: a folder may be named in any script.
std::wstring RunningExePath();
