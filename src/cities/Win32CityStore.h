#pragma once

#include <string>

#include "CityStore.h"

// The Cities key of HKEY_CURRENT_USER through the W registry calls, or in portable mode the
// settings file's [Cities] section (CProfileSection). keyPath is relative to HKEY_CURRENT_USER, as
// ProfileKeyPath gives it for kCitiesSection.

// The ten values as stored; all absent when the key does not open.
StoredCityValues ReadCityValues(const std::string& keyPath);

// The rows' choices as stored: ResolveCityChoices(ParseCityValues(ReadCityValues(keyPath))).
CityChoices LoadCityChoices(const std::string& keyPath, ZoneCatalog& catalog);

// Writes all ten values (CityValuesToStore), creating the key. False when the key cannot be opened
// for writing or any value fails; the caller then goes on showing what it had read before.
bool WriteCityValues(const std::string& keyPath, const CityChoices& choices);
