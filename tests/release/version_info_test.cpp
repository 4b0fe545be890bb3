// What a Windows user sees of a release without starting it: the version resources of both
// executables, read back the way Explorer's Details tab reads them (GetFileVersionInfoW,
// VerQueryValueW), and the options dialog's caption in tallimer.exe's compiled resources.
// The expected version is the one of project(), handed in by CMake.
// Usage: release_version_test [gtest flags] --gui=PATH/tallimer.exe --cli=PATH/tallimer-cli.exe
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <cwchar>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "resource.h"

namespace {

// Both are filled by wmain before the tests run.
std::wstring g_guiPath;
std::wstring g_cliPath;

// The version texts handed in by CMake are plain ASCII.
std::wstring Widen(const char* text) { return std::wstring(text, text + std::strlen(text)); }

const std::wstring kVersion = Widen(TALLIMER_EXPECTED_VERSION);
const std::wstring kMajorMinor =
    std::to_wstring(TALLIMER_EXPECTED_MAJOR) + L"." + std::to_wstring(TALLIMER_EXPECTED_MINOR);

// The version block of one file, read into memory once and then queried. A file without the
// resource and a failed read both leave the block empty, and then each query finds nothing.
class VersionResource {
public:
    explicit VersionResource(const std::wstring& path)
    {
        DWORD ignored = 0;
        const DWORD size = ::GetFileVersionInfoSizeW(path.c_str(), &ignored);
        if (size == 0)
            return;
        m_data.resize(size);
        if (!::GetFileVersionInfoW(path.c_str(), 0, size, m_data.data()))
            m_data.clear();
    }

    bool Found() const { return !m_data.empty(); }

    // The pointer leads into m_data, so it must not outlive this object. The single backslash
    // names the root block, which holds the fixed info; a wrong signature counts as none.
    const VS_FIXEDFILEINFO* Fixed() const
    {
        const auto* info = static_cast<const VS_FIXEDFILEINFO*>(Query(L"\\"));
        return info && info->dwSignature == VS_FFI_SIGNATURE ? info : nullptr;
    }

    // Each entry: the language in the low word, the code page in the high word.
    std::vector<DWORD> Translations() const
    {
        UINT length = 0;
        const auto* words = static_cast<const WORD*>(Query(L"\\VarFileInfo\\Translation", &length));
        std::vector<DWORD> result;
        // The length is in bytes here. Eight bytes are four words, giving pairs at 0 and 2; an odd
        // word at the end is left out.
        for (UINT i = 0; words && i + 1 < length / sizeof(WORD); i += 2) {
            result.push_back(MAKELONG(words[i], words[i + 1]));
        }
        return result;
    }

    // A value of the block of the first translation, as Explorer shows it.
    std::optional<std::wstring> String(const std::wstring& name) const
    {
        const std::vector<DWORD> translations = Translations();
        if (translations.empty())
            return std::nullopt;
        wchar_t block[64];
        // The block is named by language and code page in four hexadecimal digits each: 0x0409 and
        // 1200, which is 0x04b0, give \StringFileInfo\040904b0\.
        std::swprintf(block, 64, L"\\StringFileInfo\\%04x%04x\\", LOWORD(translations[0]), HIWORD(translations[0]));
        UINT length = 0;
        const auto* text = static_cast<const wchar_t*>(Query(block + name, &length));
        if (!text)
            return std::nullopt;
        // For a string the length counts characters, not bytes, and may include the terminating
        // zero; wcsnlen stops before that zero and never reads past the length.
        return std::wstring(text, ::wcsnlen(text, length));
    }

private:
    // Gives a pointer into m_data, or null when the block is empty or lacks the entry. The
    // length's unit depends on the entry: characters for a string, bytes for the others.
    const void* Query(const std::wstring& subBlock, UINT* pLength = nullptr) const
    {
        if (m_data.empty())
            return nullptr;
        void* value = nullptr;
        UINT length = 0;
        // VerQueryValueW takes a non-const block but only reads it.
        if (!::VerQueryValueW(const_cast<BYTE*>(m_data.data()), subBlock.c_str(), &value, &length)) {
            return nullptr;
        }
        if (pLength)
            *pLength = length;
        return value;
    }

    std::vector<BYTE> m_data;
};

struct Executable {
    const char* tag;
    // A pointer, because gtest builds the parameters no later than InitGoogleTest, when wmain has
    // not yet read the paths. A copy made then would stay empty.
    const std::wstring* path;
    const wchar_t* internalName;
    const wchar_t* originalFilename;
    const wchar_t* description;
};

// gtest finds this by its name and shows the tag in messages in place of the struct's raw bytes.
void PrintTo(const Executable& exe, std::ostream* out) { *out << exe.tag; }

class ReleaseVersion : public testing::TestWithParam<Executable> {};

TEST_P(ReleaseVersion, FixedInfoCarriesTheNumbersOfTheOneVersion)
{
    const VersionResource resource(*GetParam().path);
    ASSERT_TRUE(resource.Found()) << "no version resource";
    const VS_FIXEDFILEINFO* fixed = resource.Fixed();
    ASSERT_NE(fixed, nullptr);
    // MAKELONG takes the low word first, so the major number lands in the high word: 2.5 gives
    // 0x00020005.
    const DWORD versionMs = MAKELONG(TALLIMER_EXPECTED_MINOR, TALLIMER_EXPECTED_MAJOR);
    // The patch number is in the high word and the fourth number, in the low word, must be 0:
    // patch 3 gives 0x00030000.
    const DWORD versionLs = MAKELONG(0, TALLIMER_EXPECTED_PATCH);
    EXPECT_EQ(fixed->dwFileVersionMS, versionMs);
    EXPECT_EQ(fixed->dwFileVersionLS, versionLs);
    EXPECT_EQ(fixed->dwProductVersionMS, versionMs);
    EXPECT_EQ(fixed->dwProductVersionLS, versionLs);
    // A release: neither a debug, a pre-release nor a patched build.
    EXPECT_EQ(fixed->dwFileFlags & fixed->dwFileFlagsMask, 0u);
    EXPECT_EQ(fixed->dwFileOS, static_cast<DWORD>(VOS_NT_WINDOWS32));
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));
}

TEST_P(ReleaseVersion, StringsAreUsEnglishUnicodeAndNameTheOneVersion)
{
    const Executable& exe = GetParam();
    const VersionResource resource(*exe.path);
    ASSERT_TRUE(resource.Found()) << "no version resource";
    // Compared with a list of exactly one entry, so an additional translation fails as well.
    EXPECT_EQ(resource.Translations(), std::vector<DWORD>{MAKELONG(0x0409, 1200)});
    const struct {
        const wchar_t* name;
        std::wstring expected;
    } cases[] = {
        {L"CompanyName", L"Corvanta"},
        {L"ProductName", L"Corvanta Tallimer"},
        {L"FileVersion", kVersion},
        {L"ProductVersion", kVersion},
        {L"InternalName", exe.internalName},
        {L"OriginalFilename", exe.originalFilename},
        {L"FileDescription", exe.description},
        {L"LegalCopyright", L"Copyright (c) 2026 The Tallimer authors. MIT License."},
    };
    for (const auto& c : cases) {
        // The names are ASCII, so narrowing them character by character loses nothing. The trace
        // tells which value a failure belongs to.
        SCOPED_TRACE(testing::Message() << std::string(c.name, c.name + std::wcslen(c.name)));
        // A missing string comes back as nothing, which differs from any expected text and so
        // fails here too.
        EXPECT_EQ(resource.String(c.name), std::optional<std::wstring>(c.expected));
    }
}

// The tags end up in the test names, where gtest allows only letters, digits and underscores;
// hence tallimer_cli, though the file name has a hyphen.
INSTANTIATE_TEST_SUITE_P(Both, ReleaseVersion,
                         testing::Values(Executable{"tallimer", &g_guiPath, L"tallimer", L"tallimer.exe",
                                                    L"Tallimer world-time clock"},
                                         Executable{"tallimer_cli", &g_cliPath, L"tallimer-cli", L"tallimer-cli.exe",
                                                    L"Tallimer world-time clock, command line"}),
                         [](const testing::TestParamInfo<Executable>& info) { return std::string(info.param.tag); });

// A module loaded as data only: its resources can be read, none of its code runs.
class ResourceModule {
public:
    explicit ResourceModule(const std::wstring& path)
        : m_hModule(::LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE))
    {
    }
    ~ResourceModule()
    {
        if (m_hModule)
            ::FreeLibrary(m_hModule);
    }
    // The destructor frees the handle, so a copy would free it a second time.
    ResourceModule(const ResourceModule&) = delete;
    ResourceModule& operator=(const ResourceModule&) = delete;

    // Returns a copy of the bytes, which stays valid after the module is freed. A module that did
    // not load, an unknown id and a failed load all give an empty vector.
    std::vector<BYTE> Resource(const wchar_t* type, int id) const
    {
        if (!m_hModule)
            return {};
        HRSRC hInfo = ::FindResourceW(m_hModule, MAKEINTRESOURCEW(id), type);
        HGLOBAL hData = hInfo ? ::LoadResource(m_hModule, hInfo) : nullptr;
        const auto* bytes = hData ? static_cast<const BYTE*>(::LockResource(hData)) : nullptr;
        return bytes ? std::vector<BYTE>(bytes, bytes + ::SizeofResource(m_hModule, hInfo)) : std::vector<BYTE>{};
    }

private:
    HMODULE m_hModule;
};

// The title of a DLGTEMPLATEEX: after the fixed header, the menu and class fields (each empty,
// an ordinal after 0xFFFF, or a string). Nothing when the template ends early.
std::optional<std::wstring> DialogTitle(const std::vector<BYTE>& data)
{
    // The fields are packed: 2 + 2 + 4 + 4 + 4 + 2 bytes, then four of 2 for position and size,
    // make 26. The sizeof of a matching struct would be rounded up to 28.
    constexpr size_t kHeaderSize = 26;  // dlgVer .. cy
    size_t at = kHeaderSize;
    // Gives nothing when the two bytes are not both inside the data, which callers can tell from a
    // zero word. The copy avoids reading a WORD through a pointer into a byte buffer.
    const auto word = [&](size_t offset) -> std::optional<WORD> {
        if (offset + 2 > data.size())
            return std::nullopt;
        WORD value;
        std::memcpy(&value, data.data() + offset, 2);
        return value;
    };
    // Version 1 and 0xFFFF mark the extended template. Data too short for these words is turned
    // away as well, since an empty optional equals no value.
    if (word(0) != WORD{1} || word(2) != WORD{0xFFFF})
        return std::nullopt;
    // The first round passes the menu, the second the class. With both empty, a zero word each,
    // the title starts at 26 + 2 + 2 = 30.
    for (int field = 0; field < 2; ++field) {
        const std::optional<WORD> first = word(at);
        if (!first)
            return std::nullopt;
        if (*first == 0xFFFF) {
            // The 0xFFFF marker and the ordinal after it take two bytes each, with no terminator.
            at += 4;
            continue;
        }
        // The end of the data reads as 0 here, so the loop stops there too; the next read then
        // finds nothing and the function returns without a title.
        while (word(at).value_or(0) != 0)
            at += 2;
        at += 2;
    }
    std::wstring title;
    // Only a terminating zero completes the title; a text that runs into the end of the data gives
    // nothing, not a partial title.
    for (;; at += 2) {
        const std::optional<WORD> c = word(at);
        if (!c)
            return std::nullopt;
        if (*c == 0)
            return title;
        title += static_cast<wchar_t>(*c);
    }
}

TEST(ReleaseResources, OptionsCaptionNamesTheMajorAndMinorVersion)
{
    const ResourceModule module(g_guiPath);
    const std::vector<BYTE> options = module.Resource(RT_DIALOG, IDD_OPTIONS);
    // A module that could not be loaded also ends here, as its resources read as empty.
    ASSERT_FALSE(options.empty()) << "no options dialog in tallimer.exe";
    EXPECT_EQ(DialogTitle(options), std::optional<std::wstring>(L"Corvanta Tallimer " + kMajorMinor));
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    // Removes the flags gtest knows from argv and lowers argc, so the loop below sees what is
    // left. Arguments it does not recognise are ignored.
    testing::InitGoogleTest(&argc, argv);
    for (int i = 1; i < argc; ++i) {
        const std::wstring arg = argv[i];
        // The prefix is 6 characters long. If an option is repeated, the last one counts.
        if (arg.starts_with(L"--gui="))
            g_guiPath = arg.substr(6);
        if (arg.starts_with(L"--cli="))
            g_cliPath = arg.substr(6);
    }
    // An option given with no path counts as missing. The status 2 differs from the 0 or 1 of
    // RUN_ALL_TESTS, so a wrong call can be told from a failed test.
    if (g_guiPath.empty() || g_cliPath.empty()) {
        std::fputs("release_version_test: give --gui=PATH/tallimer.exe and --cli=PATH/tallimer-cli.exe\n", stderr);
        return 2;
    }
    return RUN_ALL_TESTS();
}
