/*
 * Writes the log-on command with quotes and parses a stored one back to its program, so a match
 * ignores arguments and quoting.
 */
#include "RunEntry.h"

std::wstring RunCommandFor(std::wstring_view exePath)
{
    std::wstring command;
    command.reserve(exePath.size() + 2);
    command += L'"';
    command += exePath;
    command += L'"';
    return command;
}

std::wstring_view ProgramOfRunCommand(std::wstring_view command)
{
    const size_t start = command.find_first_not_of(L" \t");
    if (start == std::wstring_view::npos) {
        return {};
    }
    command.remove_prefix(start);
    if (command.front() == L'"') {
        command.remove_prefix(1);
        // Without a closing quote, find gives npos and substr takes the rest; "C:\My Apps\a.exe"
        // /x yields C:\My Apps\a.exe.
        return command.substr(0, command.find(L'"'));
    }
    return command.substr(0, command.find_first_of(L" \t"));
}

bool RunEntryStartsProgram(const std::optional<std::wstring>& command, std::wstring_view exePath, SamePath samePath)
{
    if (!command) {
        return false;
    }
    const std::wstring_view program = ProgramOfRunCommand(*command);
    return !program.empty() && samePath(program, exePath);
}
