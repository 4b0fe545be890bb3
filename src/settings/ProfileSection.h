#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "IniStore.h"
#include "RegKey.h"

// One section of this run's settings for a store of named texts (the Cities): in portable mode
// the settings file's section named after the key path's last part, else the registry key at
// keyPath under HKEY_CURRENT_USER. Its calls are CRegKey's, so a store reads the same either way.
class CProfileSection {
public:
    bool OpenToRead(const std::string& keyPath);
    // The key created when it is missing; in portable mode nothing is written before Commit.
    bool OpenToWrite(const std::string& keyPath);

    // A text of the file reads as a REG_SZ value, a missing one as absent.
    StoredValue QueryValue(std::string_view name) const;
    // A number of the file is decimal text (ParseIniDword).
    std::optional<DWORD> QueryDword(std::string_view name) const;
    bool SetString(std::string_view name, std::string_view text);
    bool SetDword(std::string_view name, DWORD value);
    // ERROR_SUCCESS, or ERROR_FILE_NOT_FOUND when there is no such value (the registry's error
    // otherwise); in portable mode the value goes at Commit.
    LONG DeleteValue(std::string_view name);
    // The registry holds each value as it is set; the file takes all of them in one write.
    bool Commit();

private:
    bool Open(const std::string& keyPath, bool bForWriting);

    IniSettingsStore* m_pFile = nullptr;
    std::string m_strSection;
    std::vector<IniValue> m_pending;
    std::vector<std::string> m_removed;
    CRegKey m_key;
};
