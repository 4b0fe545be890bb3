/*
 * Builds the result in one pass over the pattern, so a percent sign inside an inserted word is
 * never read as a placeholder.
 */
#include "TextFormat.h"

std::string FormatText(std::string_view pattern, std::initializer_list<std::string_view> words)
{
    std::string text;
    text.reserve(pattern.size());
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        if (pattern[i] == '%' && next == '%') {
            text += '%';
            // Skips the second sign, so "%%1" comes out as "%1".
            ++i;
        } else if (pattern[i] == '%' && next >= '1' && next <= '9' &&
                   static_cast<size_t>(next - '1') < words.size()) {
            text += words.begin()[next - '1'];
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}
