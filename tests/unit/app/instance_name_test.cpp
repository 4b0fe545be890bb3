// The names that tie a running panel to its user and program name.
#include <gtest/gtest.h>

#include "ExePath.h"
#include "InstanceName.h"

namespace {

struct BaseCase {
    const wchar_t* path;
    const wchar_t* name;
};

TEST(ExeBaseName, TakesTheFileNameWithoutItsExtension)
{
    const BaseCase cases[] = {
        {L"C:\\Tools\\tallimer.exe", L"tallimer"},
        {L"C:\\Tools\\tallimer-copy.exe", L"tallimer-copy"},
        {L"C:\\Tools\\tallimer.old.exe", L"tallimer.old"},  // the last dot only, as the settings key
        {L"C:\\v1.3\\tallimer", L"tallimer"},               // a dot in the folder is no extension
        {L"Z:/tmp/tallimer.exe", L"tallimer"},
        {L"tallimer.exe", L"tallimer"},
        {L"C:\\Zeit\\\u6642\u8a08.exe", L"\u6642\u8a08"},
    };
    for (const BaseCase& c : cases) {
        EXPECT_EQ(ExeBaseName(c.path), c.name) << testing::PrintToString(c.path);
    }
}

TEST(InstanceNames, CarryTheVendorTheProgramAndTheUser)
{
    EXPECT_EQ(InstanceLockName(L"TALLIMER", L"S-1-5-21-1-2-3-1000"), L"Local\\Corvanta.TALLIMER.S-1-5-21-1-2-3-1000");
    EXPECT_EQ(InstanceLockName(L"TALLIMER-COPY", L"S-1-5-21-1-2-3-1001"),
              L"Local\\Corvanta.TALLIMER-COPY.S-1-5-21-1-2-3-1001");
    EXPECT_EQ(PanelMarkName(L"TALLIMER", L"S-1-5-21-1-2-3-1000"), L"Corvanta.TALLIMER.S-1-5-21-1-2-3-1000.Panel");
}

}  // namespace
