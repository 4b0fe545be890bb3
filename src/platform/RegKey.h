#pragma once

#include "Win32.h"

#include <optional>
#include <string>
#include <string_view>

#include "OwnedHandle.h"
#include "StoredValue.h"

// Owns one open registry key and closes it. Copying is deleted; moving hands the key over. Paths,
// value names and texts are UTF-8 and reach the registry through its W calls, so that any script
// is stored as it is.
class CRegKey {
public:
    // ERROR_SUCCESS, or the registry's error; on an error no key is held.
    LONG Open(HKEY hKeyParent, std::string_view keyName, REGSAM samDesired);
    // The same, the key created when it is missing.
    LONG Create(HKEY hKeyParent, std::string_view keyName, REGSAM samDesired);
    void Close() { m_key.Reset(); }
    operator HKEY() const { return m_key.Get(); }  // NOLINT: passed to the Reg* calls as it is

    // The value's type and bytes; absent when it is missing or cannot be read.
    StoredValue QueryValue(std::string_view name) const;
    // A REG_SZ value's text (DecodeStoredString); nullopt when missing or of another type.
    std::optional<std::string> QueryString(std::string_view name) const;
    // A REG_DWORD value; nullopt when missing, of another type or of another size.
    std::optional<DWORD> QueryDword(std::string_view name) const;

    // REG_SZ with its terminator, and REG_DWORD. False when the value is not stored.
    bool SetString(std::string_view name, std::string_view text) const;
    bool SetDword(std::string_view name, DWORD value) const;
    // ERROR_SUCCESS, or the registry's error (ERROR_FILE_NOT_FOUND when there is no such value).
    LONG DeleteValue(std::string_view name) const;

private:
    LONG Take(LONG status, HKEY hKey);

    COwnedKey m_key;
};
