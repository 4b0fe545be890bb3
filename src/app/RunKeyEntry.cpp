#include "RunKeyEntry.h"

#include <optional>
#include <string>

#include "ExePath.h"
#include "RegKey.h"
#include "RunEntry.h"
#include "Utf16.h"

namespace {

bool SamePathOnDisk(std::wstring_view a, std::wstring_view b)
{
    // Ordinal with case folded, as NTFS compares names; no locale may make two names one.
    return ::CompareStringOrdinal(a.data(), static_cast<int>(a.size()), b.data(), static_cast<int>(b.size()), TRUE) ==
           CSTR_EQUAL;
}

// The stored command, or nothing when the value is missing, unreadable or not a REG_SZ; the text
// ends at its first terminator, whatever the data holds after it.
std::optional<std::wstring> ReadRunCommand()
{
    CRegKey key;
    if (key.Open(HKEY_CURRENT_USER, kRunKey, KEY_QUERY_VALUE) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    const std::optional<std::string> command = key.QueryString(kRunValueName);
    if (!command) {
        return std::nullopt;
    }
    return Utf8ToUtf16(*command);
}

}  // namespace

RunKeyEntry::RunKeyEntry() : m_strExePath(RunningExePath()) {}

bool RunKeyEntry::IsOn()
{
    return !m_strExePath.empty() && RunEntryStartsProgram(ReadRunCommand(), m_strExePath, &SamePathOnDisk);
}

bool RunKeyEntry::Turn(bool bOn)
{
    if (!bOn) {
        CRegKey key;
        const LONG opened = key.Open(HKEY_CURRENT_USER, kRunKey, KEY_SET_VALUE);
        if (opened == ERROR_FILE_NOT_FOUND) {
            return true;  // no Run key, no entry
        }
        if (opened != ERROR_SUCCESS) {
            return false;
        }
        const LONG deleted = key.DeleteValue(kRunValueName);
        return deleted == ERROR_SUCCESS || deleted == ERROR_FILE_NOT_FOUND;
    }
    if (m_strExePath.empty()) {
        return false;
    }
    CRegKey key;
    if (key.Create(HKEY_CURRENT_USER, kRunKey, KEY_SET_VALUE) != ERROR_SUCCESS) {
        return false;
    }
    return key.SetString(kRunValueName, Utf16ToUtf8(RunCommandFor(m_strExePath)));
}
