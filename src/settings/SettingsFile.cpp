/*
 * Opens the settings file if it exists and publishes its store through g_pRunFile for
 * RunSettingsFile.
 */
#include "SettingsFile.h"

#include "FileReplace.h"

namespace {

IniSettingsStore* g_pRunFile = nullptr;

}  // namespace

class CSettingsFile::CDisk final : public IniFile {
public:
    explicit CDisk(std::wstring path) : m_strPath(std::move(path)) {}
    std::optional<std::vector<std::uint8_t>> Read() override { return ReadWholeFile(m_strPath); }
    bool Replace(const std::vector<std::uint8_t>& bytes) override { return ReplaceWholeFile(m_strPath, bytes); }

private:
    std::wstring m_strPath;
};

CSettingsFile::CSettingsFile(std::wstring path, std::function<void()> onFileNotWritten)
{
    if (path.empty() || !FileExists(path)) {
        return;
    }
    m_disk = std::make_unique<CDisk>(std::move(path));
    // The store works on *m_disk, which is declared before m_store and so is destroyed after it.
    m_store = std::make_unique<IniSettingsStore>(*m_disk, std::move(onFileNotWritten));
    g_pRunFile = m_store.get();
}

CSettingsFile::~CSettingsFile()
{
    // Cleared only while it still points to this object's store, so another one's stays published.
    if (m_store && g_pRunFile == m_store.get()) {
        g_pRunFile = nullptr;
    }
}

IniSettingsStore* RunSettingsFile() { return g_pRunFile; }
