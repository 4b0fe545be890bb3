#pragma once

#include <string>
#include <string_view>

// text in single quotes, fit to be shown inside one line on a terminal: a backslash, control
// characters (C0, DEL and C1) and bytes that are not UTF-8 are escaped (\\, \n, \t, \r, \x1b,
// \u0085); the rest of valid UTF-8 stays as it is.
std::string QuoteArgument(std::string_view text);
