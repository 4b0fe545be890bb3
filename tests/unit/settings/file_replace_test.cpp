// The whole-file writer on Wine's disk: a new file takes the old one's place in one step, and a
// write stopped between the temporary file and the replacement leaves the old file whole.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "FileReplace.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// A folder of its own under the temporary folder, removed with what it holds at the end.
class FileReplaceTest : public testing::Test {
protected:
    void SetUp() override
    {
        wchar_t temp[MAX_PATH];
        ASSERT_GT(::GetTempPathW(MAX_PATH, temp), 0u);
        m_folder = std::wstring(temp) + L"tallimer-replace-" + std::to_wstring(::GetCurrentProcessId()) + L"-Ω";
        ASSERT_TRUE(::CreateDirectoryW(m_folder.c_str(), nullptr));
        m_file = m_folder + L"\\tallimer.ini";
    }
    void TearDown() override
    {
        for (const std::wstring& name : Names()) {
            ::DeleteFileW((m_folder + L"\\" + name).c_str());
        }
        ::RemoveDirectoryW(m_folder.c_str());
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
            if (std::wstring(found.cFileName) != L"." && std::wstring(found.cFileName) != L"..") {
                names.emplace_back(found.cFileName);
            }
        } while (::FindNextFileW(find, &found));
        ::FindClose(find);
        return names;
    }

    std::wstring m_folder;
    std::wstring m_file;
};

const Bytes kOld{0xFF, 0xFE, '[', 0, 'C', 0, ']', 0};
const Bytes kNew(300000, 0x41);  // larger than one write of the writer's

// What a stopped write found on the disk at the moment of its replacement.
struct Seen {
    std::optional<Bytes> temporary;
    std::optional<Bytes> target;
    std::wstring temporaryPath;
};
Seen g_seen;

bool StopBeforeReplacing(const std::wstring& temporary, const std::wstring& target)
{
    g_seen = Seen{ReadWholeFile(temporary), ReadWholeFile(target), temporary};
    return false;  // as if the program ended here, or the disk refused the rename
}

TEST_F(FileReplaceTest, TheNewBytesTakeTheOldFilesPlace)
{
    ASSERT_TRUE(ReplaceWholeFile(m_file, kOld));
    EXPECT_EQ(ReadWholeFile(m_file), kOld) << "a file that was not there";
    ASSERT_TRUE(ReplaceWholeFile(m_file, kNew));
    EXPECT_EQ(ReadWholeFile(m_file), kNew);
    EXPECT_EQ(Names(), std::vector<std::wstring>{L"tallimer.ini"}) << "no temporary file stays";
    EXPECT_TRUE(FileExists(m_file));
    EXPECT_FALSE(FileExists(m_folder)) << "a folder is no file";
}

TEST_F(FileReplaceTest, AWriteStoppedBeforeTheReplacementLeavesTheOldFileWhole)
{
    ASSERT_TRUE(ReplaceWholeFile(m_file, kOld));
    EXPECT_FALSE(ReplaceWholeFile(m_file, kNew, &StopBeforeReplacing));
    // At the replacement the new file was complete beside the old one, and the old one untouched.
    EXPECT_EQ(g_seen.temporary, kNew);
    EXPECT_EQ(g_seen.target, kOld);
    EXPECT_EQ(g_seen.temporaryPath.rfind(m_folder + L"\\", 0), 0u) << "in the target's own folder";
    // After it: the old file whole, and the temporary file gone.
    EXPECT_EQ(ReadWholeFile(m_file), kOld);
    EXPECT_EQ(Names(), std::vector<std::wstring>{L"tallimer.ini"});
}

TEST_F(FileReplaceTest, AFolderThatIsNotThereTakesNothing)
{
    const std::wstring missing = m_folder + L"\\no such folder\\tallimer.ini";
    EXPECT_FALSE(ReplaceWholeFile(missing, kNew));
    EXPECT_EQ(ReadWholeFile(missing), std::nullopt);
    EXPECT_TRUE(Names().empty());
}

TEST_F(FileReplaceTest, AFileLargerThanASettingsFileCanBeIsNotRead)
{
    ASSERT_TRUE(ReplaceWholeFile(m_file, Bytes(static_cast<size_t>(kMaxWholeFileBytes), 'x')));
    EXPECT_EQ(ReadWholeFile(m_file).value_or(Bytes{}).size(), static_cast<size_t>(kMaxWholeFileBytes));
    ASSERT_TRUE(ReplaceWholeFile(m_file, Bytes(static_cast<size_t>(kMaxWholeFileBytes) + 1, 'x')));
    EXPECT_EQ(ReadWholeFile(m_file), std::nullopt);
}

TEST_F(FileReplaceTest, AReadOnlyFileIsNotReplaced)
{
    // A file the user marked read-only keeps what it holds, under Wine as under Windows.
    ASSERT_TRUE(ReplaceWholeFile(m_file, kOld));
    ASSERT_TRUE(::SetFileAttributesW(m_file.c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_FALSE(ReplaceWholeFile(m_file, kNew));
    ::SetFileAttributesW(m_file.c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(ReadWholeFile(m_file), kOld);
    EXPECT_EQ(Names(), std::vector<std::wstring>{L"tallimer.ini"});
}

}  // namespace
