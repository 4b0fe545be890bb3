#include "SettingsFile.h"

#include "FileReplace.h"

namespace {

IniSettingsStore* g_pRunFile = nullptr;

}  // namespace

class CRunSettings::CFile final : public IniFile {
public:
    explicit CFile(std::wstring path) : m_strPath(std::move(path)) {}
    std::optional<std::vector<std::uint8_t>> Read() override { return ReadWholeFile(m_strPath); }
    bool Replace(const std::vector<std::uint8_t>& bytes) override { return ReplaceWholeFile(m_strPath, bytes); }

private:
    std::wstring m_strPath;
};

CRunSettings::CRunSettings(const CWinApp& app, std::wstring settingsFile, std::function<void()> onFileNotWritten)
    : m_registry(app)
{
    if (!FileExists(settingsFile)) {
        return;
    }
    m_file = std::make_unique<CFile>(std::move(settingsFile));
    m_ini = std::make_unique<IniSettingsStore>(*m_file, std::move(onFileNotWritten));
    g_pRunFile = m_ini.get();
}

CRunSettings::~CRunSettings()
{
    if (g_pRunFile == m_ini.get()) {
        g_pRunFile = nullptr;
    }
}

SettingsStore& CRunSettings::Store()
{
    if (m_ini) {
        return *m_ini;
    }
    return m_registry;
}

IniSettingsStore* RunSettingsFile() { return g_pRunFile; }
