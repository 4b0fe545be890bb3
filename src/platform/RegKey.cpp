/*
 * Opens a registry key and reads, writes and deletes its values, turning UTF-8 names and texts
 * into UTF-16 for the calls. Open and Create both end in Take, which sets the key that the other
 * methods work on. QueryString and QueryDword build on QueryValue, which returns the raw bytes
 * with their type and leaves it to them to check that type.
 */
#include "RegKey.h"

#include "Utf16.h"

// StoredValue.h spells the number out so that it needs no Windows header; the build stops here if
// the two ever differ.
static_assert(kStoredStringType == REG_SZ);

LONG CRegKey::Open(HKEY hKeyParent, std::string_view keyName, REGSAM samDesired)
{
    Close();
    HKEY hKey = nullptr;
    const LONG status = ::RegOpenKeyExW(hKeyParent, Utf8ToUtf16(keyName).c_str(), 0, samDesired, &hKey);
    return Take(status, hKey);
}

LONG CRegKey::Create(HKEY hKeyParent, std::string_view keyName, REGSAM samDesired)
{
    Close();
    HKEY hKey = nullptr;
    const LONG status = ::RegCreateKeyExW(hKeyParent, Utf8ToUtf16(keyName).c_str(), 0, nullptr, 0, samDesired, nullptr,
                                          &hKey, nullptr);
    return Take(status, hKey);
}

LONG CRegKey::Take(LONG status, HKEY hKey)
{
    m_key.Reset(status == ERROR_SUCCESS ? hKey : nullptr);
    return status;
}

StoredValue CRegKey::QueryValue(std::string_view name) const
{
    const Utf16String wideName = Utf8ToUtf16(name);
    StoredValue value;
    DWORD type = 0;
    DWORD size = 0;
    // Without a buffer the call reports only the type and the size in bytes.
    LONG status = ::RegQueryValueExW(m_key.Get(), wideName.c_str(), nullptr, &type, nullptr, &size);
    // Another program may grow the value between the two calls: ask again with its new size.
    for (int attempt = 0; attempt < 3 && status == ERROR_SUCCESS; ++attempt) {
        value.data.resize(size);
        status = ::RegQueryValueExW(m_key.Get(), wideName.c_str(), nullptr, &type, value.data.data(), &size);
        if (status == ERROR_SUCCESS) {
            // The value may have shrunk since its size was asked, so the bytes are cut to what
            // this call wrote.
            value.data.resize(size);
            value.bPresent = true;
            value.nType = type;
            return value;
        }
        // The failed call has put the size now needed in size, so the next pass enlarges the
        // buffer to it; after three passes the value counts as absent.
        if (status == ERROR_MORE_DATA) {
            status = ERROR_SUCCESS;
        }
    }
    return StoredValue();
}

std::optional<std::string> CRegKey::QueryString(std::string_view name) const
{
    return DecodeStoredString(QueryValue(name));
}

std::optional<DWORD> CRegKey::QueryDword(std::string_view name) const
{
    const StoredValue value = QueryValue(name);
    if (!value.bPresent || value.nType != REG_DWORD || value.data.size() != sizeof(DWORD)) {
        return std::nullopt;
    }
    // REG_DWORD is little-endian, as the machine is.
    return static_cast<DWORD>(value.data[0] | value.data[1] << 8 | value.data[2] << 16 |
                              static_cast<DWORD>(value.data[3]) << 24);
}

bool CRegKey::SetString(std::string_view name, std::string_view text) const
{
    const Utf16String wideText = Utf8ToUtf16(text);
    // The size is in bytes and counts the terminator: "abc" gives (3 + 1) * 2 = 8.
    const auto bytes = static_cast<DWORD>((wideText.size() + 1) * sizeof(wchar_t));
    return ::RegSetValueExW(m_key.Get(), Utf8ToUtf16(name).c_str(), 0, REG_SZ,
                            reinterpret_cast<const BYTE*>(wideText.c_str()), bytes) == ERROR_SUCCESS;
}

bool CRegKey::SetDword(std::string_view name, DWORD value) const
{
    return ::RegSetValueExW(m_key.Get(), Utf8ToUtf16(name).c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value),
                            sizeof(value)) == ERROR_SUCCESS;
}

LONG CRegKey::DeleteValue(std::string_view name) const
{
    return ::RegDeleteValueW(m_key.Get(), Utf8ToUtf16(name).c_str());
}
