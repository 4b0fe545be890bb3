// The Cities dialog with twelve rows at 96, 144 and 192 DPI in each of the program's six languages,
// on the display of the tier that runs it (1024 x 768 or 1366 x 768) and in its font set: the
// dialog inside the work area, every control inside the dialog and apart from the others, every
// label's and button's text inside its control, and all twelve rows in the list at once.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "cities_support.h"
#include "e2e_fixture.h"
#include "inside_calls.h"
#include "panel_checks.h"
#include "resource.h"

namespace e2e {
namespace {

struct FitCase {
    int dpi;
    int language;
    const char* name;
};

void PrintTo(const FitCase& c, std::ostream* out) { *out << c.name << " at " << c.dpi << " DPI"; }

std::vector<FitCase> AllCases()
{
    const std::pair<int, const char*> languages[] = {{0x0409, "English"}, {0x0407, "German"},   {0x040C, "French"},
                                                     {0x0C0A, "Spanish"}, {0x0411, "Japanese"}, {0x0419, "Russian"}};
    std::vector<FitCase> cases;
    for (const int dpi : {96, 144, 192}) {
        for (const auto& [language, name] : languages) {
            cases.push_back({dpi, language, name});
        }
    }
    return cases;
}

// Twelve rows whose zones have some of the longest display names Windows gives.
RegValues TwelveRows()
{
    const char* const zones[] = {"Pacific Standard Time (Mexico)",
                                 "Central America Standard Time",
                                 "SA Pacific Standard Time",
                                 "Pacific SA Standard Time",
                                 "E. South America Standard Time",
                                 "Greenland Standard Time",
                                 "W. Europe Standard Time",
                                 "Central European Standard Time",
                                 "FLE Standard Time",
                                 "Russia Time Zone 3",
                                 "Cen. Australia Standard Time",
                                 "Tonga Standard Time"};
    std::vector<StoredRow> rows;
    for (const char* zone : zones) {
        rows.push_back({"", zone});
    }
    return StoredCityRows(rows);
}

// The text a control shows: its window text without the access key's marker.
std::string ShownText(const std::wstring& text)
{
    std::wstring shown;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'&' && i + 1 < text.size()) {
            ++i;
        }
        shown += text[i];
    }
    return Narrow(shown);
}

class CitiesFitTest : public StoreTestWithParam<FitCase> {
protected:
    void SetUp() override
    {
        const ScreenSize display = PrimaryScreenSize();
        if (!(display == ScreenSize{1024, 768}) && !(display == ScreenSize{1366, 768})) {
            GTEST_SKIP() << "the Cities dialog's fit is looked at on 1024 x 768 and 1366 x 768 displays";
        }
        StoreTest::SetUp();
        m_setting = std::make_unique<DpiSetting>(static_cast<DWORD>(GetParam().dpi));
        ASSERT_TRUE(m_setting->Applied());
    }
    void TearDown() override
    {
        m_setting.reset();
        StoreTest::TearDown();
    }

    std::unique_ptr<DpiSetting> m_setting;
};

TEST_P(CitiesFitTest, TwelveRowsAndEveryTextFitTheWorkArea)
{
    PrepareStore({{"language", Dword(GetParam().language)}});
    ASSERT_TRUE(PrepareCities(TwelveRows()));
    Program app;
    HWND panel = StartPanel(app);
    ASSERT_NE(panel, nullptr);
    HWND dialog = OpenCities(app, panel);
    ASSERT_NE(dialog, nullptr) << "no Cities dialog";

    const RECT rect = WindowRect(dialog);
    const RECT work = WorkAreaAt({0, 0});
    RECT inside{};
    ::IntersectRect(&inside, &rect, &work);
    EXPECT_EQ(inside, rect) << "the dialog, its title bar included, reaches out of the work area " << work;

    const RECT client = ClientRectOnScreen(dialog);
    std::vector<std::pair<HWND, RECT>> shown;
    for (HWND child = ::GetWindow(dialog, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        if (Visible(child)) {
            shown.emplace_back(child, WindowRect(child));
        }
    }
    EXPECT_EQ(shown.size(), 17u);
    for (size_t i = 0; i < shown.size(); ++i) {
        const int id = ::GetDlgCtrlID(shown[i].first);
        SCOPED_TRACE(testing::Message() << "control " << id);
        RECT within{};
        ::IntersectRect(&within, &shown[i].second, &client);
        EXPECT_EQ(within, shown[i].second) << "reaches out of " << client;
        for (size_t j = i + 1; j < shown.size(); ++j) {
            RECT common{};
            EXPECT_FALSE(::IntersectRect(&common, &shown[i].second, &shown[j].second))
                << "lies over control " << ::GetDlgCtrlID(shown[j].first);
        }
        // A label's or a button's text on one line in the room it gives text (a button's inside
        // its edges), in its own font.
        const std::string cls = ClassName(shown[i].first);
        if (cls != "Static" && cls != "Button") {
            continue;
        }
        const std::string text = ShownText(WindowTextW(shown[i].first).value_or(L""));
        const std::optional<TextMeasure> measure = MeasureFromInside(shown[i].first, {text});
        ASSERT_TRUE(measure) << "could not be measured";
        const LONG edges = cls == "Button" ? 2 * ::GetSystemMetrics(SM_CXEDGE) + 2 : 0;
        EXPECT_LE(measure->extents[0].cx, measure->room.right - measure->room.left - edges) << "\"" << text << "\"";
        EXPECT_LE(measure->extents[0].cy, measure->room.bottom - measure->room.top) << "\"" << text << "\"";
    }

    // The list shows every row without scrolling.
    HWND rows = ::GetDlgItem(dialog, IDC_CITIES_ROWS);
    EXPECT_EQ(SendW(rows, LB_GETCOUNT), 12);
    const RECT list = ClientRectOnScreen(rows);
    EXPECT_GE(list.bottom - list.top, 12 * SendW(rows, LB_GETITEMHEIGHT).value_or(1000)) << "twelve lines";

    RecordProperty("dialog", std::to_string(rect.right - rect.left) + "x" + std::to_string(rect.bottom - rect.top));
    ASSERT_TRUE(PostClick(dialog, IDCANCEL));
    EXPECT_TRUE(WaitForCitiesClosed(app, panel));
    ExpectNormalEnd(app);
}

INSTANTIATE_TEST_SUITE_P(Cases, CitiesFitTest, testing::ValuesIn(AllCases()),
                         [](const testing::TestParamInfo<FitCase>& info) {
                             return std::string(info.param.name) + "Dpi" + std::to_string(info.param.dpi);
                         });

}  // namespace
}  // namespace e2e
