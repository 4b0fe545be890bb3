// Whatever one value of the store holds, the program starts, ticks, ends normally on Escape and
// leaves the store as it found it, but for the place it stores at exit in custom mode.
#include <climits>
#include <cstdint>
#include <set>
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

std::string DwordName(std::int32_t value)
{
    switch (value) {
    case INT_MIN:
        return "IntMin";
    case INT_MAX:
        return "IntMax";
    case -1:
        return "Minus1";
    default:
        return std::to_string(value);
    }
}

// The values of other types. Binary and 64-bit values hold `code` in their low bytes, a code
// that shows when misread as a DWORD.
struct OtherType {
    const char* name;
    RegValue value;
};
std::vector<OtherType> OtherTypes(std::int32_t code)
{
    return {{"EmptyString", Sz("")},
            {"String7", Sz("7")},
            {"Binary", Binary(Dword(code).bytes)},
            {"Qword", Qword(static_cast<std::uint32_t>(code))}};
}

struct DwordCase {
    std::int32_t value;
    Place place;
    bool storesPlace;
};

std::vector<FuzzCase> Cases()
{
    std::vector<FuzzCase> cases{{"AllAbsent", {}, kDefaultPlace, true}};
    auto add = [&](const std::string& label, const std::string& key, const std::string& valueName,
                   const RegValue& value, Place place, bool storesPlace) {
        cases.push_back({label + "_" + valueName, {{key, value}}, place, storesPlace});
    };

    // The choice keys: no value of theirs moves the panel or stops custom mode.
    struct Range {
        const char* label;
        const char* key;
        std::int32_t first;
        std::int32_t last;
    };
    for (const Range& r : {Range{"Radio", "radio", 1, 4}, Range{"Face", "face", 5, 8}, Range{"Hands", "hands", 9, 12},
                           Range{"Show", "show", 13, 16}}) {
        for (const std::int32_t value :
             std::set<std::int32_t>{0, -1, INT_MIN, INT_MAX, r.first - 1, r.first, r.last, r.last + 1}) {
            add(r.label, r.key, DwordName(value), Dword(value), kDefaultPlace, true);
        }
        for (const OtherType& other : OtherTypes(r.first)) {
            add(r.label, r.key, other.name, other.value, kDefaultPlace, true);
        }
    }

    // Corners 17 to 20 place the panel and store nothing; only 21, given or by default, stores
    // the place; any other code places the panel at its custom place and stores nothing.
    constexpr Place kTopLeft{{0}, {0}};
    constexpr Place kBottomRight{kFlushFar, kFlushFar};
    for (const DwordCase& d :
         {DwordCase{0, kDefaultPlace, false}, DwordCase{-1, kDefaultPlace, false},
          DwordCase{INT_MIN, kDefaultPlace, false}, DwordCase{INT_MAX, kDefaultPlace, false},
          DwordCase{16, kDefaultPlace, false}, DwordCase{17, kTopLeft, false}, DwordCase{20, kBottomRight, false},
          DwordCase{21, kDefaultPlace, true}, DwordCase{22, kDefaultPlace, false}}) {
        add("Aboutpos", "aboutpos", DwordName(d.value), Dword(d.value), d.place, d.storesPlace);
    }
    for (const OtherType& other : OtherTypes(17)) {
        add("Aboutpos", "aboutpos", other.name, other.value, kDefaultPlace, true);
    }

    // On the 1024 x 768 display: a place that overlaps the screen by a pixel stays where it is;
    // one that misses it comes back flush against the nearest edge.
    for (const DwordCase& d : {DwordCase{0, {{0}, {100}}, true}, DwordCase{-1, {{-1}, {100}}, true},
                               DwordCase{1023, {{1023}, {100}}, true}, DwordCase{1024, {kFlushFar, {100}}, true},
                               DwordCase{INT_MIN, {{0}, {100}}, true}, DwordCase{INT_MAX, {kFlushFar, {100}}, true}}) {
        add("PositionX", "position_x", DwordName(d.value), Dword(d.value), d.place, d.storesPlace);
    }
    for (const OtherType& other : OtherTypes(5)) {
        add("PositionX", "position_x", other.name, other.value, kDefaultPlace, true);
    }
    for (const DwordCase& d : {DwordCase{0, {{300}, {0}}, true}, DwordCase{-1, {{300}, {-1}}, true},
                               DwordCase{767, {{300}, {767}}, true}, DwordCase{768, {{300}, kFlushFar}, true},
                               DwordCase{INT_MIN, {{300}, {0}}, true}, DwordCase{INT_MAX, {{300}, kFlushFar}, true}}) {
        add("PositionY", "position_y", DwordName(d.value), Dword(d.value), d.place, d.storesPlace);
    }
    for (const OtherType& other : OtherTypes(6)) {
        add("PositionY", "position_y", other.name, other.value, kDefaultPlace, true);
    }
    return cases;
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
