#pragma once

#include "Settings.h"
#include "WinApp.h"

// The settings store of the running program: the application's registry profile.
class ProfileStore final : public SettingsStore {
public:
    explicit ProfileStore(const CWinApp& app) : m_app(app) {}

    int ReadInt(const char* section, const char* key, int nDefault) override
    {
        return m_app.GetProfileInt(section, key, nDefault);
    }
    bool WriteInt(const char* section, const char* key, int nValue) override
    {
        return m_app.WriteProfileInt(section, key, nValue);
    }

private:
    const CWinApp& m_app;
};
