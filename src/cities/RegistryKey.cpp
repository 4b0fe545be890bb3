/*
 * Opens, reads and writes registry keys through the W calls, converting UTF-8 names and text to
 * UTF-16 on the way in. A value read comes back as raw bytes with its type, undecoded. Failures
 * end as false or an absent value, so the caller does not learn the error code.
 */
#include "RegistryKey.h"

#include "Utf16.h"

// QueryRegValue keeps the registry's own type number, so comparisons of nType with this constant
// need the two to be equal.
static_assert(kStoredStringType == REG_SZ);

bool OpenRegKey(CRegKey& key, HKEY parent, const std::string& path, REGSAM access)
{
    return key.Open(parent, Utf8ToUtf16(path).c_str(), access) == ERROR_SUCCESS;
}

bool CreateRegKey(CRegKey& key, HKEY parent, const std::string& path, REGSAM access)
{
    return key.Create(parent, Utf8ToUtf16(path).c_str(), access) == ERROR_SUCCESS;
}

StoredValue QueryRegValue(HKEY key, const std::string& name)
{
    const Utf16String wideName = Utf8ToUtf16(name);
    StoredValue value;
    DWORD type = 0;
    DWORD size = 0;
    // Without a buffer the call gives just the size in bytes; a missing value fails here and skips
    // the loop.
    LONG status = ::RegQueryValueExW(key, wideName.c_str(), nullptr, &type, nullptr, &size);
    // Another program may grow the value between the two calls: ask again with its new size.
    for (int attempt = 0; attempt < 3 && status == ERROR_SUCCESS; ++attempt) {
        value.data.resize(size);
        status = ::RegQueryValueExW(key, wideName.c_str(), nullptr, &type, value.data.data(), &size);
        if (status == ERROR_SUCCESS) {
            // The value may have shrunk since its size was asked, so only the bytes written are
            // kept.
            value.data.resize(size);
            value.bPresent = true;
            value.nType = type;
            return value;
        }
        // size now holds the larger need for the next pass; after three passes the value counts as
        // absent.
        if (status == ERROR_MORE_DATA) {
            status = ERROR_SUCCESS;
        }
    }
    return StoredValue();
}

bool SetRegString(HKEY key, const std::string& name, const std::string& text)
{
    const Utf16String wideText = Utf8ToUtf16(text);
    // In bytes, terminator included: "abc" gives (3 + 1) * 2 = 8.
    const auto bytes = static_cast<DWORD>((wideText.size() + 1) * sizeof(wchar_t));
    return ::RegSetValueExW(key, Utf8ToUtf16(name).c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(wideText.c_str()),
                            bytes) == ERROR_SUCCESS;
}
