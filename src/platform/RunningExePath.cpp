#include "ExePath.h"

#include "Win32.h"

std::wstring RunningExePath()
{
    // The call cuts a longer path to the buffer and says so only by filling it.
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) {
            return {};
        }
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        if (path.size() >= 32768) {  // the longest path the system has
            return {};
        }
        path.resize(path.size() * 2);
    }
}
