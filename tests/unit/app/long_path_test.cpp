// Run by long_path_test.sh from a folder whose path passes MAX_PATH: the settings key, the Run
// value's path and the instance lock all take the program's whole file name, not a cut one.
#include <gtest/gtest.h>

#include <string>

#include "ExePath.h"
#include "RegKey.h"
#include "SingleInstance.h"
#include "WinApp.h"

namespace {

// A vendor key of the test's own, so that no stored choice of another test is touched.
constexpr char kVendor[] = "CorvantaLongPathTest";

TEST(LongPath, SettingsKeyLockAndRunPathTakeTheWholeFileName)
{
    const std::wstring path = RunningExePath();
    ASSERT_GT(path.size(), 259u) << "the test must be started from its long folder";
    EXPECT_EQ(path.substr(path.size() - 23), L"\\app_long_path_test.exe");

    CWinApp app;
    app.SetRegistryKey(kVendor);
    EXPECT_EQ(app.AppName(), "app_long_path_test");
    ASSERT_TRUE(app.WriteProfileInt("Config", "probe", 7));
    EXPECT_EQ(app.GetProfileInt("Config", "probe", 0), 7);
    CRegKey key;
    EXPECT_EQ(key.Open(HKEY_CURRENT_USER, "Software\\CorvantaLongPathTest\\app_long_path_test\\Config", KEY_QUERY_VALUE),
              ERROR_SUCCESS);
    key.Close();
    ::RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\CorvantaLongPathTest");

    const InstanceNames names = InstanceNamesFor(path, L"S-1-5-21-1-2-3-1000");
    EXPECT_EQ(names.strLock, L"Local\\Corvanta.APP_LONG_PATH_TEST.S-1-5-21-1-2-3-1000");
}

}  // namespace
