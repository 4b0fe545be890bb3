// Whatever kind of value the store holds, the program starts, ticks, ends normally on Escape and
// leaves the store as it found it, but for the place it stores at exit in custom mode.
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "e2e_fixture.h"
#include "ticks.h"

namespace e2e {
namespace {

// One coordinate of the panel's top-left: a screen position, or flush against the screen's far
// edge (right or bottom), where a place that missed the screen is brought back.
struct Coordinate {
    int value = 0;
    bool flushFar = false;
};
constexpr Coordinate kFlushFar{0, true};

struct Place {
    Coordinate x;
    Coordinate y;
};
constexpr Place kDefaultPlace{{300}, {100}};

struct FuzzCase {
    std::string name;
    RegValues store;   // at start: one value at most
    Place place;       // where the panel opens
    bool storesPlace;  // the start-up position code is custom, so the place is stored at exit
};

// How gtest shows the case when it fails.
void PrintTo(const FuzzCase& c, std::ostream* out) { *out << c.name; }

// What the registry and the screen add to the settings' rules, which the native settings tests
// take through every code of every value: a value of another type reads as the default, a corner
// places the panel and stores nothing, a code the program does not know opens the custom place
// and stores nothing, and a place off the 1024 x 768 display comes back flush against its edge.
std::vector<FuzzCase> Cases()
{
    constexpr Place kBottomRight{kFlushFar, kFlushFar};
    return {
        {"AllAbsent", {}, kDefaultPlace, true},
        {"Radio_Binary", {{"radio", Binary(Dword(1).bytes)}}, kDefaultPlace, true},
        {"Aboutpos_Qword", {{"aboutpos", Qword(17)}}, kDefaultPlace, true},
        {"Aboutpos_String7", {{"aboutpos", Sz("7")}}, kDefaultPlace, true},
        {"Aboutpos_20", {{"aboutpos", Dword(20)}}, kBottomRight, false},
        {"Aboutpos_IntMin", {{"aboutpos", Dword(INT_MIN)}}, kDefaultPlace, false},
        {"PositionX_IntMax", {{"position_x", Dword(INT_MAX)}}, {kFlushFar, {100}}, true},
        {"PositionY_Minus1", {{"position_y", Dword(-1)}}, {{300}, {-1}}, true},
        {"PositionY_EmptyString", {{"position_y", Sz("")}}, kDefaultPlace, true},
    };
}

// The coordinate of the panel's near edge, given its near and far edges and the screen's size.
int Expected(const Coordinate& c, LONG nearEdge, LONG farEdge, int screenSize)
{
    return c.flushFar ? screenSize - (farEdge - nearEdge) : c.value;
}

class RegistryFuzzTest : public StoreTestWithParam<FuzzCase> {};

TEST_P(RegistryFuzzTest, StartsTicksEndsAndKeepsTheStore)
{
    const FuzzCase& c = GetParam();
    const int screenWidth = ::GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = ::GetSystemMetrics(SM_CYSCREEN);
    ASSERT_EQ(screenWidth, 1024) << "the places of the cases are those of a 1024 x 768 display";
    ASSERT_EQ(screenHeight, 768) << "the places of the cases are those of a 1024 x 768 display";
    if (!c.store.empty()) {
        PrepareStore(c.store);
    }

    Program app;
    const HWND panel = StartPanel(app);
    ASSERT_NE(panel, nullptr);
    // The first display prints one line, each tick one more.
    EXPECT_TRUE(WaitForTicks(app, 3, 6000)) << Ticks(app).size() << " time lines";
    const RECT rect = WindowRect(panel);
    EXPECT_EQ(rect.left, Expected(c.place.x, rect.left, rect.right, screenWidth));
    EXPECT_EQ(rect.top, Expected(c.place.y, rect.top, rect.bottom, screenHeight));

    ExpectNormalEnd(app);
    const std::vector<Line> out = app.Stdout();
    ASSERT_FALSE(out.empty());
    EXPECT_TRUE(out.front().text.starts_with("Plus milliseconds:")) << out.front().text;
    EXPECT_TRUE(app.Stderr().empty()) << app.Stderr().front().text;

    RegValues after = c.store;
    if (c.storesPlace) {
        after["position_x"] = Dword(rect.left);
        after["position_y"] = Dword(rect.top);
    }
    EXPECT_EQ(ReadStore(), std::optional<RegValues>(after));
}

INSTANTIATE_TEST_SUITE_P(Values, RegistryFuzzTest, testing::ValuesIn(Cases()), CaseName{});

}  // namespace
}  // namespace e2e
