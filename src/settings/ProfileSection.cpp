/*
 * Gives a store of named texts one set of calls over two places, the run's settings file or a
 * registry key. Open picks the place, and the later calls branch on m_pFile. In the registry a set
 * or delete acts at once; for the file it only joins m_pending or m_removed, and Commit hands both
 * lists over in one write. Queries read the file's store, so they do not see what is still queued.
 */
#include "ProfileSection.h"

#include <algorithm>

#include "SettingsFile.h"
#include "Utf16.h"

bool CProfileSection::Open(const std::string& keyPath, bool bForWriting)
{
    // With a settings file this succeeds even when the section does not exist. A path ending in
    // "\Cities" gives "Cities"; one without a backslash is taken whole.
    if ((m_pFile = RunSettingsFile())) {
        const size_t slash = keyPath.find_last_of('\\');
        m_strSection = slash == std::string::npos ? keyPath : keyPath.substr(slash + 1);
        return true;
    }
    const LONG status = bForWriting ? m_key.Create(HKEY_CURRENT_USER, keyPath, KEY_SET_VALUE)
                                    : m_key.Open(HKEY_CURRENT_USER, keyPath, KEY_QUERY_VALUE);
    return status == ERROR_SUCCESS;
}

bool CProfileSection::OpenToRead(const std::string& keyPath) { return Open(keyPath, false); }

bool CProfileSection::OpenToWrite(const std::string& keyPath) { return Open(keyPath, true); }

StoredValue CProfileSection::QueryValue(std::string_view name) const
{
    if (!m_pFile) {
        return m_key.QueryValue(name);
    }
    StoredValue value;
    if (const std::optional<std::string> text = m_pFile->ReadText(m_strSection, name)) {
        value.bPresent = true;
        value.nType = kStoredStringType;
        // REG_SZ data is UTF-16 with the low byte first: "A", unit 0x0041, becomes 41 00, and two
        // zero bytes end the text.
        for (const Utf16Char unit : Utf8ToUtf16(*text)) {
            value.data.push_back(static_cast<std::uint8_t>(unit & 0xFF));
            value.data.push_back(static_cast<std::uint8_t>(static_cast<unsigned>(unit) >> 8 & 0xFF));
        }
        value.data.insert(value.data.end(), {0, 0});
    }
    return value;
}

std::optional<DWORD> CProfileSection::QueryDword(std::string_view name) const
{
    if (!m_pFile) {
        return m_key.QueryDword(name);
    }
    const std::optional<std::string> text = m_pFile->ReadText(m_strSection, name);
    return text ? ParseIniDword(*text) : std::nullopt;
}

bool CProfileSection::SetString(std::string_view name, std::string_view text)
{
    if (!m_pFile) {
        return m_key.SetString(name, text);
    }
    // A later set cancels a queued delete, so no name stands in both lists at Commit.
    m_removed.erase(std::remove(m_removed.begin(), m_removed.end(), name), m_removed.end());
    m_pending.emplace_back(std::string(name), std::string(text));
    return true;
}

bool CProfileSection::SetDword(std::string_view name, DWORD value)
{
    if (!m_pFile) {
        return m_key.SetDword(name, value);
    }
    m_removed.erase(std::remove(m_removed.begin(), m_removed.end(), name), m_removed.end());
    m_pending.emplace_back(std::string(name), std::to_string(value));
    return true;
}

LONG CProfileSection::DeleteValue(std::string_view name)
{
    if (!m_pFile) {
        return m_key.DeleteValue(name);
    }
    const auto set =
        std::find_if(m_pending.begin(), m_pending.end(), [name](const IniValue& v) { return v.first == name; });
    const bool bPresent = set != m_pending.end() || m_pFile->ReadText(m_strSection, name).has_value();
    // The same name may have been set more than once, so every queued set of it goes.
    m_pending.erase(
        std::remove_if(m_pending.begin(), m_pending.end(), [name](const IniValue& v) { return v.first == name; }),
        m_pending.end());
    m_removed.emplace_back(name);
    return bPresent ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND;
}

bool CProfileSection::Commit()
{
    if (!m_pFile) {
        return true;
    }
    // Both lists are left empty even when the write fails, so a second Commit does not repeat
    // them.
    return m_pFile->WriteTexts(m_strSection, std::exchange(m_pending, {}), std::exchange(m_removed, {}));
}
