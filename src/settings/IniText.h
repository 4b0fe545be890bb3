#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Utf16.h"

// The text of a settings file: "[Section]" lines and "name=value" lines, the way Windows' profile
// functions read them (names and sections match whatever their ASCII case, white space around a
// name or value does not count, the first of two equal names wins). Kept line by line with each
// line's own ending, so that storing a value changes that value's line and nothing else:
// comments, unknown names and lines that mean nothing stay exactly as they were. Portable.
class IniText {
public:
    IniText() = default;

    // The file as it was read: UTF-16LE or UTF-16BE after its byte-order mark, UTF-8 after its
    // mark or without one when it is valid UTF-8, and anything else one byte a character (Latin-1),
    // so that ASCII names and numbers still read and no byte stops the program.
    static IniText FromBytes(std::span<const std::uint8_t> bytes);
    // UTF-16LE with its byte-order mark, whatever the file was before: Windows' profile functions
    // then keep names in any script.
    std::vector<std::uint8_t> ToBytes() const;

    // The first value of that name in the first section of that name, white space at its ends
    // trimmed, as UTF-8; nothing when there is none.
    std::optional<std::string> Value(std::string_view section, std::string_view name) const;
    // Writes the value (UTF-8; a line break or NUL in it becomes a space, so no value can end
    // the line early) in place of the one Value reads, or adds it at the end of the section; a
    // missing section is added at the end of the text. True when the text changed.
    bool SetValue(std::string_view section, std::string_view name, std::string_view value);
    // Removes the line Value reads; the section's other lines stay, its header too. True when the
    // text changed.
    bool RemoveValue(std::string_view section, std::string_view name);

    bool operator==(const IniText&) const = default;

private:
    struct Line {
        Utf16String text;
        Utf16String end;  // "\r\n", "\n", "\r" or, on the last line only, nothing
        bool operator==(const Line&) const = default;
    };
    // The index of the section's header line, or npos.
    size_t FindSection(std::string_view section) const;
    // The index of the value's line within the section that starts after header, or npos; `last`
    // is set to the last line of that section.
    size_t FindValue(size_t header, std::string_view name, size_t* last) const;

    std::vector<Line> m_lines;
};

// A stored number: decimal digits with an optional minus sign, white space around them allowed,
// within the range of int. Anything else (a huge number, "12abc", "0x10", an empty text) is not a
// number, and the setting then reads as its default.
std::optional<int> ParseIniInt(std::string_view text);
// The same 0..4294967295 for a value the registry would hold as a REG_DWORD.
std::optional<std::uint32_t> ParseIniDword(std::string_view text);
