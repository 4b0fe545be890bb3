#include "ProfileSection.h"

#include "SettingsFile.h"
#include "Utf16.h"

bool CProfileSection::Open(const std::string& keyPath, bool bForWriting)
{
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
    m_pending.emplace_back(std::string(name), std::string(text));
    return true;
}

bool CProfileSection::SetDword(std::string_view name, DWORD value)
{
    if (!m_pFile) {
        return m_key.SetDword(name, value);
    }
    m_pending.emplace_back(std::string(name), std::to_string(value));
    return true;
}

bool CProfileSection::Commit()
{
    if (!m_pFile) {
        return true;
    }
    return m_pFile->WriteTexts(m_strSection, std::exchange(m_pending, {}));
}
