#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "IniText.h"
#include "Settings.h"

// The disk's side of a settings file, apart so that the store is tested without one.
class IniFile {
public:
    virtual ~IniFile() = default;
    // The whole file as it is now; nothing when it cannot be read.
    virtual std::optional<std::vector<std::uint8_t>> Read() = 0;
    // The whole file replaced in one step. False when the new bytes do not stand in its place;
    // the old file then stands whole.
    virtual bool Replace(const std::vector<std::uint8_t>& bytes) = 0;
};

// One named text of a store made in one go.
using IniValue = std::pair<std::string, std::string>;  // name, UTF-8 text

// The settings of a portable run: the file is read once at start, every store changes the text in
// memory and writes the whole of it, and a store that changes nothing writes nothing. When the
// file does not take a store (a folder that cannot be written, a full disk) the choices still hold
// for the session, the user is told once (onFirstFailure) and the next store tries again with
// everything. A file that could not be read at start is never written: writing would lose it.
class IniSettingsStore final : public SettingsStore {
public:
    IniSettingsStore(IniFile& file, std::function<void()> onFirstFailure);

    // The number stored as decimal text (ParseIniInt), or nDefault.
    int ReadInt(const char* section, const char* key, int nDefault) override;
    // True once the value holds for the session, written or not.
    bool WriteInt(const char* section, const char* key, int nValue) override;

    // A text as stored, UTF-8; nothing when there is none.
    std::optional<std::string> ReadText(std::string_view section, std::string_view name) const;
    // All the values with one write of the file, the names in `removed` taken out. True once they
    // hold for the session.
    bool WriteTexts(std::string_view section, const std::vector<IniValue>& values,
                    const std::vector<std::string>& removed = {});

    // Whether what the session holds is all in the file.
    bool AllWritten() const { return !m_bUnwritten; }

private:
    void Write();

    IniFile& m_file;
    std::function<void()> m_onFirstFailure;
    IniText m_text;
    bool m_bReadable = false;
    bool m_bUnwritten = false;
    bool m_bToldFailure = false;
};
