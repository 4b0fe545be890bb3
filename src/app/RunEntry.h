#pragma once

#include <optional>
#include <string>
#include <string_view>

// The entry that starts the program at the user's log-on: a command line stored as a REG_SZ value
// under HKEY_CURRENT_USER\<kRunKey>. Paths are UTF-16, as the system names them and takes them
// back, and compared so; the key and value names are the registry's, in UTF-8 like every other.
inline constexpr char kRunKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";
inline constexpr char kRunValueName[] = "Tallimer";

// The command stored for the program at exePath: the path in double quotes, so that a folder
// name with spaces cannot split it into a program and arguments.
std::wstring RunCommandFor(std::wstring_view exePath);

// The program a stored command starts, as the system reads a command line's first word: the text
// between the leading double quote and the next one (the rest when none follows), or, unquoted, up
// to the first space or tab. Leading spaces and tabs are skipped; empty when no program is named.
std::wstring_view ProgramOfRunCommand(std::wstring_view command);

// Whether two paths name the same file as the file system compares them (without regard to case).
using SamePath = bool (*)(std::wstring_view, std::wstring_view);

// True when there is a stored command (nothing when the value is missing or not a REG_SZ) and it
// starts the program at exePath. An entry left by a copy elsewhere is not this program's.
bool RunEntryStartsProgram(const std::optional<std::wstring>& command, std::wstring_view exePath, SamePath samePath);
