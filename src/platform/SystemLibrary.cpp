/*
 * Builds the full path of a DLL in the system folder and loads it from there.
 */
#include "SystemLibrary.h"

#include <string>

HMODULE LoadSystemLibrary(const wchar_t* pszName)
{
    wchar_t folder[MAX_PATH] = {};
    const UINT length = ::GetSystemDirectoryW(folder, MAX_PATH);
    // When the buffer is too small the call returns the size it needs, so a large length is a
    // failure too.
    if (length == 0 || length >= MAX_PATH) {
        return nullptr;
    }
    std::wstring path(folder, length);
    path += L'\\';
    path += pszName;
    return ::LoadLibraryW(path.c_str());
}
