#pragma once

#include "DayBand.h"
#include "Settings.h"

// Stored beside the cities (kCitiesSection), REG_DWORD minutes after midnight.
inline constexpr char kWorkStartValue[] = "WorkStart";
inline constexpr char kWorkEndValue[] = "WorkEnd";

// The user's working hours from the store; missing or unusable values read as 9:00-17:00
// (WorkingHoursFrom).
WorkingHours ReadWorkingHours(SettingsStore& store);
