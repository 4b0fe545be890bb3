#pragma once

#include "Win32.h"

// Owns one open registry key and closes it. Copying is deleted.
class CRegKey {
public:
    CRegKey() = default;
    ~CRegKey() { Close(); }
    CRegKey(const CRegKey&) = delete;
    CRegKey& operator=(const CRegKey&) = delete;

    // ERROR_SUCCESS, or the registry's error; on an error no key is held. Names are UTF-16, so
    // that any script reaches the registry as it is.
    LONG Open(HKEY hKeyParent, const wchar_t* lpszKeyName, REGSAM samDesired)
    {
        Close();
        HKEY hKey = nullptr;
        const LONG status = ::RegOpenKeyExW(hKeyParent, lpszKeyName, 0, samDesired, &hKey);
        return Take(status, hKey);
    }
    LONG Create(HKEY hKeyParent, const wchar_t* lpszKeyName, REGSAM samDesired)
    {
        Close();
        HKEY hKey = nullptr;
        const LONG status =
            ::RegCreateKeyExW(hKeyParent, lpszKeyName, 0, nullptr, 0, samDesired, nullptr, &hKey, nullptr);
        return Take(status, hKey);
    }
    void Close()
    {
        if (m_hKey) {
            ::RegCloseKey(m_hKey);
            m_hKey = nullptr;
        }
    }
    operator HKEY() const { return m_hKey; }  // NOLINT: passed to the Reg* calls as it is

private:
    LONG Take(LONG status, HKEY hKey)
    {
        m_hKey = status == ERROR_SUCCESS ? hKey : nullptr;
        return status;
    }

    HKEY m_hKey = nullptr;
};
