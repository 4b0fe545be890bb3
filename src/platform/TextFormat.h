#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// A text of the resources with its words put in, as Windows' FormatMessage places them: "%1" to
// "%9" are the first to ninth word, in whatever order the language needs them, and "%%" is one
// percent sign. A placeholder with no word given, or "%" before anything else, stays as written,
// so that a slip in a translation shows rather than losing the text.
std::string FormatText(std::string_view pattern, std::initializer_list<std::string_view> words);
