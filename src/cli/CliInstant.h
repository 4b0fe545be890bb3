#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <string_view>

// UTC instants on the command line: 'YYYY-MM-DDTHH:MM[:SS]Z', years 1970 to 9999.
inline constexpr int CLI_FIRST_YEAR = 1970;
inline constexpr int CLI_LAST_YEAR = 9999;

// The instant of text; on failure nullopt, and *pWhy says what is wrong.
std::optional<time_t> ParseInstant(std::string_view text, std::string* pWhy);

// Appends t as 'YYYY-MM-DDTHH:MM:SSZ'.
void AppendIsoInstant(std::string& out, time_t t);
