// The program at each usual DPI (DpiSetting): 96, 120 and 144 on a 1024 x 768 display, 192 on a
// large one. The panel stands exactly at each corner with its own size, its face covers its
// frame, every text fits its field in the field's own font, both icons are the sizes the system
// metrics ask for and come from the icon file's images of those sizes, the options banner fills
// its box, smoothly enlarged, with no control over it or over another, and the Cities dialog
// fits the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "cities_support.h"
#include "dial_pixels.h"
#include "e2e_fixture.h"
#include "expected_cities.h"
#include "icon_pictures.h"
#include "inside_calls.h"
#include "options_window.h"
#include "panel_checks.h"
#include "panel_frame.h"
#include "resource.h"
#include "running_support.h"

namespace e2e {
namespace {

struct DpiCase {
    int dpi;
    int icon;       // SM_CXICON at that DPI, as Windows has it
    int smallIcon;  // SM_CXSMICON
    int dotRows;    // the 12 o'clock dot's height in its middle column: its box, and the rim pen's
                    // second pixel from 144 DPI on
};

void PrintTo(const DpiCase& c, std::ostream* out) { *out << c.dpi << " DPI"; }

constexpr DpiCase kUsualDpis[] = {{96, 32, 16, 3}, {120, 40, 20, 4}, {144, 48, 24, 6}};
constexpr DpiCase kHighDpi{192, 64, 32, 7};
constexpr ScreenSize kUsualDisplay{1024, 768};
// Room for the options dialog at 192 DPI, 1086 x 889 pixels.
constexpr ScreenSize kLargeDisplay{2560, 1600};

class DpiLookTest : public AtDpiOnDisplayTest<DpiCase> {
protected:
    int Dpi() const override { return GetParam().dpi; }
    ScreenSize Display() const override { return GetParam().dpi > 144 ? kLargeDisplay : kUsualDisplay; }
};

// ---- The panel

TEST_P(DpiLookTest, PanelSitsExactlyInEachCorner)
{
    struct Corner {
        int position;
        int mode;
    };
    for (const Corner corner : {Corner{17, 13}, Corner{18, 13}, Corner{19, 13}, Corner{20, 13}, Corner{18, 15}}) {
        SCOPED_TRACE(testing::Message() << "position " << corner.position << ", mode " << corner.mode);
        ClearStore();
        PrepareStore({{"show", Dword(corner.mode)}, {"aboutpos", Dword(corner.position)}});
        const std::optional<DWORD> status = RunPanel([&](HWND panel) {
            const SIZE size = SizeOf(WindowRect(panel));
            const ScreenSize screen = PrimaryScreenSize();
            EXPECT_TRUE(PanelAt(panel, CornerRect(corner.position, {screen.width, screen.height}, size)));
        });
        EXPECT_EQ(status, std::optional<DWORD>(0));
    }
}

// Whether each point shows its colour; says what they showed when not.
testing::AssertionResult Shows(const std::vector<POINT>& points, const std::vector<Rgb>& colours)
{
    std::vector<Rgb> seen;
    WaitUntil(
        [&] {
            seen.clear();
            for (const POINT& point : points) {
                seen.push_back(ScreenPixel(point));
            }
            return seen == colours;
        },
        3000, 100);
    if (seen == colours) {
        return testing::AssertionSuccess();
    }
    testing::AssertionResult failure = testing::AssertionFailure();
    for (size_t i = 0; i < points.size(); ++i) {
        failure << "(" << points[i].x << ", " << points[i].y << ") shows " << seen[i] << " for " << colours[i] << "; ";
    }
    return failure;
}

TEST_P(DpiLookTest, FaceCoversItsFrameExactly)
{
    const std::optional<DWORD> status = RunPanel([&](HWND panel) {
        ASSERT_TRUE(FaceOnItsArea(panel));
        HWND face = FaceWindow(panel);
        BringToTop(panel);
        // The outline touches the frame's four edges in their middle, and the window colour lies
        // just outside them.
        const RECT frame = WindowRect(face);
        const LONG midX = (frame.left + frame.right) / 2;
        const LONG midY = (frame.top + frame.bottom) / 2;
        const Rgb rim = kDefaultDial.rim;
        EXPECT_TRUE(Shows({{midX, frame.top}, {midX, frame.bottom - 1}, {frame.left, midY}, {frame.right - 1, midY}},
                          {rim, rim, rim, rim}))
            << "the outline on the frame " << frame;
        EXPECT_TRUE(Shows({{midX, frame.top - 1}, {midX, frame.bottom}, {frame.left - 1, midY}, {frame.right, midY}},
                          {kCream, kCream, kCream, kCream}))
            << "the window just outside the frame " << frame;
        EXPECT_TRUE(ShowsDial(WaitForDial(face, kDefaultDial), kDefaultDial));
        // Drawn for the DPI: under the outline's top, past the face colour, the 12 o'clock dot.
        const std::vector<Rgb> column = CaptureScreen({midX, frame.top, midX + 1, frame.top + 20});
        ASSERT_EQ(column.size(), 20u);
        const auto face0 = std::find(column.begin(), column.end(), kDefaultDial.face);
        const auto dot = std::find(face0, column.end(), rim);
        EXPECT_EQ(std::find_if(dot, column.end(), [&](const Rgb& p) { return !(p == rim); }) - dot, GetParam().dotRows)
            << "rows of the 12 o'clock dot";
    });
    EXPECT_EQ(status, std::optional<DWORD>(0));
}

// Whether every text fits the room the control gives text; lists those that do not.
testing::AssertionResult FitsIn(HWND panel, int id, const std::vector<std::string>& texts)
{
    const std::optional<TextMeasure> measure = MeasureFromInside(::GetDlgItem(panel, id), texts);
    if (!measure) {
        return testing::AssertionFailure() << "control " << id << " could not be measured";
    }
    const SIZE room = SizeOf(measure->room);
    std::ostringstream misfits;
    for (size_t i = 0; i < texts.size(); ++i) {
        const SIZE text = measure->extents[i];
        if (text.cx > room.cx || text.cy > room.cy) {
            misfits << " \"" << (texts[i].empty() ? ControlText(panel, id).value_or("?") : texts[i]) << "\" " << text.cx
                    << "x" << text.cy << ";";
        }
    }
    if (misfits.str().empty()) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "control " << id << " gives " << room.cx << "x" << room.cy
                                       << ", too small for" << misfits.str();
}

TEST_P(DpiLookTest, EveryTextFitsItsFieldInTheFieldsOwnFont)
{
    // Besides what each field shows now, every text it can show: the times with each digit in
    // every place, the seven days, and the UTC line with the widest digit on each day.
    std::vector<std::string> times{""};
    for (char digit = '0'; digit <= '9'; ++digit) {
        times.push_back(std::string(2, digit) + ":" + std::string(2, digit));
        times.push_back(std::string("  ") + digit + ":" + std::string(2, digit));
    }
    std::vector<std::string> days{""};
    for (int weekday = 0; weekday < 7; ++weekday) {
        days.push_back(expected::DayText(weekday));
    }
    const std::optional<DWORD> status = RunPanel([&](HWND panel) {
        for (const expected::City& city : expected::kCities) {
            SCOPED_TRACE(city.name);
            EXPECT_TRUE(FitsIn(panel, city.nameId, {""}));
            EXPECT_TRUE(FitsIn(panel, city.timeId, times));
            EXPECT_TRUE(FitsIn(panel, city.dayId, days));
        }
        const std::optional<TextMeasure> digits =
            MeasureFromInside(::GetDlgItem(panel, IDC_GMT_LINE), {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"});
        ASSERT_TRUE(digits);
        const auto widest = std::max_element(digits->extents.begin(), digits->extents.end(),
                                             [](const SIZE& a, const SIZE& b) { return a.cx < b.cx; });
        const std::string d(1, static_cast<char>('0' + (widest - digits->extents.begin())));
        std::vector<std::string> lines{""};
        for (int weekday = 0; weekday < 7; ++weekday) {
            lines.push_back("gmt  " + d + d + ":" + d + d + "  " + expected::DayText(weekday));
        }
        EXPECT_TRUE(FitsIn(panel, IDC_GMT_LINE, lines));
    });
    EXPECT_EQ(status, std::optional<DWORD>(0));
}

TEST_P(DpiLookTest, EveryRowTextStandsAGapBeforeTheNextField)
{
    // Names and days start at their room's left edge, times end at their room's right edge (they
    // are right-aligned): between one row text and the next at least a pixel of the window.
    const std::optional<DWORD> status = RunPanel([&](HWND panel) {
        // Where the row text of a field starts and ends on the screen.
        const auto span = [&](int id, bool rightAligned) -> std::optional<std::pair<LONG, LONG>> {
            HWND field = ::GetDlgItem(panel, id);
            const std::optional<TextMeasure> measure = MeasureFromInside(field, {""});
            if (!measure) {
                return std::nullopt;
            }
            const LONG left = ClientRectOnScreen(field).left;
            const LONG width = measure->extents[0].cx;
            return rightAligned ? std::pair{left + measure->room.right - width, left + measure->room.right}
                                : std::pair{left + measure->room.left, left + measure->room.left + width};
        };
        for (const expected::City& city : expected::kCities) {
            SCOPED_TRACE(city.name);
            const auto name = span(city.nameId, false);
            const auto time = span(city.timeId, true);
            const auto day = span(city.dayId, false);
            ASSERT_TRUE(name && time && day);
            std::cout << city.name << ": " << time->first - name->second << " px before the time, "
                      << day->first - time->second << " px before the day\n";
            EXPECT_GE(time->first - name->second, 1) << "between the name and the time";
            EXPECT_GE(day->first - time->second, 1) << "between the time and the day";
            EXPECT_LT(day->second, ClientRectOnScreen(FaceWindow(panel)).left) << "between the day and the face";
        }
    });
    EXPECT_EQ(status, std::optional<DWORD>(0));
}

// ---- Icons

// Whether the window's icon is `size` pixels square and shows the icon file's image of that size.
testing::AssertionResult IconIs(HWND window, WPARAM which, int size)
{
    const std::optional<IconDrawing> drawing = IconFromInside(window, which);
    if (!drawing) {
        return testing::AssertionFailure() << "no icon to draw";
    }
    if (drawing->width != size || drawing->height != size) {
        return testing::AssertionFailure() << drawing->width << "x" << drawing->height << " for " << size;
    }
    const Icon own = IconOfImage(ReadIconFile(TALLIMER_ICON_FILE), size);
    if (!own) {
        return testing::AssertionFailure() << "the icon file has no " << size << " image";
    }
    const std::string difference =
        FirstDifference(ShownOf(drawing->onBlack, drawing->onWhite), Shown(own.get(), size), size);
    if (!difference.empty()) {
        return testing::AssertionFailure() << "unlike the file's " << size << " image at " << difference;
    }
    return testing::AssertionSuccess();
}

TEST_P(DpiLookTest, BothIconsAreTheSizesTheSystemAsksForFromTheirOwnImages)
{
    Program app;
    HWND panel = StartPanel(app);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(IconIs(panel, ICON_BIG, GetParam().icon)) << "the panel's big icon";
    EXPECT_TRUE(IconIs(panel, ICON_SMALL, GetParam().smallIcon)) << "the panel's small icon";
    EXPECT_EQ(SendFromInside(panel, WM_QUERYDRAGICON), SendFromInside(panel, WM_GETICON, ICON_BIG));
    HWND dialog = OpenOptions(app, panel);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(IconIs(dialog, ICON_BIG, GetParam().icon)) << "the options dialog's big icon";
    EXPECT_TRUE(IconIs(dialog, ICON_SMALL, GetParam().smallIcon)) << "the options dialog's small icon";
    EXPECT_TRUE(CloseOptions(app, panel, dialog));
    ExpectNormalEnd(app);
}

// ---- The options dialog

struct Control {
    HWND hwnd;
    RECT rect;  // on the screen
};

std::vector<Control> VisibleChildren(HWND dialog)
{
    std::vector<Control> children;
    for (HWND child = ::GetWindow(dialog, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        if (Visible(child)) {
            children.push_back({child, WindowRect(child)});
        }
    }
    return children;
}

std::string Describe(const Control& control)
{
    std::ostringstream text;
    text << ::GetDlgCtrlID(control.hwnd) << " \"" << WindowText(control.hwnd).value_or("?") << "\" " << control.rect;
    return text.str();
}

// The options dialog's 30 visible controls, each wholly inside its client area and none over
// another.
void ExpectEveryControlInsideAndApart(HWND dialog)
{
    const RECT client = ClientRectOnScreen(dialog);
    const std::vector<Control> children = VisibleChildren(dialog);
    EXPECT_EQ(children.size(), 30u);
    for (size_t i = 0; i < children.size(); ++i) {
        RECT inside{};
        ::IntersectRect(&inside, &children[i].rect, &client);
        EXPECT_EQ(inside, children[i].rect) << Describe(children[i]) << " reaches out of " << client;
        for (size_t j = i + 1; j < children.size(); ++j) {
            RECT common{};
            EXPECT_FALSE(::IntersectRect(&common, &children[i].rect, &children[j].rect))
                << Describe(children[i]) << " and " << Describe(children[j]);
        }
    }
}

// Per channel, the mean of each cell of a grid over a picture of width x height.
std::vector<double> CellMeans(const std::vector<Rgb>& pixels, int width, int height, int columns, int rows)
{
    std::vector<double> means;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            double sum[3] = {};
            int count = 0;
            for (int y = row * height / rows; y < (row + 1) * height / rows; ++y) {
                for (int x = column * width / columns; x < (column + 1) * width / columns; ++x) {
                    const Rgb& p = pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
                    sum[0] += p.red;
                    sum[1] += p.green;
                    sum[2] += p.blue;
                    ++count;
                }
            }
            for (const double channel : sum) {
                means.push_back(count ? channel / count : 0);
            }
        }
    }
    return means;
}

TEST_P(DpiLookTest, BannerFillsItsBoxSmoothlyAndNoControlOverlapsAnother)
{
    const int dpi = GetParam().dpi;
    const std::optional<Picture> file = ReadPicture8(TALLIMER_BANNER_BMP);
    ASSERT_TRUE(file.has_value());
    Program app;
    HWND panel = StartPanel(app);
    ASSERT_NE(panel, nullptr);
    HWND dialog = OpenOptions(app, panel);
    ASSERT_NE(dialog, nullptr);

    const RECT client = ClientRectOnScreen(dialog);
    HWND banner = FindStatic(dialog, SS_BITMAP);
    ASSERT_NE(banner, nullptr);
    // Across the whole width at the top: the picture's size times DPI / 96, or wider still where
    // the dialog's font grew faster (Liberation Sans makes its box 583 pixels wide at 96 DPI), in
    // the picture's own shape.
    const RECT box = WindowRect(banner);
    EXPECT_EQ(box.left, client.left);
    EXPECT_EQ(box.top, client.top);
    EXPECT_EQ(box.right, client.right) << "the banner stops short of the dialog's right edge";
    EXPECT_GE(box.right - box.left, ::MulDiv(file->width, dpi, 96));
    EXPECT_NEAR(box.bottom - box.top, ::MulDiv(box.right - box.left, file->height, file->width), 1);

    // Every control inside the dialog, none over another; the dialog on the screen.
    ExpectEveryControlInsideAndApart(dialog);
    const RECT dialogRect = WindowRect(dialog);
    EXPECT_TRUE(dialogRect.left >= 0 && dialogRect.top >= 0 && dialogRect.right <= PrimaryScreenSize().width &&
                dialogRect.bottom <= PrimaryScreenSize().height)
        << dialogRect;

    // The whole picture over the whole box: each cell of a grid over the screen shows the mean
    // colour of the same cell of the file, within what the blending at the cells' edges and a
    // height rounded to whole pixels move it (1.6 at 144 DPI, 4.2 at 120; the picture at its
    // 96-DPI size in the box's corner moves it by 244). Enlarged, it is smooth: colours between
    // the file's own 256, which a copy that repeats pixels cannot show.
    BringToTop(dialog);
    std::vector<Rgb> shown;
    std::vector<double> shownMeans;
    const std::vector<double> fileMeans = CellMeans(file->pixels, file->width, file->height, 20, 10);
    double worst = 0;
    WaitUntil(
        [&] {
            shown = CaptureScreen(box);
            if (shown.size() != static_cast<size_t>((box.right - box.left) * (box.bottom - box.top))) {
                return false;
            }
            shownMeans = CellMeans(shown, box.right - box.left, box.bottom - box.top, 20, 10);
            worst = 0;
            for (size_t i = 0; i < fileMeans.size(); ++i) {
                worst = std::max(worst, std::abs(shownMeans[i] - fileMeans[i]));
            }
            return worst <= 8;
        },
        3000, 200);
    EXPECT_LE(worst, 8) << "the largest difference of a cell's mean channel from the file's";
    std::set<std::tuple<int, int, int>> colours;
    for (const Rgb& p : shown) {
        colours.insert({p.red, p.green, p.blue});
    }
    if (box.right - box.left == file->width) {
        EXPECT_EQ(shown, file->pixels) << "at its own size, the file's own pixels";
    } else {
        EXPECT_GT(colours.size(), 256u) << "colours in the enlarged picture";
    }
    RecordProperty("banner_cell_difference", std::to_string(worst));

    EXPECT_TRUE(CloseOptions(app, panel, dialog));
    ExpectNormalEnd(app);
}

// ---- Right-to-left names

// A right-to-left name too long for its row ends in an ellipsis that shows: the field's own
// layout, asked from inside the program (EM_POSFROMCHAR gives each character's place as the
// field draws it, shaped and in visual order), puts every character and the ellipsis inside its
// formatting rectangle, and the ellipsis left of the name's letters, at the end a right-to-left
// reader comes to last.
TEST_P(DpiLookTest, RightToLeftNamesShowTheirEllipsis)
{
    const std::wstring arabic =
        L"\u0627\u0644\u0642\u0627\u0647\u0631\u0629 \u0627\u0644\u062C\u062F\u064A\u062F\u0629 "
        L"\u0627\u0644\u0639\u0627\u0635\u0645\u0629 \u0627\u0644\u0625\u062F\u0627\u0631\u064A\u0629";
    const std::wstring hebrew = L"\u05EA\u05DC \u05D0\u05D1\u05D9\u05D1-\u05D9\u05E4\u05D5 \u05D4\u05E2\u05D9\u05E8 "
                                L"\u05D4\u05DC\u05D1\u05E0\u05D4 \u05DC\u05D9\u05D3 \u05D4\u05D9\u05DD";
    ASSERT_TRUE(PrepareCities(CityValues({{Narrow(arabic), "Egypt Standard Time"},
                                          {Narrow(hebrew), "Israel Standard Time"},
                                          {"", ""},
                                          {"", ""},
                                          {"", ""}})));
    const std::optional<DWORD> status = RunPanel([&](HWND panel) {
        const std::pair<int, const std::wstring*> rows[] = {{IDC_LA_NAME, &arabic}, {IDC_NY_NAME, &hebrew}};
        for (const auto& [id, name] : rows) {
            SCOPED_TRACE(Narrow(*name));
            HWND field = ::GetDlgItem(panel, id);
            const std::wstring shown = WindowTextW(field).value_or(L"");
            ASSERT_GT(shown.size(), 2u);
            ASSERT_EQ(shown.substr(shown.size() - 2), L"\u2026\u200F") << "no ellipsis and mark: " << Narrow(shown);
            EXPECT_EQ(name->substr(0, shown.size() - 2), shown.substr(0, shown.size() - 2)) << "a start of the name";
            RECT room{};
            ASSERT_TRUE(SendRectFromInside(field, EM_GETRECT, 0, room).has_value());
            std::vector<int> x;
            for (size_t i = 0; i + 1 < shown.size(); ++i) {
                const std::optional<LRESULT> at = SendFromInside(field, EM_POSFROMCHAR, i);
                ASSERT_TRUE(at.has_value());
                x.push_back(static_cast<short>(LOWORD(*at)));
                EXPECT_GE(x.back(), room.left) << "character " << i << " left of " << room;
                EXPECT_LE(x.back(), room.right) << "character " << i << " right of " << room;
            }
            // Wine gives the first character's place as the line's start: the ellipsis is compared
            // with the others, each of which it must stand left of.
            ASSERT_GT(x.size(), 2u);
            EXPECT_LT(x.back(), *std::min_element(x.begin() + 1, x.end() - 1))
                << "the ellipsis is not the leftmost: " << testing::PrintToString(x);
        }
    });
    EXPECT_EQ(status, std::optional<DWORD>(0));
}

// ---- The Cities dialog

TEST_P(DpiLookTest, CitiesDialogFitsTheScreenWithItsIcons)
{
    Program app;
    HWND panel = StartPanel(app);
    ASSERT_NE(panel, nullptr);
    HWND dialog = OpenOptions(app, panel, kCitiesCommand);
    ASSERT_NE(dialog, nullptr) << "no Cities dialog";
    const RECT rect = WindowRect(dialog);
    const RECT work = WorkAreaAt({0, 0});
    RECT inside{};
    ::IntersectRect(&inside, &rect, &work);
    EXPECT_EQ(inside, rect) << "the Cities dialog reaches out of the work area " << work;
    const RECT client = ClientRectOnScreen(dialog);
    for (const Control& child : VisibleChildren(dialog)) {
        RECT shown{};
        ::IntersectRect(&shown, &child.rect, &client);
        EXPECT_EQ(shown, child.rect) << Describe(child) << " reaches out of " << client;
    }
    EXPECT_TRUE(IconIs(dialog, ICON_BIG, GetParam().icon)) << "the Cities dialog's big icon";
    EXPECT_TRUE(IconIs(dialog, ICON_SMALL, GetParam().smallIcon)) << "the Cities dialog's small icon";
    EXPECT_TRUE(CloseOptions(app, panel, dialog));
    ExpectNormalEnd(app);
}

// ---- The options dialog on a laptop's screen, 1366 x 768, at DPIs up to where it no longer fits

constexpr ScreenSize kLaptopDisplay{1366, 768};

class OptionsFitTest : public AtDpiOnDisplayTest<int> {
protected:
    int Dpi() const override { return GetParam(); }
    ScreenSize Display() const override { return kLaptopDisplay; }
};

TEST_P(OptionsFitTest, DialogWithItsTitleAndEveryControlIsInsideTheWorkArea)
{
    Program app;
    HWND panel = StartPanel(app);
    ASSERT_NE(panel, nullptr);
    HWND dialog = OpenOptions(app, panel);
    ASSERT_NE(dialog, nullptr);

    const RECT work = WorkAreaAt({0, 0});
    const RECT rect = WindowRect(dialog);
    RECT inside{};
    ::IntersectRect(&inside, &rect, &work);
    EXPECT_EQ(inside, rect) << "the dialog, its title bar included, reaches out of the work area " << work;
    const RECT client = ClientRectOnScreen(dialog);
    ExpectEveryControlInsideAndApart(dialog);

    // The banner at the top in its own shape: across the whole width, or, where that would make
    // the dialog taller than the work area, smaller and centred, with the dialog as tall as the area.
    HWND banner = FindStatic(dialog, SS_BITMAP);
    ASSERT_NE(banner, nullptr);
    const RECT picture = WindowRect(banner);
    EXPECT_EQ(picture.top, client.top);
    EXPECT_NEAR(picture.bottom - picture.top, (picture.right - picture.left) / 2, 1);
    if (picture.right - picture.left != client.right - client.left) {
        EXPECT_NEAR(picture.left - client.left, client.right - picture.right, 1) << "a smaller banner is centred";
        EXPECT_NEAR(rect.bottom - rect.top, work.bottom - work.top, 2) << "it is smaller only to fit";
    }
    RecordProperty("dialog", std::to_string(rect.right - rect.left) + "x" + std::to_string(rect.bottom - rect.top));

    EXPECT_TRUE(CloseOptions(app, panel, dialog));
    ExpectNormalEnd(app);
}

INSTANTIATE_TEST_SUITE_P(Laptop, OptionsFitTest, testing::Values(144, 168, 192, 240),
                         [](const testing::TestParamInfo<int>& info) { return "Dpi" + std::to_string(info.param); });

INSTANTIATE_TEST_SUITE_P(Usual, DpiLookTest, testing::ValuesIn(kUsualDpis),
                         [](const testing::TestParamInfo<DpiCase>& info) {
                             return "Dpi" + std::to_string(info.param.dpi);
                         });
INSTANTIATE_TEST_SUITE_P(High, DpiLookTest, testing::Values(kHighDpi), [](const testing::TestParamInfo<DpiCase>& info) {
    return "Dpi" + std::to_string(info.param.dpi);
});

}  // namespace
}  // namespace e2e
