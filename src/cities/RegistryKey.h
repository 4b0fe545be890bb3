#pragma once

#include "Win32.h"

#include <string>
#include <utility>

#include "CityStore.h"

// Owns an open registry key and closes it once. The platform layer has no registry owner yet; this
// one may move there when the profile store wants one too.
class OwnedRegKey {
public:
    OwnedRegKey() = default;
    explicit OwnedRegKey(HKEY key) : m_key(key) {}
    ~OwnedRegKey() { Reset(); }
    OwnedRegKey(const OwnedRegKey&) = delete;
    OwnedRegKey& operator=(const OwnedRegKey&) = delete;
    OwnedRegKey(OwnedRegKey&& other) noexcept : m_key(std::exchange(other.m_key, nullptr)) {}
    OwnedRegKey& operator=(OwnedRegKey&& other) noexcept
    {
        if (this != &other) {
            Reset();
            m_key = std::exchange(other.m_key, nullptr);
        }
        return *this;
    }

    HKEY Get() const { return m_key; }
    explicit operator bool() const { return m_key != nullptr; }

private:
    void Reset()
    {
        if (m_key) {
            ::RegCloseKey(m_key);
            m_key = nullptr;
        }
    }

    HKEY m_key = nullptr;
};

// The subkey at a UTF-8 path, opened with the given rights; empty when it does not open.
OwnedRegKey OpenRegKey(HKEY parent, const std::string& path, REGSAM access);
// The same, created when missing.
OwnedRegKey CreateRegKey(HKEY parent, const std::string& path, REGSAM access);

// One value as the registry holds it (RegQueryValueExW): type and bytes, or absent.
StoredValue QueryRegValue(HKEY key, const std::string& name);

// Writes a REG_SZ value with its terminator (RegSetValueExW).
bool SetRegString(HKEY key, const std::string& name, const std::string& text);
