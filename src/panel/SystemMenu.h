#pragma once

#include "resource.h"

// System-menu commands keep their low four bits for the system's own use.
constexpr bool IsOptionsCommand(unsigned nID) { return (nID & 0xFFF0u) == IDM_OPTIONS; }

constexpr bool IsCitiesCommand(unsigned nID) { return (nID & 0xFFF0u) == IDM_CITIES; }

constexpr bool IsStartWithWindowsCommand(unsigned nID) { return (nID & 0xFFF0u) == IDM_START_WITH_WINDOWS; }

constexpr bool IsCopyTimesCommand(unsigned nID) { return (nID & 0xFFF0u) == IDM_COPY_TIMES; }
