#pragma once

#include <functional>
#include <memory>
#include <string>

#include "IniStore.h"
#include "ProfileStore.h"

// The settings file of portable mode, "<exe name>.ini" beside the exe (SettingsFileBeside): when it
// is there at start, it holds Config and Cities alike, and the registry's Config and Cities keys
// are neither read nor written. While one is open, the stores of named texts (the Cities, through
// CProfileSection) find it as RunSettingsFile.
class CSettingsFile {
public:
    // onFileNotWritten: told once, at the first store the file does not take.
    CSettingsFile(std::wstring path, std::function<void()> onFileNotWritten);
    ~CSettingsFile();
    CSettingsFile(const CSettingsFile&) = delete;
    CSettingsFile& operator=(const CSettingsFile&) = delete;

    // The file's store, or nullptr when there was no file: settings live in the registry.
    IniSettingsStore* Store() const { return m_store.get(); }

private:
    class CDisk;
    std::unique_ptr<CDisk> m_disk;
    std::unique_ptr<IniSettingsStore> m_store;
};

// Where this run's settings live, chosen once at start: the settings file when there is one, else
// the application's registry profile, as it has always been.
class CRunSettings {
public:
    CRunSettings(const CWinApp& app, std::wstring settingsFile, std::function<void()> onFileNotWritten)
        : m_file(std::move(settingsFile), std::move(onFileNotWritten)), m_registry(app)
    {
    }

    bool Portable() const { return m_file.Store() != nullptr; }
    SettingsStore& Store()
    {
        if (IniSettingsStore* file = m_file.Store()) {
            return *file;
        }
        return m_registry;
    }

private:
    CSettingsFile m_file;
    ProfileStore m_registry;
};

// The open settings file of this run, or nullptr when its settings live in the registry.
IniSettingsStore* RunSettingsFile();
