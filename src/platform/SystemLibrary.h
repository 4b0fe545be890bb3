#pragma once

#include "Win32.h"

// A DLL of the system's own folder, loaded when it is first needed rather than at start, and
// kept for the rest of the run; nullptr when it cannot be loaded. It is named by its full path,
// so that no DLL of that name in the program's folder can stand in for it.
HMODULE LoadSystemLibrary(const wchar_t* pszName);

// One entry of a loaded DLL, as the function type F; nullptr when the DLL or the entry is missing.
template <typename F> F SystemEntry(HMODULE module, const char* pszName)
{
    return module ? reinterpret_cast<F>(reinterpret_cast<void*>(::GetProcAddress(module, pszName))) : nullptr;
}
