// tallimer-cli.exe on a Windows console: what the console shows, read back cell by cell, is the
// characters given, in any script; the same run into a pipe gives UTF-8 bytes.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

namespace {

std::wstring g_cli;  // the program's path, from the command line

const std::wstring kArgs =
    L" --city \"Z\u00FCrich=W. Europe Standard Time\" --city \"\u041A\u0438\u0457\u0432=FLE Standard Time\""
    L" --city \"\u0391\u03B8\u03AE\u03BD\u03B1=GTB Standard Time\" --city \"S\u00E3o Paulo=E. South America Standard "
    L"Time\""
    L" --at 2025-07-01T12:00Z";
// The rows' names as the console must show them; each line of the console begins with one.
const std::vector<std::wstring> kNames = {L"Z\u00FCrich", L"\u041A\u0438\u0457\u0432",
                                          L"\u0391\u03B8\u03AE\u03BD\u03B1", L"S\u00E3o Paulo"};

// Runs the cli with its standard output and error on the given handle and waits for it.
DWORD RunCli(HANDLE out)
{
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = ::GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = out;
    startup.hStdError = out;
    std::wstring line = L"\"" + g_cli + L"\"" + kArgs;
    PROCESS_INFORMATION process{};
    if (!::CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process)) {
        ADD_FAILURE() << "could not start the cli: " << ::GetLastError();
        return 0xFFFFFFFF;
    }
    ::WaitForSingleObject(process.hProcess, 30000);
    DWORD status = 0xFFFFFFFF;
    ::GetExitCodeProcess(process.hProcess, &status);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    return status;
}

TEST(CliConsole, ShowsEveryScriptAsItIsOnAConsole)
{
    // A console of the test's own (there is none under ctest), and a screen buffer the child
    // inherits as its standard output.
    ::FreeConsole();
    ASSERT_TRUE(::AllocConsole()) << ::GetLastError();
    SECURITY_ATTRIBUTES inherit{sizeof(inherit), nullptr, TRUE};
    HANDLE screen = ::CreateConsoleScreenBuffer(GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                                &inherit, CONSOLE_TEXTMODE_BUFFER, nullptr);
    ASSERT_NE(screen, INVALID_HANDLE_VALUE);
    ASSERT_EQ(RunCli(screen), 0u);

    CONSOLE_SCREEN_BUFFER_INFO info{};
    ASSERT_TRUE(::GetConsoleScreenBufferInfo(screen, &info));
    std::vector<std::wstring> lines;
    for (SHORT y = 0; y < 6; ++y) {
        std::wstring cells(static_cast<size_t>(info.dwSize.X), L' ');
        DWORD read = 0;
        ASSERT_TRUE(
            ::ReadConsoleOutputCharacterW(screen, cells.data(), static_cast<DWORD>(cells.size()), COORD{0, y}, &read));
        cells.resize(read);
        cells.erase(cells.find_last_not_of(L' ') + 1);
        lines.push_back(cells);
    }
    EXPECT_EQ(lines[0].substr(0, 10), L"gmt  12:00");
    for (size_t i = 0; i < kNames.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lines[i + 1].substr(0, kNames[i].size()), kNames[i]);
    }
    ::CloseHandle(screen);
    ::FreeConsole();
}

TEST(CliConsole, WritesUtf8IntoAPipe)
{
    SECURITY_ATTRIBUTES inherit{sizeof(inherit), nullptr, TRUE};
    HANDLE read = nullptr;
    HANDLE write = nullptr;
    ASSERT_TRUE(::CreatePipe(&read, &write, &inherit, 1 << 16));
    ::SetHandleInformation(read, HANDLE_FLAG_INHERIT, 0);
    ASSERT_EQ(RunCli(write), 0u);
    ::CloseHandle(write);
    std::string bytes;
    char buffer[4096];
    DWORD got = 0;
    while (::ReadFile(read, buffer, sizeof(buffer), &got, nullptr) && got > 0) {
        bytes.append(buffer, got);
    }
    ::CloseHandle(read);
    EXPECT_NE(bytes.find("\nZ\xC3\xBCrich\t"), std::string::npos) << bytes;
    EXPECT_NE(bytes.find("\n\xCE\x91\xCE\xB8\xCE\xAE\xCE\xBD\xCE\xB1\t"), std::string::npos) << bytes;
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: cli_console_test TALLIMER-CLI.EXE\n");
        return 2;
    }
    g_cli = argv[1];
    return RUN_ALL_TESTS();
}
