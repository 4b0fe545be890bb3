#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "e2e_support.h"

namespace {

// The driver started as its own child (DriverTest): the output the pipe readers must split and
// stamp, and the TZ it was given.
int RunAsChild()
{
    const char* tz = std::getenv("TZ");
    std::printf("TZ=%s\n", tz ? tz : "(none)");
    std::fflush(stdout);
    ::Sleep(500);
    std::printf("second\n");  // text mode: CR LF on the pipe
    std::fflush(stdout);
    std::fprintf(stderr, "to stderr\nno line end");
    return 3;
}

}  // namespace

// Usage: tallimer_e2e [gtest flags] --tallimer=PATH/tallimer.exe
int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], e2e::kChildFlag) == 0) {
        return RunAsChild();
    }
    testing::InitGoogleTest(&argc, argv);
    constexpr char kFlag[] = "--tallimer=";
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], kFlag, sizeof(kFlag) - 1) == 0) {
            e2e::SetTallimerPath(argv[i] + sizeof(kFlag) - 1);
        }
    }
    if (e2e::TallimerPath().empty()) {
        std::fprintf(stderr, "tallimer_e2e: give the program under test with --tallimer=PATH\n");
        return 2;
    }
    // A crashing program then ends with its exception code instead of waiting on a crash dialog;
    // the programs started here inherit the mode.
    ::SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
    e2e::ClearStore();
    const int result = RUN_ALL_TESTS();
    e2e::ClearStore();
    return result;
}
