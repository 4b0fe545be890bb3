// Portable mode: a copy of tallimer.exe with tallimer.ini beside it keeps every setting in that
// file, UTF-16LE with its mark, and neither reads nor writes the registry's Config and Cities keys.
#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "cities_support.h"
#include "e2e_fixture.h"
#include "options_window.h"
#include "resource.h"
#include "ticks.h"

namespace e2e {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Ascii(const std::string& text) { return Bytes(text.begin(), text.end()); }

std::string Text(const std::optional<std::wstring>& text) { return text ? Narrow(*text) : "<no answer>"; }

// A folder of the build tree (a Linux disk, where the test can take its write right away) with
// a copy of the program named as the build names it, so that the file is tallimer.ini.
class PortableTest : public StoreTest {
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        // The build tree is on Wine's Z: drive, the Linux root: "Z:\\work\\..." is "/work/...".
        const std::wstring exe = Widen(ToWindowsPath(TallimerPath()));
        m_folder = exe.substr(0, exe.find_last_of(L'\\')) + L"\\portable-" + std::to_wstring(::GetCurrentProcessId());
        ASSERT_EQ(m_folder.rfind(L"Z:\\", 0), 0u) << Narrow(m_folder);
        m_unixFolder = Narrow(m_folder.substr(2));
        std::replace(m_unixFolder.begin(), m_unixFolder.end(), '\\', '/');
        m_exe = m_folder + L"\\tallimer.exe";
        m_ini = m_folder + L"\\tallimer.ini";
        ASSERT_TRUE(::CreateDirectoryW(m_folder.c_str(), nullptr)) << Narrow(m_folder);
        ASSERT_TRUE(::CopyFileW(exe.c_str(), m_exe.c_str(), TRUE));
    }
    void TearDown() override
    {
        if (m_bReadOnly) {
            EXPECT_TRUE(RunUnixAndWait(L"/usr/bin/chattr -i '" + Widen(m_unixFolder) + L"' && /bin/chmod u+w '" +
                                       Widen(m_unixFolder) + L"'") &&
                        FolderTakesAFile())
                << "the folder's write back";
        }
        for (const std::wstring& name : Names()) {
            ::DeleteFileW((m_folder + L"\\" + name).c_str());
        }
        ::RemoveDirectoryW(m_folder.c_str());
        StoreTest::TearDown();
    }

    // A Linux command, waited for: the only way to take a folder's write from a process run as root.
    static void RunUnix(const std::wstring& command)
    {
        std::wstring line = L"start.exe /wait /unix " + command;
        STARTUPINFOW startup{};
        startup.cb = sizeof(startup);
        PROCESS_INFORMATION process{};
        if (::CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr, nullptr,
                             &startup, &process)) {
            ::WaitForSingleObject(process.hProcess, 20000);
            ::CloseHandle(process.hThread);
            ::CloseHandle(process.hProcess);
        }
    }

    // Whether a new file can be made in the folder now.
    bool FolderTakesAFile() const
    {
        const std::wstring probe = m_folder + L"\\probe";
        const HANDLE file = ::CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
        if (file == INVALID_HANDLE_VALUE) {
            return false;
        }
        ::CloseHandle(file);
        ::DeleteFileW(probe.c_str());
        return true;
    }

    // A Linux shell command that runs on its own: done when it has left a mark beside the folder.
    // The folder itself is not probed while the command runs, since a probe made just before the
    // folder turns read-only could no longer be removed.
    bool RunUnixAndWait(const std::wstring& command) const
    {
        const std::wstring mark = m_folder + L".done";
        ::DeleteFileW(mark.c_str());
        RunUnix(L"/bin/sh -c \"" + command + L" && /usr/bin/touch '" + Widen(m_unixFolder) + L".done'\"");
        const bool bDone =
            WaitUntil([&] { return ::GetFileAttributesW(mark.c_str()) != INVALID_FILE_ATTRIBUTES; }, 15000, 50);
        ::DeleteFileW(mark.c_str());
        return bDone;
    }

    // The folder cannot take a new file any more: immutable for root, without write for others.
    bool MakeFolderReadOnly()
    {
        m_bReadOnly = true;
        return RunUnixAndWait(L"/bin/chmod a-w '" + Widen(m_unixFolder) + L"' && /usr/bin/chattr +i '" +
                              Widen(m_unixFolder) + L"'") &&
               !FolderTakesAFile();
    }

    std::vector<std::wstring> Names() const
    {
        std::vector<std::wstring> names;
        WIN32_FIND_DATAW found;
        const HANDLE find = ::FindFirstFileW((m_folder + L"\\*").c_str(), &found);
        if (find == INVALID_HANDLE_VALUE) {
            return names;
        }
        do {
            const std::wstring name = found.cFileName;
            if (name != L"." && name != L"..") {
                names.push_back(name);
            }
        } while (::FindNextFileW(find, &found));
        ::FindClose(find);
        std::sort(names.begin(), names.end());
        return names;
    }

    void WriteIni(const Bytes& bytes) const
    {
        const HANDLE file = ::CreateFileW(m_ini.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        ASSERT_NE(file, INVALID_HANDLE_VALUE);
        DWORD written = 0;
        EXPECT_TRUE(bytes.empty() ||
                    ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr));
        ::CloseHandle(file);
    }

    std::optional<Bytes> ReadIni() const
    {
        const HANDLE file =
            ::CreateFileW(m_ini.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
        if (file == INVALID_HANDLE_VALUE) {
            return std::nullopt;
        }
        Bytes bytes(::GetFileSize(file, nullptr));
        DWORD read = 0;
        const bool bRead =
            bytes.empty() || ::ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr);
        ::CloseHandle(file);
        if (!bRead || read != bytes.size()) {
            return std::nullopt;
        }
        return bytes;
    }

    // The file's text after its UTF-16LE mark; nothing when it has none.
    std::optional<std::wstring> ReadIniText() const
    {
        const std::optional<Bytes> bytes = ReadIni();
        if (!bytes || bytes->size() < 2 || (*bytes)[0] != 0xFF || (*bytes)[1] != 0xFE || bytes->size() % 2 != 0) {
            return std::nullopt;
        }
        std::wstring text;
        for (size_t i = 2; i < bytes->size(); i += 2) {
            text += static_cast<wchar_t>((*bytes)[i] | (*bytes)[i + 1] << 8);
        }
        return text;
    }

    // "section/name" to value, for every name=value line of the text; a line of anything else fails.
    static std::map<std::wstring, std::wstring> Values(const std::wstring& text)
    {
        std::map<std::wstring, std::wstring> values;
        std::wstring section;
        size_t start = 0;
        while (start < text.size()) {
            const size_t end = text.find(L"\r\n", start);
            EXPECT_NE(end, std::wstring::npos) << "every line ends in CR LF";
            const std::wstring line = text.substr(start, end - start);
            start = end == std::wstring::npos ? text.size() : end + 2;
            if (line.size() > 2 && line.front() == L'[' && line.back() == L']') {
                section = line.substr(1, line.size() - 2);
            } else if (const size_t equals = line.find(L'='); equals != std::wstring::npos && !section.empty()) {
                values[section + L"/" + line.substr(0, equals)] = line.substr(equals + 1);
            } else {
                ADD_FAILURE() << "a line that is no value: " << Narrow(line);
            }
        }
        return values;
    }

    HWND StartCopy(Program& app) const
    {
        return StartPanel(app, StartOptions{std::nullopt, "\"" + Narrow(m_exe) + "\""});
    }

    void ExpectNoRegistryKeys() const
    {
        EXPECT_FALSE(KeyExists(kConfigKey)) << "the registry's Config key";
        EXPECT_FALSE(KeyExists(kCitiesKey)) << "the registry's Cities key";
    }

    std::string m_unixFolder;
    std::wstring m_folder;
    std::wstring m_exe;
    std::wstring m_ini;
    bool m_bReadOnly = false;
};

const wchar_t kHomeName[] = L"Дом у моря";
constexpr char kHomeZone[] = "Russian Standard Time";

std::vector<ExpectedRow> RowsWithHome()
{
    std::vector<ExpectedRow> rows = BuiltInRows();
    rows[0] = ExpectedRow{kHomeName, L"Russian Standard Time"};
    return rows;
}

TEST_F(PortableTest, AnEmptyFileTakesEverySettingAndGivesThemBack)
{
    WriteIni({});
    POINT place{};
    {
        Program app;
        const HWND panel = StartCopy(app);
        ASSERT_NE(panel, nullptr);
        HWND dialog = OpenCities(app, panel);
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(PickZone(dialog, 0, ZoneDisplay(kHomeZone)));
        ASSERT_TRUE(SetName(dialog, 0, kHomeName));
        ASSERT_TRUE(PostClick(dialog, IDOK));
        EXPECT_TRUE(WaitForCitiesClosed(app, panel));
        EXPECT_EQ(WaitForRows(panel, RowsWithHome(), 2000), std::vector<std::string>{});

        const HWND options = OpenOptions(app, panel);
        ASSERT_NE(options, nullptr);
        ASSERT_TRUE(PostClick(options, IDC_SCHEME_GREY_ON_BLACK));
        EXPECT_TRUE(CloseOptions(app, panel, options));
        place = POINT{WindowRect(panel).left, WindowRect(panel).top};
        ExpectNormalEnd(app);
    }

    const std::optional<std::wstring> text = ReadIniText();
    ASSERT_TRUE(text) << "the file is UTF-16LE with its mark";
    const std::map<std::wstring, std::wstring> values = Values(*text);
    EXPECT_EQ(values.at(L"Cities/Name1"), kHomeName);
    EXPECT_EQ(values.at(L"Cities/Zone1"), L"Russian Standard Time");
    for (int row = 2; row <= 5; ++row) {
        EXPECT_EQ(values.at(L"Cities/Name" + std::to_wstring(row)), L"") << "built-in row " << row;
        EXPECT_EQ(values.at(L"Cities/Zone" + std::to_wstring(row)), L"") << "built-in row " << row;
    }
    EXPECT_EQ(values.at(L"Config/radio"), L"1");
    EXPECT_EQ(values.at(L"Config/position_x"), std::to_wstring(place.x));
    EXPECT_EQ(values.at(L"Config/position_y"), std::to_wstring(place.y));
    ExpectNoRegistryKeys();
    EXPECT_EQ(Names(), (std::vector<std::wstring>{L"tallimer.exe", L"tallimer.ini"})) << "no temporary file stays";

    // A second start reads them back, and stores nothing that did not change.
    const std::optional<Bytes> before = ReadIni();
    Program again;
    const HWND panel = StartCopy(again);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(WaitForRows(panel, RowsWithHome(), 3000), std::vector<std::string>{});
    EXPECT_EQ(WindowRect(panel).left, place.x);
    EXPECT_EQ(WindowRect(panel).top, place.y);
    const HWND options = OpenOptions(again, panel);
    ASSERT_NE(options, nullptr);
    const std::vector<int> checked = CheckedButtons(options);
    EXPECT_NE(std::find(checked.begin(), checked.end(), IDC_SCHEME_GREY_ON_BLACK), checked.end());
    EXPECT_TRUE(CloseOptions(again, panel, options));
    ExpectNormalEnd(again);
    EXPECT_EQ(ReadIni(), before);
    ExpectNoRegistryKeys();
}

TEST_F(PortableTest, TheCommandLineBesideItReadsTheCitiesOfTheSameFile)
{
    // In the registry another city, which a portable run must not show.
    ASSERT_TRUE(
        PrepareCities(CityValues({{"Chennai", "India Standard Time"}, {"", ""}, {"", ""}, {"", ""}, {"", ""}})));
    const std::wstring text = L"[Cities]\r\nName1=Дом у моря\r\nZone1=Russian Standard Time\r\n";
    Bytes bytes{0xFF, 0xFE};
    for (const wchar_t unit : text) {
        bytes.push_back(static_cast<std::uint8_t>(unit & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
    WriteIni(bytes);
    const std::wstring cli = m_folder + L"\\tallimer-cli.exe";
    ASSERT_TRUE(::CopyFileW(Widen(ToWindowsPath(TALLIMER_CLI)).c_str(), cli.c_str(), TRUE));

    Program run;
    ASSERT_TRUE(run.Start(StartOptions{std::nullopt, "\"" + Narrow(cli) + "\" --at 2026-07-01T12:00Z"}));
    EXPECT_EQ(run.WaitForExit(), std::optional<DWORD>(0));
    const std::vector<Line> lines = run.Stdout();
    ASSERT_GE(lines.size(), 2u);
    // The UTC line, then the first row: the file's city, in Moscow's time.
    EXPECT_EQ(lines[1].text.rfind("Дом у моря", 0), 0u) << lines[1].text;
    EXPECT_NE(lines[1].text.find("15:00"), std::string::npos) << lines[1].text;
    EXPECT_EQ(ReadIni(), std::optional<Bytes>(bytes)) << "the command line writes nothing";
}

// ---- Files the program did not write

struct BadFileCase {
    const char* name;
    Bytes before;
    std::vector<ExpectedRow> rows;
    POINT place;
    // The text after a run that changed nothing but the place at exit (where the panel stood);
    // nothing: the file byte for byte as before.
    std::optional<std::wstring> after;
};

void PrintTo(const BadFileCase& c, std::ostream* out) { *out << c.name; }

std::vector<ExpectedRow> RowsWithFirst(const std::wstring& name, const std::wstring& zone)
{
    std::vector<ExpectedRow> rows = BuiltInRows();
    rows[0] = ExpectedRow{name, zone};
    return rows;
}

// A megabyte of bytes of every value, line breaks among them, from a fixed seed; no mark at its
// start and no line end at its end, so that what a store adds is known.
Bytes Junk()
{
    std::mt19937 random(36);
    Bytes junk(1 << 20);
    for (auto& b : junk) {
        b = static_cast<std::uint8_t>(random());
    }
    junk.front() = 'x';
    junk.back() = 'x';
    return junk;
}

std::wstring OneByteACharacter(const Bytes& bytes) { return std::wstring(bytes.begin(), bytes.end()); }

std::vector<BadFileCase> BadFiles()
{
    return {
        {"BrokenLines",
         Ascii("no section yet\r\n[Config]\r\n=5\r\nradio\r\nface 7\r\nposition_y=140\r\n\r\n[Cities]\r\n"
               "Name1=Tokio\r\nZone1=Tokyo Standard Time\r\nZone2=no\\such\\key\r\n"),
         RowsWithFirst(L"Tokio", L"Tokyo Standard Time"), POINT{300, 140},
         L"no section yet\r\n[Config]\r\n=5\r\nradio\r\nface 7\r\nposition_y=140\r\nposition_x=300\r\n\r\n[Cities]\r\n"
         L"Name1=Tokio\r\nZone1=Tokyo Standard Time\r\nZone2=no\\such\\key\r\n"},
        {"HugeNumbers",
         Ascii("[Config]\r\nradio=99999999999999999999\r\naboutpos=21\r\nposition_x=-99999999999999\r\n"
               "position_y=4294967296\r\n"),
         BuiltInRows(), POINT{300, 100},
         L"[Config]\r\nradio=99999999999999999999\r\naboutpos=21\r\nposition_x=300\r\nposition_y=100\r\n"},
        // UTF-8 without a mark is read as UTF-8; the place does not change, so nothing is written.
        {"Utf8", Ascii("[Config]\nposition_x=200\nposition_y=150\n[Cities]\nName1=Київ\nZone1=FLE Standard Time\n"),
         RowsWithFirst(L"Київ", L"FLE Standard Time"), POINT{200, 150}, std::nullopt},
        // Windows-1251 is no UTF-8: one byte a character, the numbers and names around it intact.
        {"AnsiCodePage",
         Ascii("[Config]\r\nposition_x=250\r\n[Cities]\r\nName1=\xCA\xE8\xBF\xE2\r\nZone1=FLE Standard Time\r\n"),
         RowsWithFirst(L"\u00CA\u00E8\u00BF\u00E2", L"FLE Standard Time"), POINT{250, 100},
         L"[Config]\r\nposition_x=250\r\nposition_y=100\r\n[Cities]\r\nName1=\u00CA\u00E8\u00BF\u00E2\r\n"
         L"Zone1=FLE Standard Time\r\n"},
        {"AMegabyteOfJunk", Junk(), BuiltInRows(), POINT{300, 100},
         OneByteACharacter(Junk()) + L"\r\n[Config]\r\nposition_x=300\r\nposition_y=100\r\n"},
    };
}

class PortableBadFileTest : public PortableTest, public testing::WithParamInterface<BadFileCase> {};

TEST_P(PortableBadFileTest, StartsWithDefaultsWhereAValueDoesNotParseAndRewritesNothingElse)
{
    const BadFileCase& c = GetParam();
    WriteIni(c.before);
    Program app;
    const HWND panel = StartCopy(app);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(WaitForRows(panel, c.rows, 3000), std::vector<std::string>{});
    EXPECT_EQ(WindowRect(panel).left, c.place.x);
    EXPECT_EQ(WindowRect(panel).top, c.place.y);
    EXPECT_TRUE(WaitForMoreTicks(app, 1, 3000));
    ExpectNormalEnd(app);
    if (c.after) {
        EXPECT_EQ(ReadIniText(), c.after);
    } else {
        EXPECT_EQ(ReadIni(), std::optional<Bytes>(c.before));
    }
    ExpectNoRegistryKeys();
}

INSTANTIATE_TEST_SUITE_P(Cases, PortableBadFileTest, testing::ValuesIn(BadFiles()), CaseName());

// ---- A folder that cannot be written

TEST_F(PortableTest, AReadOnlyFolderSaysSoOnceAndTheSessionKeepsItsChoices)
{
    const Bytes before = Ascii("[Config]\r\nradio=3\r\n[Cities]\r\nName1=Tokio\r\nZone1=Tokyo Standard Time\r\n");
    WriteIni(before);
    ASSERT_TRUE(MakeFolderReadOnly()) << "the folder could not be made read-only";

    Program app;
    const HWND panel = StartCopy(app);
    ASSERT_NE(panel, nullptr);
    HWND options = OpenOptions(app, panel);
    ASSERT_NE(options, nullptr);
    ASSERT_TRUE(PostClick(options, IDC_SCHEME_GREY_ON_BLACK));
    const HWND box = app.WaitForDialogOwnedBy(options);
    ASSERT_NE(box, nullptr) << "no message came";
    const std::string said = Text(MessageBoxText(box));
    EXPECT_NE(said.find(Narrow(m_ini)), std::string::npos) << said;
    EXPECT_EQ(Text(WindowTextW(box)), "Tallimer");
    ASSERT_TRUE(Post(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0));
    EXPECT_TRUE(WaitUntil([&] { return !::IsWindow(box); }, 5000));

    // Said once: another pick, the cities and the place at exit fail without a word.
    ASSERT_TRUE(PostClick(options, IDC_FACE_NONE));
    EXPECT_FALSE(WaitUntil([&] { return app.DialogOwnedBy(options) != nullptr; }, 1500)) << "a second message";
    EXPECT_TRUE(CloseOptions(app, panel, options));
    options = OpenOptions(app, panel);
    ASSERT_NE(options, nullptr);
    const std::vector<int> checked = CheckedButtons(options);
    EXPECT_NE(std::find(checked.begin(), checked.end(), IDC_SCHEME_GREY_ON_BLACK), checked.end()) << "kept";
    EXPECT_NE(std::find(checked.begin(), checked.end(), IDC_FACE_NONE), checked.end()) << "kept";
    EXPECT_TRUE(CloseOptions(app, panel, options));

    HWND dialog = OpenCities(app, panel);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(PickZone(dialog, 0, ZoneDisplay(kHomeZone)));
    ASSERT_TRUE(SetName(dialog, 0, kHomeName));
    ASSERT_TRUE(PostClick(dialog, IDOK));
    EXPECT_TRUE(WaitForCitiesClosed(app, panel)) << "the dialog closes: its rows hold for the session";
    EXPECT_EQ(WaitForRows(panel, RowsWithHome(), 2000), std::vector<std::string>{});

    ExpectNormalEnd(app);
    EXPECT_EQ(ReadIni(), std::optional<Bytes>(before)) << "the file unchanged";
    EXPECT_EQ(Names(), (std::vector<std::wstring>{L"tallimer.exe", L"tallimer.ini"}));
    ExpectNoRegistryKeys();
}

}  // namespace
}  // namespace e2e
