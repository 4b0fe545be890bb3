// Opening and closing the panel, and what closing leaves in the store.
#include <climits>
#include <string>

#include "e2e_fixture.h"

namespace e2e {
namespace {

using CloseTest = StoreTest;

// No store is prepared here, so the panel runs on its defaults: custom mode at 300, 100.
TEST_F(CloseTest, EmptyStoreOpensThePanelAndClosingStoresItsPlace)
{
    const std::optional<DWORD> status = RunPanel([](HWND panel) {
        EXPECT_EQ(ClassName(panel), "#32770");
        const LONG style = Style(panel);
        const LONG wanted = WS_POPUP | WS_CAPTION | WS_SYSMENU;
        // Compared with the whole mask because WS_CAPTION is itself two bits; a test for non-zero
        // would pass with only one of them set.
        EXPECT_EQ(style & wanted, wanted);
        EXPECT_EQ(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME), 0);
        const LONG exWanted = WS_EX_TOOLWINDOW | WS_EX_APPWINDOW | WS_EX_STATICEDGE;
        EXPECT_EQ(ExStyle(panel) & exWanted, exWanted);
        // Nothing is written while the panel runs.
        EXPECT_EQ(ReadStore(), std::nullopt);
    });
    EXPECT_EQ(status, std::optional<DWORD>(0));
    // The whole store is compared: closing writes the two coordinates and leaves the mode that was
    // defaulted, aboutpos, unwritten.
    EXPECT_EQ(ReadStore(), (RegValues{{"position_x", Dword(300)}, {"position_y", Dword(100)}}));
    EXPECT_TRUE(m_stderr.empty());
}

struct StoredCase {
    const char* name;
    RegValues before;
    RegValues after;
};

// How gtest shows the case when it fails.
void PrintTo(const StoredCase& c, std::ostream* out) { *out << c.name; }

// Each case runs the panel once on a prepared store and compares everything left in it, so a value
// added, changed or dropped fails the case.
class StoredAtCloseTest : public StoreTestWithParam<StoredCase> {};

TEST_P(StoredAtCloseTest, ClosingStoresThePlaceOnlyInCustomMode)
{
    PrepareStore(GetParam().before);
    EXPECT_EQ(RunPanel(), std::optional<DWORD>(0));
    EXPECT_EQ(ReadStore(), GetParam().after);
}

// Code 21 is custom mode, where a negative place must come back as -50 and not be pulled to the
// screen's edge. In the corner modes 17 and 20 no place may be added, and an old 5, 6 must
// survive. The codes 99 and 0 do not count as custom, though a missing aboutpos does.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoredAtCloseTest,
    testing::Values(StoredCase{"CustomLeftOfTheScreen",
                               {{"aboutpos", Dword(21)}, {"position_x", Dword(-50)}, {"position_y", Dword(100)}},
                               {{"aboutpos", Dword(21)}, {"position_x", Dword(-50)}, {"position_y", Dword(100)}}},
                    StoredCase{"TopLeft", {{"aboutpos", Dword(17)}}, {{"aboutpos", Dword(17)}}},
                    StoredCase{"BottomRight", {{"aboutpos", Dword(20)}}, {{"aboutpos", Dword(20)}}},
                    StoredCase{"TopLeftKeepsAnOldPlace",
                               {{"aboutpos", Dword(17)}, {"position_x", Dword(5)}, {"position_y", Dword(6)}},
                               {{"aboutpos", Dword(17)}, {"position_x", Dword(5)}, {"position_y", Dword(6)}}},
                    StoredCase{"Unknown99", {{"aboutpos", Dword(99)}}, {{"aboutpos", Dword(99)}}},
                    StoredCase{"Zero", {{"aboutpos", Dword(0)}}, {{"aboutpos", Dword(0)}}}),
    CaseName{});

}  // namespace
}  // namespace e2e
