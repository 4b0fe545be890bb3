// The instance names of a run, with the exe name's case folded by the system.
#include <gtest/gtest.h>

#include "SingleInstance.h"

namespace {

// The user's part is handed in and not asked of the system, so the full expected names can be
// spelled out on a machine with any user.
constexpr wchar_t kSid[] = L"S-1-5-21-1-2-3-1000";

struct NamesCase {
    const wchar_t* path;
    const wchar_t* lock;
    const wchar_t* mark;
};

TEST(InstanceNamesFor, OneProgramWhateverTheCaseOfItsName)
{
    // The first two paths differ in case alone and must give one name, or two starts of the same
    // exe could each own a lock. The last row folds U+00E4 to U+00C4, which a fold of ASCII
    // letters only would leave as it was.
    const NamesCase cases[] = {
        {L"C:\\Tools\\tallimer.exe", L"Local\\Corvanta.TALLIMER.S-1-5-21-1-2-3-1000",
         L"Corvanta.TALLIMER.S-1-5-21-1-2-3-1000.Panel"},
        {L"c:\\TOOLS\\TALLIMER.EXE", L"Local\\Corvanta.TALLIMER.S-1-5-21-1-2-3-1000",
         L"Corvanta.TALLIMER.S-1-5-21-1-2-3-1000.Panel"},
        {L"C:\\Tools\\Tallimer-Copy.exe", L"Local\\Corvanta.TALLIMER-COPY.S-1-5-21-1-2-3-1000",
         L"Corvanta.TALLIMER-COPY.S-1-5-21-1-2-3-1000.Panel"},
        {L"D:\\Zeit\\t\u00e4llimer.exe", L"Local\\Corvanta.T\u00c4LLIMER.S-1-5-21-1-2-3-1000",
         L"Corvanta.T\u00c4LLIMER.S-1-5-21-1-2-3-1000.Panel"},
    };
    for (const NamesCase& c : cases) {
        const InstanceNames names = InstanceNamesFor(c.path, kSid);
        EXPECT_EQ(names.strLock, c.lock) << testing::PrintToString(c.path);
        EXPECT_EQ(names.strMark, c.mark) << testing::PrintToString(c.path);
    }
}

TEST(InstanceNamesFor, NoNamesWithoutAnExeOrAUser)
{
    // Either part missing gives the empty InstanceNames, never a name with a gap in it.
    EXPECT_EQ(InstanceNamesFor(L"", kSid), InstanceNames{});
    EXPECT_EQ(InstanceNamesFor(L"C:\\Tools\\tallimer.exe", L""), InstanceNames{});
}

TEST(InstanceNamesOfThisRun, NamesThisTestAndItsUser)
{
    const InstanceNames names = InstanceNamesOfThisRun();
    // A search from position 0 backwards can match only at the very start, so 0 means that the
    // name begins with this text. The rest of the user's part differs from machine to machine and
    // is left open.
    EXPECT_EQ(names.strLock.rfind(L"Local\\Corvanta.APP_WIN_TEST.S-1-", 0), 0u)
        << testing::PrintToString(names.strLock);
}

}  // namespace
