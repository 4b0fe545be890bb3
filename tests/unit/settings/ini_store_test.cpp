/*
 * Drives IniSettingsStore against an in-memory file whose reading and replacing can be made to
 * fail, so what the store reads, writes and reports is checked without a disk. A test sets the
 * file's bytes before it makes the store; what the store writes lands back in the same object,
 * where it is compared as text. Two counters, replacements tried and notices given, show how often
 * the store went to the file and how often it reported trouble. The last test checks how the
 * settings file's path is made from the program's path and name.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ExePath.h"
#include "IniBytes.h"
#include "IniStore.h"
#include "Settings.h"

namespace {

// A file on a disk that may refuse to be read or replaced; what it holds is what a replacement
// that worked put there, whole.
struct FakeFile final : IniFile {
    // Empty bytes are a file with nothing in it, nullopt one that could not be read. The store
    // writes to the first and never to the second, so the two must stay apart.
    std::optional<Bytes> bytes = Bytes{};
    bool bReplaceWorks = true;
    int nReplaces = 0;

    std::optional<Bytes> Read() override { return bytes; }
    bool Replace(const Bytes& newBytes) override
    {
        // Counted before the outcome is decided, so refused attempts count as well.
        ++nReplaces;
        if (bReplaceWorks) {
            bytes = newBytes;
        }
        return bReplaceWorks;
    }
};

// The store works on this very file object and its callback holds this, so the fixture must
// outlive the store and stay where it is. The tests declare it first for that reason.
struct Fixture {
    FakeFile file;
    int nTold = 0;
    IniSettingsStore Store()
    {
        return IniSettingsStore(file, [this] { ++nTold; });
    }
};

TEST(IniStore, AnEmptyFileBecomesUnicodeAtTheFirstStore)
{
    Fixture f;
    IniSettingsStore store = f.Store();
    EXPECT_EQ(store.ReadInt(kSection, kKeyScheme, 3), 3);
    EXPECT_EQ(f.file.nReplaces, 0) << "reading writes nothing";
    EXPECT_TRUE(store.WriteInt(kSection, kKeyScheme, 2));
    EXPECT_EQ(AsText(f.file.bytes), "LE:" + std::string("[Config]\r\nradio=2\r\n"));
    EXPECT_TRUE(store.WriteTexts("Cities", {{"Name1", "Новосибирск"}, {"Zone1", "N. Central Asia Standard Time"}}));
    EXPECT_EQ(f.file.nReplaces, 2) << "one write for all the values of a store";
    EXPECT_EQ(AsText(f.file.bytes), "LE:" + std::string("[Config]\r\nradio=2\r\n[Cities]\r\nName1=Новосибирск\r\n"
                                                        "Zone1=N. Central Asia Standard Time\r\n"));
    EXPECT_EQ(f.nTold, 0);
}

TEST(IniStore, AStoreThatChangesNothingWritesNothing)
{
    Fixture f;
    f.file.bytes = Utf16Le("[Config]\nradio=2\n[Cities]\nName1=Oslo\n");
    IniSettingsStore store = f.Store();
    // True means the value is in place, not that a write took place: the file already holds 2, so
    // Replace is not called.
    EXPECT_TRUE(store.WriteInt(kSection, kKeyScheme, 2));
    EXPECT_TRUE(store.WriteTexts("Cities", {{"Name1", "Oslo"}}));
    EXPECT_EQ(f.file.nReplaces, 0);
}

TEST(IniStore, ValuesThatDoNotParseReadAsTheirDefaults)
{
    Fixture f;
    // The values fail in different ways: too large for an int, no digits, nothing after '=', no
    // name before it, no '=' at all, and hexadecimal. The blanks around 40 are dropped, so it
    // still reads as a number.
    f.file.bytes = Utf16Le("[Config]\nradio=4\nface=99999999999999\nhands=red\nshow=\n=13\naboutpos\n"
                           "position_x=-250\nposition_y= 40 \nformat=0x16\n");
    IniSettingsStore store = f.Store();
    const ClockSettings s = ReadClockSettings(store);
    EXPECT_EQ(s.nScheme, 4);
    EXPECT_EQ(s.nFace, kDefaultFace);
    EXPECT_EQ(s.nHands, kDefaultHands);
    EXPECT_EQ(s.nMode, kDefaultMode);
    EXPECT_EQ(s.nPosition, kDefaultPosition);
    EXPECT_EQ(s.nPosX, -250);
    EXPECT_EQ(s.nPosY, 40);
    EXPECT_EQ(s.nFormat, kDefaultFormat);
    EXPECT_EQ(f.file.nReplaces, 0);
}

TEST(IniStore, AFileThatCannotBeReplacedIsToldOnceAndTheSessionKeepsItsChoices)
{
    Fixture f;
    const Bytes before = Utf16Le("[Config]\nradio=1\n");
    f.file.bytes = before;
    f.file.bReplaceWorks = false;
    IniSettingsStore store = f.Store();
    // The store still answers true, because the session has the value in memory. Whether the file
    // has it too is what AllWritten tells.
    EXPECT_TRUE(store.WriteInt(kSection, kKeyScheme, 2));
    EXPECT_TRUE(store.WriteInt(kSection, kKeyFace, 5));
    EXPECT_TRUE(store.WriteTexts("Cities", {{"Name1", "Київ"}}));
    // Three refused replacements give one notice, so a user on a write-protected disk is not told
    // at each change.
    EXPECT_EQ(f.nTold, 1);
    EXPECT_EQ(f.file.nReplaces, 3) << "each store tries again";
    EXPECT_EQ(f.file.bytes, before);
    EXPECT_FALSE(store.AllWritten());
    EXPECT_EQ(store.ReadInt(kSection, kKeyScheme, 3), 2);
    EXPECT_EQ(store.ReadInt(kSection, kKeyFace, 7), 5);
    EXPECT_EQ(store.ReadText("Cities", "Name1"), "Київ");

    // The folder can be written again: the next store writes all that the session holds, even
    // one that changes nothing itself.
    f.file.bReplaceWorks = true;
    // The session already holds 2, which would normally write nothing; the changes still owed to
    // the file make the store replace it here.
    EXPECT_TRUE(store.WriteInt(kSection, kKeyScheme, 2));
    EXPECT_TRUE(store.AllWritten());
    // The radio line keeps its own "\n", while the lines the store added end in "\r\n".
    EXPECT_EQ(AsText(f.file.bytes), "LE:" + std::string("[Config]\nradio=2\nface=5\r\n[Cities]\r\nName1=Київ\r\n"));
    EXPECT_EQ(f.nTold, 1);
}

TEST(IniStore, AFileThatCouldNotBeReadIsNeverWritten)
{
    Fixture f;
    f.file.bytes = std::nullopt;
    IniSettingsStore store = f.Store();
    EXPECT_EQ(store.ReadInt(kSection, kKeyScheme, 3), 3);
    EXPECT_TRUE(store.WriteInt(kSection, kKeyScheme, 1));
    EXPECT_TRUE(store.WriteInt(kSection, kKeyScheme, 2));
    // What the file holds is unknown, so replacing it could destroy it. Both writes stay in the
    // session and cause one notice.
    EXPECT_EQ(f.file.nReplaces, 0);
    EXPECT_EQ(f.nTold, 1);
    EXPECT_EQ(store.ReadInt(kSection, kKeyScheme, 3), 2);
}

TEST(IniStore, ThePlaceAtExitGoesToTheFile)
{
    Fixture f;
    f.file.bytes = Utf16Le("; my stick\n[Config]\naboutpos=21\n");
    IniSettingsStore store = f.Store();
    const ClockSettings atStart = ReadClockSettings(store);
    // The code 21 read at the start is what lets the place be stored.
    StorePositionAtExit(store, atStart, -1200, 64);
    EXPECT_EQ(AsText(f.file.bytes),
              "LE:" + std::string("; my stick\n[Config]\naboutpos=21\nposition_x=-1200\r\nposition_y=64\r\n"));
}

TEST(SettingsFile, IsNamedAfterTheProgramBesideTheExe)
{
    EXPECT_EQ(SettingsFileBeside(L"E:\\Tools\\tallimer.exe", L"tallimer"), L"E:\\Tools\\tallimer.ini");
    // The name comes from the second argument and only the folder from the first, so the dot in
    // "clock.v2" is not taken for an extension.
    EXPECT_EQ(SettingsFileBeside(L"\\\\?\\E:\\Очень\\clock.v2.exe", L"clock.v2"), L"\\\\?\\E:\\Очень\\clock.v2.ini");
    // A forward slash ends the folder too, and "-cli" disappears because the exe's own name is not
    // used.
    EXPECT_EQ(SettingsFileBeside(L"Z:/tmp/x/tallimer-cli.exe", L"tallimer"), L"Z:/tmp/x/tallimer.ini");
    EXPECT_EQ(SettingsFileBeside(L"tallimer.exe", L"tallimer"), L"tallimer.ini");
    EXPECT_EQ(SettingsFileBeside(L"", L""), L"") << "no exe path, no file";
}

}  // namespace
