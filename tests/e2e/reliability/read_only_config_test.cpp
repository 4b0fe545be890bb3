// A Config key the user may read but not write: option picks and the place stored at exit fail
// without a word, and the program runs on and ends normally.
#include <memory>
#include <string>

#include "e2e_fixture.h"
#include "options_window.h"
#include "resource.h"
#include "ticks.h"

namespace e2e {
namespace {

// Custom mode, at a place the test then moves the panel away from.
const RegValues kBefore = {
    {"radio", Dword(2)}, {"aboutpos", Dword(21)}, {"position_x", Dword(120)}, {"position_y", Dword(80)}};
constexpr POINT kMovedTo{200, 150};
// One pick in every group, none of them what the store holds.
constexpr int kPicks[] = {IDC_SCHEME_GREY_ON_BLACK, IDC_FACE_NONE, IDC_HANDS_RED, IDC_MODE_SPECIAL, IDC_POS_TOP_LEFT};

struct LockCase {
    const char* name;
    bool locked;
    RegValues after;
};

// How gtest shows the case when it fails.
void PrintTo(const LockCase& c, std::ostream* out) { *out << c.name; }

class ReadOnlyConfigTest : public StoreTestWithParam<LockCase> {};

TEST_P(ReadOnlyConfigTest, PicksAndThePlaceAtExitFailSilently)
{
    const LockCase& c = GetParam();
    PrepareStore(kBefore);
    std::unique_ptr<WriteLock> lock;
    if (c.locked) {
        lock = std::make_unique<WriteLock>(kConfigKey);
        if (!lock->Enforced()) {
            GTEST_SKIP() << "this registry does not enforce key access rights, so no write can fail";
        }
    }

    Program app;
    const HWND panel = StartPanel(app);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(WindowRect(panel).left, 120);
    EXPECT_EQ(WindowRect(panel).top, 80);

    // As a drag would; the panel takes its new place at the next tick.
    ASSERT_TRUE(
        ::SetWindowPos(panel, nullptr, kMovedTo.x, kMovedTo.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE));
    EXPECT_TRUE(WaitForMoreTicks(app, 2, 4000));

    const HWND options = OpenOptions(app, panel, IDM_OPTIONS);
    ASSERT_NE(options, nullptr) << "no options dialog appeared";
    for (const int id : kPicks) {
        EXPECT_TRUE(PostClick(options, id)) << "no button " << id;
    }
    // Posted after the clicks, so the dialog has handled them all when it closes.
    EXPECT_TRUE(CloseOptions(app, panel, options)) << "the options dialog stayed open";
    EXPECT_TRUE(WaitForMoreTicks(app, 1, 3000)) << "the panel stopped ticking";

    // A message box about a failed write would have kept the program from ending.
    ExpectNormalEnd(app);
    EXPECT_TRUE(app.Stderr().empty()) << app.Stderr().front().text;
    EXPECT_EQ(ReadStore(), std::optional<RegValues>(c.after));
}

// The writable key shows that each pick and the place at exit would otherwise be stored.
INSTANTIATE_TEST_SUITE_P(Cases, ReadOnlyConfigTest,
                         testing::Values(LockCase{"Writable",
                                                  false,
                                                  {{"radio", Dword(1)},
                                                   {"face", Dword(8)},
                                                   {"hands", Dword(12)},
                                                   {"show", Dword(16)},
                                                   {"aboutpos", Dword(17)},
                                                   {"position_x", Dword(200)},
                                                   {"position_y", Dword(150)}}},
                                         LockCase{"ReadOnly", true, kBefore}),
                         CaseName{});

}  // namespace
}  // namespace e2e
