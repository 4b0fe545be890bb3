#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "DayBand.h"
#include "Settings.h"

// Stored beside the cities (kCitiesSection), REG_DWORD minutes after midnight.
inline constexpr char kWorkStartValue[] = "WorkStart";
inline constexpr char kWorkEndValue[] = "WorkEnd";

// The user's working hours from the store; missing or unusable values read as 9:00-17:00
// (WorkingHoursFrom).
WorkingHours ReadWorkingHours(SettingsStore& store);

// A minute of the day as the Cities dialog writes it: "9:00", "17:30", "24:00" (nMinutes 0..1440).
std::string ClockMinutesText(int nMinutes);
// A minute of the day as a user types it, on the 24-hour clock: "9", "09", "9:00" or "09:00", up
// to "24:00"; spaces around it are ignored. Nothing for any other text ("9.00", "25:00", "9:60").
std::optional<int> ParseClockMinutes(std::string_view text);
// Two such texts as working hours: nothing unless both read and give 0 <= start < end <= 1440.
std::optional<WorkingHours> ParseWorkingHours(std::string_view start, std::string_view end);
