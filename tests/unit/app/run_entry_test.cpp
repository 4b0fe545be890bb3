// The log-on entry's command: how it is written, which program a stored one starts, and when the
// entry counts as this program's.
#include <gtest/gtest.h>

#include <cwctype>
#include <optional>
#include <string>
#include <vector>

#include "RunEntry.h"

namespace {

struct QuoteCase {
    const wchar_t* path;
    const wchar_t* command;
};

TEST(RunCommandFor, QuotesTheWholePath)
{
    // Each row is checked in both directions: a path with a space, such as C:\Program Files, comes
    // back whole only because the quotes keep the space from ending the first word.
    const QuoteCase cases[] = {
        {L"C:\\Tools\\tallimer.exe", L"\"C:\\Tools\\tallimer.exe\""},
        {L"C:\\Program Files\\Corvanta\\tallimer.exe", L"\"C:\\Program Files\\Corvanta\\tallimer.exe\""},
        {L"D:\\Zeit \u00e4\u00f6\u00fc\\\u6642\u8a08\\tallimer.exe",
         L"\"D:\\Zeit \u00e4\u00f6\u00fc\\\u6642\u8a08\\tallimer.exe\""},
    };
    for (const QuoteCase& c : cases) {
        EXPECT_EQ(RunCommandFor(c.path), c.command);
        // What is written reads back as the same program.
        EXPECT_EQ(ProgramOfRunCommand(RunCommandFor(c.path)), c.path);
    }
}

struct ProgramCase {
    const wchar_t* command;
    const wchar_t* program;
};

TEST(ProgramOfRunCommand, ReadsTheFirstWordAsTheSystemDoes)
{
    // The rows cover both ways a word ends: a quoted one at the next quote or the end of the text,
    // an unquoted one at a space or tab. Blanks in front are skipped in both cases, and a text of
    // blanks alone gives an empty program.
    const ProgramCase cases[] = {
        {L"\"C:\\Program Files\\t.exe\"", L"C:\\Program Files\\t.exe"},
        {L"\"C:\\Program Files\\t.exe\" --hidden", L"C:\\Program Files\\t.exe"},
        {L" \t\"C:\\t.exe\"", L"C:\\t.exe"},
        {L"\"C:\\t.exe", L"C:\\t.exe"},  // no closing quote: the rest
        {L"C:\\t.exe", L"C:\\t.exe"},
        {L"C:\\t.exe /min", L"C:\\t.exe"},
        {L"C:\\Program Files\\t.exe", L"C:\\Program"},  // unquoted, a space ends it
        {L"\tC:\\t.exe\t/min", L"C:\\t.exe"},
        {L"", L""},
        {L"  \t ", L""},
        {L"\"\"", L""},
    };
    for (const ProgramCase& c : cases) {
        EXPECT_EQ(ProgramOfRunCommand(c.command), c.program) << "command [" << testing::PrintToString(c.command) << "]";
    }
}

// The fake file system folds ASCII case only, and records what it was asked.
std::vector<std::wstring> g_asked;

bool SameIgnoringAsciiCase(std::wstring_view a, std::wstring_view b)
{
    // Noted before the lengths are compared, so that a question answered with false is on record
    // too. Only the first argument is kept.
    g_asked.emplace_back(a);
    // The loop below indexes b by a's length, so unequal lengths must leave here. It also keeps a
    // mere beginning, as C:\Tools is of the exe's path, from counting as equal.
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::towlower(a[i]) != std::towlower(b[i])) {
            return false;
        }
    }
    return true;
}

struct EntryCase {
    const char* name;
    // No entry at all is nullopt, which is not the same as an entry with empty text. Both have a
    // row, and neither starts the program.
    std::optional<std::wstring> stored;
    bool startsThisProgram;
};

TEST(RunEntryStartsProgram, OnlyAnEntryThatNamesThisVeryExe)
{
    const std::wstring exe = L"C:\\Tools\\tallimer.exe";
    // Case and arguments do not matter, but folder and file name do: the copy in D:\Old has the
    // same file name and still counts as another program.
    const EntryCase cases[] = {
        {"no entry", std::nullopt, false},
        {"as written", L"\"C:\\Tools\\tallimer.exe\"", true},
        {"other case", L"\"c:\\TOOLS\\Tallimer.EXE\"", true},
        {"with arguments", L"\"C:\\Tools\\tallimer.exe\" /x", true},
        {"unquoted", L"C:\\Tools\\tallimer.exe", true},
        {"a copy elsewhere", L"\"D:\\Old\\tallimer.exe\"", false},
        {"a copy under another name", L"\"C:\\Tools\\tallimer-copy.exe\"", false},
        {"the folder only", L"\"C:\\Tools\"", false},
        {"empty", L"", false},
        {"empty quotes", L"\"\"", false},
    };
    for (const EntryCase& c : cases) {
        EXPECT_EQ(RunEntryStartsProgram(c.stored, exe, &SameIgnoringAsciiCase), c.startsThisProgram) << c.name;
    }
}

TEST(RunEntryStartsProgram, ComparesTheProgramNotTheCommand)
{
    // The list is shared by the whole test program and the table test above fills it too, so it
    // must be emptied for the comparison below to hold.
    g_asked.clear();
    EXPECT_TRUE(
        RunEntryStartsProgram(L"  \"C:\\Tools\\tallimer.exe\" /x", L"C:\\Tools\\tallimer.exe", &SameIgnoringAsciiCase));
    // One question only, asked with the blanks, the quotes and the /x already gone.
    EXPECT_EQ(g_asked, std::vector<std::wstring>{L"C:\\Tools\\tallimer.exe"});
}

}  // namespace
