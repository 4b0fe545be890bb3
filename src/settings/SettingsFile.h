#pragma once

#include <functional>
#include <memory>
#include <string>

#include "IniStore.h"
#include "ProfileStore.h"

// Where this run's settings live, chosen once at start: in portable mode (a file
// "<exe name>.ini" beside the exe) that file for Config and Cities alike, and the registry's
// Config and Cities keys are neither read nor written; without the file the registry profile, as
// it has always been.
class CRunSettings {
public:
    // settingsFile: SettingsFileBeside the exe. onFileNotWritten: told once, at the first store the
    // file does not take.
    CRunSettings(const CWinApp& app, std::wstring settingsFile, std::function<void()> onFileNotWritten);
    ~CRunSettings();
    CRunSettings(const CRunSettings&) = delete;
    CRunSettings& operator=(const CRunSettings&) = delete;

    bool Portable() const { return m_ini != nullptr; }
    SettingsStore& Store();

private:
    class CFile;
    std::unique_ptr<CFile> m_file;
    std::unique_ptr<IniSettingsStore> m_ini;
    ProfileStore m_registry;
};

// The settings file of this run while a CRunSettings is portable, else nullptr: the stores that
// keep named texts (the Cities, through CProfileSection) ask it.
IniSettingsStore* RunSettingsFile();
