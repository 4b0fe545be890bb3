#pragma once

#include <string>
#include <string_view>

// text in single quotes, fit to be shown inside one line on a terminal: a backslash, control
// characters (C0, DEL and C1) and bytes that are not UTF-8 are escaped (\\, \n, \t, \r, \x1b,
// \u0085); the rest of valid UTF-8 stays as it is. A text of more than kMaxQuotedChars
// characters (a byte that is not UTF-8 counts as one) shows its start, cut between grapheme
// clusters, and "…" inside the quotes.
inline constexpr size_t kMaxQuotedChars = 64;
std::string QuoteArgument(std::string_view text);
