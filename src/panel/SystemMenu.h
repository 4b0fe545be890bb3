#pragma once

#include <optional>

#include "SettingCodes.h"
#include "resource.h"

// System-menu commands keep their low four bits for the system's own use.
constexpr bool IsOptionsCommand(unsigned nID) { return (nID & 0xFFF0u) == IDM_OPTIONS; }

constexpr bool IsCitiesCommand(unsigned nID) { return (nID & 0xFFF0u) == IDM_CITIES; }

constexpr bool IsStartWithWindowsCommand(unsigned nID) { return (nID & 0xFFF0u) == IDM_START_WITH_WINDOWS; }

constexpr bool IsCopyTimesCommand(unsigned nID) { return (nID & 0xFFF0u) == IDM_COPY_TIMES; }

// The format entries stand in the order of their codes, one command each.
constexpr std::optional<int> FormatOfCommand(unsigned nID)
{
    switch (nID & 0xFFF0u) {
    case IDM_FORMAT_24_HOUR:
        return FORMAT_24_HOUR;
    case IDM_FORMAT_12_HOUR:
        return FORMAT_12_HOUR;
    case IDM_FORMAT_LOCALE:
        return FORMAT_LOCALE;
    default:
        return std::nullopt;
    }
}

// The entry of a format code; any code the settings do not know is the first look's.
constexpr unsigned CommandOfFormat(int nFormat)
{
    return nFormat == FORMAT_12_HOUR ? IDM_FORMAT_12_HOUR : nFormat == FORMAT_LOCALE ? IDM_FORMAT_LOCALE : IDM_FORMAT_24_HOUR;
}
