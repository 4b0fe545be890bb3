#pragma once

#include <string>

#include "CityStore.h"
#include "DayBand.h"

// The Cities key of HKEY_CURRENT_USER through the W registry calls, or in portable mode the
// settings file's [Cities] section (CProfileSection). keyPath is relative to HKEY_CURRENT_USER, as
// ProfileKeyPath gives it for kCitiesSection.

// Count and every row's two values as stored; all absent when the key does not open. Nothing is
// written.
StoredCityValues ReadCityValues(const std::string& keyPath);

// The rows the panel shows, as Count and the rows' values say (ChooseCityRows).
CityChoices LoadCityChoices(const std::string& keyPath, ZoneCatalog& catalog);

// Writes the two values of each choice, row 1 on (CityValuesToStore), creating the key; Count and
// the rows after the choices are left as they are. False when the key cannot be opened for
// writing or any value fails; the caller then goes on showing what it had read before.
bool WriteCityValues(const std::string& keyPath, const CityChoices& choices);
// The same for a list of rows (1 to MAX_CITY_ROWS, else false and nothing written), and Count
// their number. Values of the slots after them stay as they were: a row after Count is kept, never
// deleted, and it comes back only as a later write puts it there.
bool WriteCityRows(const std::string& keyPath, const CityChoices& rows);
// WorkStart and WorkEnd beside the rows (kWorkStartValue, kWorkEndValue); false, as above, when
// they cannot be written.
bool WriteWorkingHours(const std::string& keyPath, const WorkingHours& hours);
