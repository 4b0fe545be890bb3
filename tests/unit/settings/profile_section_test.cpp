// A section of the run's settings for the stores of named texts: the settings file's section in
// portable mode, with the calls of a registry key, and no registry key touched.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "FileReplace.h"
#include "ProfileSection.h"
#include "SettingsFile.h"
#include "Utf16.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// A key of this test's own, which portable mode must never create.
constexpr char kKeyPath[] = "Software\\Corvanta\\tallimer-profile-section-test\\Cities";

// A wchar_t on Windows is one UTF-16 unit, so each gives two bytes, the low one first: U+041A
// becomes 1A 04.
Bytes Utf16Le(const std::wstring& text)
{
    Bytes bytes{0xFF, 0xFE};
    for (const wchar_t unit : text) {
        bytes.push_back(static_cast<std::uint8_t>(unit & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
    return bytes;
}

// Opens the parent of kKeyPath, so it finds the key whether or not the Cities key below it was
// made. Opening never creates a key, so the question itself leaves the registry as it was.
bool KeyExists()
{
    HKEY key = nullptr;
    const bool bExists = ::RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Corvanta\\tallimer-profile-section-test", 0,
                                         KEY_QUERY_VALUE, &key) == ERROR_SUCCESS;
    if (key) {
        ::RegCloseKey(key);
    }
    return bExists;
}

// The registry key is deleted at both ends: before a test in case an earlier run was cut short,
// and after it to leave nothing behind.
class ProfileSectionTest : public testing::Test {
protected:
    void SetUp() override
    {
        wchar_t temp[MAX_PATH];
        ASSERT_GT(::GetTempPathW(MAX_PATH, temp), 0u);
        // The process id keeps two runs at the same time from sharing a file. GetTempPathW ends
        // its path with a backslash, so none is added here.
        m_file = std::wstring(temp) + L"tallimer-section-" + std::to_wstring(::GetCurrentProcessId()) + L".ini";
        ::RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Corvanta\\tallimer-profile-section-test");
    }
    void TearDown() override
    {
        ::DeleteFileW(m_file.c_str());
        ::RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Corvanta\\tallimer-profile-section-test");
    }
    std::wstring m_file;
};

TEST_F(ProfileSectionTest, PortableModeReadsAndWritesTheFilesSectionInOneWrite)
{
    ASSERT_TRUE(ReplaceWholeFile(m_file, Utf16Le(L"[Cities]\r\nName1=Київ\r\nCount=7\r\nZone1=FLE Standard Time\r\n")));
    int nTold = 0;
    {
        // While this object lives, RunSettingsFile gives its store and CProfileSection works on
        // the file. The section is the last part of the key path, here "Cities". The inner braces
        // end its life early enough for the checks after them.
        const CSettingsFile file(m_file, [&nTold] { ++nTold; });
        ASSERT_EQ(RunSettingsFile(), file.Store());
        CProfileSection read;
        ASSERT_TRUE(read.OpenToRead(kKeyPath));
        const StoredValue name = read.QueryValue("Name1");
        EXPECT_EQ(DecodeStoredString(name), "Київ") << "a text reads as a REG_SZ value";
        EXPECT_FALSE(read.QueryValue("Name2").bPresent);
        // The file holds only text, so a number is parsed when it is asked for: "7" gives 7, and a
        // name of a city gives nothing.
        EXPECT_EQ(read.QueryDword("Count"), std::optional<DWORD>(7));
        EXPECT_EQ(read.QueryDword("Name1"), std::nullopt);

        CProfileSection write;
        ASSERT_TRUE(write.OpenToWrite(kKeyPath));
        EXPECT_TRUE(write.SetString("Name1", "Львів"));
        EXPECT_TRUE(write.SetDword("Count", 12));
        EXPECT_EQ(ReadWholeFile(m_file), Utf16Le(L"[Cities]\r\nName1=Київ\r\nCount=7\r\nZone1=FLE Standard Time\r\n"))
            << "nothing before Commit";
        // Both changes reach the file together here; the lines keep their order and Zone1 is
        // untouched.
        EXPECT_TRUE(write.Commit());
        EXPECT_EQ(ReadWholeFile(m_file),
                  Utf16Le(L"[Cities]\r\nName1=Львів\r\nCount=12\r\nZone1=FLE Standard Time\r\n"));

        // As the registry answers a removal: whether there was a value; the file loses it at Commit.
        CProfileSection remove;
        ASSERT_TRUE(remove.OpenToWrite(kKeyPath));
        EXPECT_EQ(remove.DeleteValue("Count"), ERROR_SUCCESS);
        // The answer comes at the call, before Commit, so it must rest on what the section holds
        // at that moment.
        EXPECT_EQ(remove.DeleteValue("Zone9"), ERROR_FILE_NOT_FOUND);
        EXPECT_EQ(remove.DeleteValue("Name1"), ERROR_SUCCESS);
        // The later call wins, and the line is replaced where it stood: Name1 still comes before
        // Zone1, whereas a line removed and added again would come after it.
        EXPECT_TRUE(remove.SetString("Name1", "Одеса")) << "set again after its removal";
        EXPECT_TRUE(remove.Commit());
        EXPECT_EQ(ReadWholeFile(m_file), Utf16Le(L"[Cities]\r\nName1=Одеса\r\nZone1=FLE Standard Time\r\n"));
    }
    EXPECT_EQ(RunSettingsFile(), nullptr) << "the file's end ends portable mode";
    EXPECT_FALSE(KeyExists());
    EXPECT_EQ(nTold, 0);
}

TEST_F(ProfileSectionTest, WithoutTheFileTheRegistryKeyIsUsedAsBefore)
{
    // No settings file exists at this path, so there is no store, portable mode stays off and the
    // sections below use the registry.
    const CSettingsFile file(m_file, {});
    ASSERT_EQ(file.Store(), nullptr);
    ASSERT_EQ(RunSettingsFile(), nullptr);
    CProfileSection read;
    // Opening to read does not create the key; opening the same path to write, just below,
    // succeeds without it.
    EXPECT_FALSE(read.OpenToRead(kKeyPath)) << "no key yet";
    CProfileSection write;
    ASSERT_TRUE(write.OpenToWrite(kKeyPath));
    EXPECT_TRUE(write.SetString("Name1", "Oslo"));
    EXPECT_TRUE(write.Commit());
    CProfileSection again;
    ASSERT_TRUE(again.OpenToRead(kKeyPath));
    EXPECT_EQ(DecodeStoredString(again.QueryValue("Name1")), "Oslo");
    // The registry route must not leave a settings file, since its presence would turn portable
    // mode on at a later start.
    EXPECT_FALSE(FileExists(m_file));
}

}  // namespace
