#include "RunKeyEntry.h"

#include <optional>
#include <vector>

#include "ExePath.h"
#include "RegKey.h"
#include "RunEntry.h"

namespace {

bool SamePathOnDisk(std::wstring_view a, std::wstring_view b)
{
    // Ordinal with case folded, as NTFS compares names; no locale may make two names one.
    return ::CompareStringOrdinal(a.data(), static_cast<int>(a.size()), b.data(), static_cast<int>(b.size()), TRUE) ==
           CSTR_EQUAL;
}

// The stored command, or nothing when the value is missing, unreadable or not a REG_SZ.
std::optional<std::wstring> ReadRunCommand()
{
    CRegKey key;
    if (key.Open(HKEY_CURRENT_USER, kRunKey, KEY_QUERY_VALUE) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    DWORD type = 0;
    DWORD size = 0;
    if (::RegQueryValueExW(key, kRunValueName, nullptr, &type, nullptr, &size) != ERROR_SUCCESS || type != REG_SZ) {
        return std::nullopt;
    }
    // Room for a terminator the stored data may lack.
    std::vector<wchar_t> data(size / sizeof(wchar_t) + 1, L'\0');
    DWORD got = static_cast<DWORD>(data.size() * sizeof(wchar_t));
    if (::RegQueryValueExW(key, kRunValueName, nullptr, &type, reinterpret_cast<BYTE*>(data.data()), &got) !=
            ERROR_SUCCESS ||
        type != REG_SZ) {
        return std::nullopt;
    }
    // The text ends at its first terminator, whatever the data holds after it.
    return std::wstring(data.data());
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
        const LONG deleted = ::RegDeleteValueW(key, kRunValueName);
        return deleted == ERROR_SUCCESS || deleted == ERROR_FILE_NOT_FOUND;
    }
    if (m_strExePath.empty()) {
        return false;
    }
    CRegKey key;
    if (key.Create(HKEY_CURRENT_USER, kRunKey, KEY_SET_VALUE) != ERROR_SUCCESS) {
        return false;
    }
    const std::wstring command = RunCommandFor(m_strExePath);
    const auto bytes = static_cast<DWORD>((command.size() + 1) * sizeof(wchar_t));
    return ::RegSetValueExW(key, kRunValueName, 0, REG_SZ, reinterpret_cast<const BYTE*>(command.c_str()), bytes) ==
           ERROR_SUCCESS;
}
