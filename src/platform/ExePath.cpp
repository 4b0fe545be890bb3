/*
 * Splits paths as plain text, without asking the system whether anything exists there.
 */
#include "ExePath.h"

std::wstring_view ExeBaseName(std::wstring_view exePath)
{
    const size_t slash = exePath.find_last_of(L"\\/");
    if (slash != std::wstring_view::npos) {
        exePath.remove_prefix(slash + 1);
    }
    // The folder goes first, since its dots must not count; with no dot, npos keeps the whole
    // name.
    return exePath.substr(0, exePath.find_last_of(L'.'));
}

std::wstring SettingsFileBeside(std::wstring_view exePath, std::wstring_view programName)
{
    if (exePath.empty()) {
        return {};
    }
    const size_t slash = exePath.find_last_of(L"\\/");
    std::wstring path(slash == std::wstring_view::npos ? std::wstring_view() : exePath.substr(0, slash + 1));
    path.append(programName).append(L".ini");
    return path;
}
