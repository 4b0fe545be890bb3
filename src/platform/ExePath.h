#pragma once

#include <string>
#include <string_view>

// The executable's file name without its folder and extension, as the settings key, the instance
// lock and the panel's mark all take it: "C:\Tools\tallimer.exe" gives "tallimer". Portable.
std::wstring_view ExeBaseName(std::wstring_view exePath);

// "<exe folder>\<programName>.ini": the file whose presence asks for portable mode, beside the
// executable. "C:\Stick\tallimer.exe" with "tallimer" gives "C:\Stick\tallimer.ini"; an empty
// path (the exe's could not be had) gives an empty one. Portable.
std::wstring SettingsFileBeside(std::wstring_view exePath, std::wstring_view programName);

#ifdef _WIN32
// The full path of the running executable, as the system started it; empty when it cannot be had.
// UTF-16 and of any length: a folder may be named in any script, and a path may pass MAX_PATH.
std::wstring RunningExePath();
#endif
