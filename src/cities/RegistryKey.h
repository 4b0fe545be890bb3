#pragma once

#include "Win32.h"

#include <string>

#include "CityStore.h"
#include "RegKey.h"

// The subkey at a UTF-8 path, opened into key with the given rights; false when it does not open.
bool OpenRegKey(CRegKey& key, HKEY parent, const std::string& path, REGSAM access);
// The same, created when missing.
bool CreateRegKey(CRegKey& key, HKEY parent, const std::string& path, REGSAM access);

// One value as the registry holds it (RegQueryValueExW): type and bytes, or absent.
StoredValue QueryRegValue(HKEY key, const std::string& name);

// Writes a REG_SZ value with its terminator (RegSetValueExW).
bool SetRegString(HKEY key, const std::string& name, const std::string& text);
