// Where the panel opens for each position and mode, on whatever display the driver finds, and
// that the face lies on its placeholder in every mode.
#include <string>
#include <tuple>

#include "e2e_fixture.h"
#include "panel_frame.h"
#include "resource.h"

namespace e2e {
namespace {

// Where the panel's left or top edge goes: the screen's first pixel, against the screen's far
// edge, or the stored place.
enum class Edge { Zero, Far, Stored };

struct PositionCase {
    const char* name;
    int code;
    Edge x;
    Edge y;
};

// How gtest shows the case when it fails.
void PrintTo(const PositionCase& c, std::ostream* out) { *out << c.name << " (" << c.code << ")"; }

constexpr PositionCase kPositions[] = {
    {"TopLeft", 17, Edge::Zero, Edge::Zero},       {"TopRight", 18, Edge::Far, Edge::Zero},
    {"BottomLeft", 19, Edge::Zero, Edge::Far},     {"BottomRight", 20, Edge::Far, Edge::Far},
    {"Custom", 21, Edge::Stored, Edge::Stored},    {"Zero", 0, Edge::Stored, Edge::Stored},
    {"TwentyTwo", 22, Edge::Stored, Edge::Stored},
};

struct ModeCase {
    const char* name;
    int code;
    bool narrowed;  // the window loses the face area
};

void PrintTo(const ModeCase& c, std::ostream* out) { *out << c.name << " (" << c.code << ")"; }

constexpr ModeCase kModes[] = {
    {"NoSeconds", 13, false}, {"ShowSeconds", 14, false}, {"Special", 16, false}, {"None", 15, true}, {"Zero", 0, true},
};

// A place well inside either display, unlike the default 300, 100 nowhere near a corner.
constexpr int kStoredX = 123;
constexpr int kStoredY = 45;

using PlacementParam = std::tuple<PositionCase, ModeCase>;

class PlacementTest : public StoreTestWithParam<PlacementParam> {};

TEST_P(PlacementTest, PanelTakesItsPlaceAndTheFaceLiesOnItsArea)
{
    const auto& [position, mode] = GetParam();
    const std::optional<TemplateSize> size = MeasureTemplate();
    ASSERT_TRUE(size);
    const SIZE screen = ScreenMetrics();
    const int width = PlacedWidth(*size, mode.narrowed);
    const auto place = [](Edge edge, int farEdge, int stored) {
        return edge == Edge::Zero ? 0 : edge == Edge::Far ? farEdge : stored;
    };
    const int left = place(position.x, screen.cx - width, kStoredX);
    const int top = place(position.y, screen.cy - size->height, kStoredY);
    const RECT expected{left, top, left + width, top + size->height};

    PrepareStore({{"show", Dword(mode.code)},
                  {"aboutpos", Dword(position.code)},
                  {"position_x", Dword(kStoredX)},
                  {"position_y", Dword(kStoredY)}});
    const std::optional<DWORD> status = RunPanel([&](HWND panel) {
        EXPECT_EQ(WindowRect(panel), expected) << "screen " << screen.cx << "x" << screen.cy << ", W " << size->width
                                               << ", H " << size->height << ", P " << size->faceWidth;
        HWND area = ::GetDlgItem(panel, IDC_FACE_AREA);
        ASSERT_NE(area, nullptr);
        // P as the program measures it is the face area's width in the template's units.
        EXPECT_EQ(WindowRect(area).right - WindowRect(area).left, size->faceWidth);
        HWND face = FaceWindow(panel);
        ASSERT_NE(face, nullptr) << "the face is made in every mode";
        EXPECT_EQ(WindowRect(face), WindowRect(area));
    });
    EXPECT_EQ(status, std::optional<DWORD>(0));
}

INSTANTIATE_TEST_SUITE_P(Cases, PlacementTest,
                         testing::Combine(testing::ValuesIn(kPositions), testing::ValuesIn(kModes)),
                         [](const testing::TestParamInfo<PlacementParam>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

// A stored place that puts the panel on no monitor, or that shows less of it on the work area than
// the title bar's height over a third of its width, moves it by the least distance into the work
// area; one that shows enough stays as it is. At exit the place stored is the one the panel had.
enum class Axis { Stays, WorkStart, WorkEnd };

struct CustomCase {
    const char* name;
    int mode;
    int x;
    int y;
    Axis xMoves;
    Axis yMoves;
    bool fromWorkEnd = false;  // x and y count back from the work area's right and bottom edges
};

// How gtest shows the case when it fails.
void PrintTo(const CustomCase& c, std::ostream* out) { *out << c.name; }

class CustomPlaceTest : public StoreTestWithParam<CustomCase> {};

TEST_P(CustomPlaceTest, PanelOutOfReachComesBackReachableStays)
{
    const CustomCase& c = GetParam();
    const std::optional<TemplateSize> size = MeasureTemplate();
    ASSERT_TRUE(size);
    const RECT work = WorkArea();
    const int x = c.fromWorkEnd ? static_cast<int>(work.right) - c.x : c.x;
    const int y = c.fromWorkEnd ? static_cast<int>(work.bottom) - c.y : c.y;
    const int width = PlacedWidth(*size, c.mode == 15);  // the cases use 13, kept, and 15, narrowed
    const auto place = [](Axis axis, int stored, LONG start, LONG end, int length) {
        if (axis == Axis::Stays) {
            return stored;
        }
        return axis == Axis::WorkStart ? static_cast<int>(start) : static_cast<int>(end) - length;
    };
    const int left = place(c.xMoves, x, work.left, work.right, width);
    const int top = place(c.yMoves, y, work.top, work.bottom, size->height);
    const RECT expected{left, top, left + width, top + size->height};

    PrepareStore(
        {{"show", Dword(c.mode)}, {"aboutpos", Dword(21)}, {"position_x", Dword(x)}, {"position_y", Dword(y)}});
    RECT had{};
    const std::optional<DWORD> status = RunPanel([&](HWND panel) {
        had = WindowRect(panel);
        EXPECT_EQ(had, expected) << "work area " << work;
    });
    EXPECT_EQ(status, std::optional<DWORD>(0));
    const std::optional<RegValues> stored = ReadStore();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->at("position_x"), Dword(had.left));
    EXPECT_EQ(stored->at("position_y"), Dword(had.top));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CustomPlaceTest,
    testing::Values(CustomCase{"FarBelowRight", 13, 5000, 5000, Axis::WorkEnd, Axis::WorkEnd},
                    CustomCase{"FarBelowRightNarrowed", 15, 5000, 5000, Axis::WorkEnd, Axis::WorkEnd},
                    CustomCase{"FarLeft", 13, -5000, 200, Axis::WorkStart, Axis::Stays},
                    CustomCase{"FarAbovePartlyLeft", 15, -50, -5000, Axis::WorkStart, Axis::WorkStart},
                    CustomCase{"PartlyLeftOfTheScreen", 13, -50, 100, Axis::Stays, Axis::Stays},
                    CustomCase{"PartlyLeftNarrowed", 15, -50, 100, Axis::Stays, Axis::Stays},
                    // An older run's place on a smaller screen: 24 x 68 pixels of the panel show.
                    CustomCase{"CornerOnly", 13, 24, 68, Axis::WorkEnd, Axis::WorkEnd, true},
                    CustomCase{"CornerOnlyNarrowed", 15, 24, 68, Axis::WorkEnd, Axis::WorkEnd, true},
                    // Five rows of it show, over its whole width.
                    CustomCase{"FiveRowsAtTheBottom", 13, 400, 5, Axis::Stays, Axis::WorkEnd, true}),
    CaseName{});

}  // namespace
}  // namespace e2e
