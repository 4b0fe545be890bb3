/*
 * Serves settings from an IniText held in memory, filled from the file once in the constructor.
 * Reads never touch the disk; both write methods go through WriteTexts, which changes the text and
 * calls Write when something changed or an earlier write is still owed.
 */
#include "IniStore.h"

#include <string>

IniSettingsStore::IniSettingsStore(IniFile& file, std::function<void()> onFirstFailure)
    : m_file(file), m_onFirstFailure(std::move(onFirstFailure))
{
    if (const auto bytes = m_file.Read()) {
        m_text = IniText::FromBytes(*bytes);
        m_bReadable = true;
    }
}

int IniSettingsStore::ReadInt(const char* section, const char* key, int nDefault)
{
    const std::optional<std::string> text = m_text.Value(section, key);
    // A missing key and a text that is not a number both end in nDefault.
    const std::optional<int> value = text ? ParseIniInt(*text) : std::nullopt;
    return value.value_or(nDefault);
}

bool IniSettingsStore::WriteInt(const char* section, const char* key, int nValue)
{
    return WriteTexts(section, {IniValue{key, std::to_string(nValue)}});
}

std::optional<std::string> IniSettingsStore::ReadText(std::string_view section, std::string_view name) const
{
    return m_text.Value(section, name);
}

bool IniSettingsStore::WriteTexts(std::string_view section, const std::vector<IniValue>& values,
                                  const std::vector<std::string>& removed)
{
    bool bChanged = false;
    for (const auto& [name, text] : values) {
        // SetValue stands first: the other way round, the first change would keep the later values
        // from being set.
        bChanged = m_text.SetValue(section, name, text) || bChanged;
    }
    for (const std::string& name : removed) {
        // Every line of the name, so that none is read in its place.
        while (m_text.RemoveValue(section, name)) {
            bChanged = true;
        }
    }
    if (bChanged || m_bUnwritten) {
        Write();
    }
    return true;
}

void IniSettingsStore::Write()
{
    // An unreadable file stops here before Replace is reached, and its stores stay marked as
    // unwritten.
    m_bUnwritten = !m_bReadable || !m_file.Replace(m_text.ToBytes());
    if (m_bUnwritten && !m_bToldFailure) {
        // Set before the call, so that a store made from within the callback does not report
        // again.
        m_bToldFailure = true;
        if (m_onFirstFailure) {
            m_onFirstFailure();
        }
    }
}
