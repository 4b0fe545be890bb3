// One to twelve rows, as the Cities key's Count says: every row's time and weekday as
// tallimer-cli.exe prints them for the same stored cities and minute, each field named after its
// city for a screen reader, one line a row on the clipboard, and the panel of every height inside
// the work area at the four corners and at a custom place near the bottom edge. At the DPI of the
// tier's display (96 in "screen").
#include <windows.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "accessible_read.h"
#include "cities_support.h"
#include "e2e_fixture.h"
#include "running_support.h"
#include "zone_oracle.h"

namespace e2e {
namespace {

constexpr UINT kCopyTimesCommand = 0x0060;  // the panel's "Copy &times" system-menu command

// Twelve cities in several scripts, short enough that no row cuts its name.
const std::vector<StoredRow> kTwelve = {
    {"Delhi", "India Standard Time"},
    {"Sydney", "AUS Eastern Standard Time"},
    {"S\xC3\xA3o Paulo", "E. South America Standard Time"},
    {"\xD0\x9A\xD0\xB8\xD1\x97\xD0\xB2", "FLE Standard Time"},
    {"\xE6\x9D\xB1\xE4\xBA\xAC", "Tokyo Standard Time"},
    {"Kathmandu", "Nepal Standard Time"},
    {"London", "GMT Standard Time"},
    {"Denver", "Mountain Standard Time"},
    {"Tehran", "Iran Standard Time"},
    {"Auckland", "New Zealand Standard Time"},
    {"Honolulu", "Hawaiian Standard Time"},
    {"Cairo", "Egypt Standard Time"},
};

// Count and every one of the twelve rows: the rows after Count stay stored, unshown.
RegValues TwelveStoredWithCount(int nCount)
{
    RegValues values;
    for (size_t i = 0; i < kTwelve.size(); ++i) {
        values["Name" + std::to_string(i + 1)] = Sz(kTwelve[i].name);
        values["Zone" + std::to_string(i + 1)] = Sz(kTwelve[i].zone);
    }
    values["Count"] = Dword(nCount);
    return values;
}

// The ids of row i's fields (0 at the top): the first five rows' of the first panel, then three a
// row from 1100.
struct RowIds {
    int name;
    int time;
    int day;
};
RowIds IdsOfRow(size_t i)
{
    static const RowIds first[] = {
        {1005, 1002, 1014}, {1007, 1004, 1018}, {1009, 1008, 1020}, {1011, 1010, 1022}, {1013, 1012, 1024}};
    if (i < 5) {
        return first[i];
    }
    const int base = 1100 + 3 * static_cast<int>(i - 5);
    return {base, base + 1, base + 2};
}

// Every row the panel made, as "name\ttime\tday" lines in UTF-8.
std::vector<std::string> PanelRows(HWND panel)
{
    std::vector<std::string> rows;
    for (size_t i = 0; ::GetDlgItem(panel, IdsOfRow(i).name); ++i) {
        const RowIds ids = IdsOfRow(i);
        rows.push_back(Narrow(ControlTextW(panel, ids.name).value_or(L"?")) + "\t" +
                       Narrow(ControlTextW(panel, ids.time).value_or(L"?")) + "\t" +
                       Narrow(ControlTextW(panel, ids.day).value_or(L"?")));
    }
    return rows;
}

RECT WorkArea()
{
    RECT work{};
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    return work;
}

bool Inside(const RECT& inner, const RECT& outer)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// The checks of a count of rows, at the DPI the case sets (none: the prefix's).
template <class Param> class RowsFixture : public StoreTestWithParam<Param> {
protected:
    void TearDown() override
    {
        m_dpi.reset();
        ::RegDeleteTreeW(HKEY_CURRENT_USER, Widen(kCitiesKey).c_str());
        StoreTest::TearDown();
    }

    void CheckRowsAgainstCli(int nRows);
    void CheckPlaces(int nRows);

    std::unique_ptr<DpiSetting> m_dpi;
};

template <class Param> void RowsFixture<Param>::CheckRowsAgainstCli(int nRows)
{
    ASSERT_TRUE(PrepareCities(TwelveStoredWithCount(nRows)));
    Program app;
    HWND panel = StoreTest::StartPanel(app);
    ASSERT_NE(panel, nullptr);

    // The panel's rows and the cli's for one UTC minute: read again if the reading crossed one.
    std::vector<std::string> shown;
    std::optional<std::string> printed;
    bool oneMinute = false;
    for (int attempt = 0; attempt < 3 && !oneMinute; ++attempt) {
        const SYSTEMTIME before = UtcNow();
        shown = PanelRows(panel);
        printed = RunCliExe("--at " + AtArgument(before));
        oneMinute = SameMinute(before, UtcNow());
    }
    ASSERT_TRUE(oneMinute);
    ASSERT_TRUE(printed.has_value()) << "tallimer-cli.exe did not run";
    std::vector<std::string> cliRows = Lines(*printed);
    ASSERT_FALSE(cliRows.empty());
    cliRows.erase(cliRows.begin());  // the UTC line
    EXPECT_EQ(shown.size(), static_cast<size_t>(nRows));
    EXPECT_EQ(shown, cliRows);
    for (size_t i = 0; i < static_cast<size_t>(nRows) && i < kTwelve.size(); ++i) {
        EXPECT_EQ(shown[i].substr(0, shown[i].find('\t')), kTwelve[i].name) << "row " << i + 1;
    }

    // What a screen reader hears of each field: its row's city, then what it holds.
    for (size_t i = 0; i < shown.size(); ++i) {
        const RowIds ids = IdsOfRow(i);
        const std::pair<int, const char*> fields[] = {{ids.name, ", city"}, {ids.time, ", time"}, {ids.day, ", day"}};
        for (const auto& [id, what] : fields) {
            const std::optional<AccessibleText> read = ReadAccessible(::GetDlgItem(panel, id));
            ASSERT_TRUE(read.has_value()) << "row " << i + 1;
            EXPECT_EQ(read->name, kTwelve[i].name + what) << "row " << i + 1;
        }
    }

    // The copy: one line a row, as the cli prints them, with Windows' line ends.
    if (::OpenClipboard(nullptr)) {
        ::EmptyClipboard();
        ::CloseClipboard();
    }
    std::optional<std::string> copied;
    for (int attempt = 0; attempt < 3; ++attempt) {
        const DWORD since = ::GetClipboardSequenceNumber();
        const SYSTEMTIME before = UtcNow();
        ASSERT_TRUE(PostSysCommand(panel, kCopyTimesCommand));
        copied = ClipboardText(since);
        printed = RunCliExe("--at " + AtArgument(before));
        if (copied && SameMinute(before, UtcNow())) {
            break;
        }
    }
    ASSERT_TRUE(copied.has_value()) << "nothing on the clipboard";
    ASSERT_TRUE(printed.has_value());
    std::vector<std::string> expected = Lines(*printed);
    expected.erase(expected.begin());
    EXPECT_EQ(Lines(*copied), expected);
    EXPECT_EQ(std::count(copied->begin(), copied->end(), '\n'), nRows) << "one line end a row";
    EXPECT_EQ(std::count(copied->begin(), copied->end(), '\r'), nRows);

    StoreTest::ExpectNormalEnd(app);
    // The rows after Count stay stored, nothing rewritten.
    EXPECT_EQ(ReadCities(), std::optional<RegValues>(TwelveStoredWithCount(nRows)));
}

template <class Param> void RowsFixture<Param>::CheckPlaces(int nRows)
{
    // The Config key first: preparing it clears the vendor's key, the Cities key with it.
    const RECT work = WorkArea();
    for (const int position : {17, 18, 19, 20}) {
        SCOPED_TRACE(position);
        PrepareStore({{"aboutpos", Dword(position)}});
        ASSERT_TRUE(PrepareCities(TwelveStoredWithCount(nRows)));
        const std::optional<DWORD> status = this->RunPanel([&](HWND panel) {
            EXPECT_EQ(PanelRows(panel).size(), static_cast<size_t>(nRows));
            const RECT rect = WindowRect(panel);
            EXPECT_TRUE(Inside(rect, work)) << rect << " in " << work;
            // A bottom corner keeps the panel's bottom on the work area's.
            if (position >= 19) {
                EXPECT_EQ(rect.bottom, work.bottom) << rect;
            } else {
                EXPECT_EQ(rect.top, work.top) << rect;
            }
        });
        EXPECT_EQ(status, std::optional<DWORD>(0));
    }
    // A custom place that holds five rows just above the bottom edge holds every count.
    LONG fiveHigh = 0;
    PrepareStore({{"aboutpos", Dword(21)}, {"position_x", Dword(300)}, {"position_y", Dword(100)}});
    ASSERT_TRUE(PrepareCities(TwelveStoredWithCount(5)));
    this->RunPanel([&](HWND panel) { fiveHigh = WindowRect(panel).bottom - WindowRect(panel).top; });
    ASSERT_GT(fiveHigh, 0);
    const int y = work.bottom - fiveHigh - 4;
    PrepareStore({{"aboutpos", Dword(21)}, {"position_x", Dword(300)}, {"position_y", Dword(y)}});
    ASSERT_TRUE(PrepareCities(TwelveStoredWithCount(nRows)));
    const std::optional<DWORD> status = this->RunPanel([&](HWND panel) {
        EXPECT_EQ(PanelRows(panel).size(), static_cast<size_t>(nRows));
        const RECT rect = WindowRect(panel);
        EXPECT_TRUE(Inside(rect, work)) << rect << " in " << work;
        EXPECT_EQ(rect.left, 300);
        if (nRows <= 5) {
            EXPECT_EQ(rect.top, y) << "a place that holds the panel is kept";
        } else {
            // Up by the least that keeps it inside, less than the rows added.
            EXPECT_EQ(rect.bottom, work.bottom);
            EXPECT_LT(rect.top, y);
        }
    });
    EXPECT_EQ(status, std::optional<DWORD>(0));
}

// At the prefix's DPI (96 in "screen").
using RowsTest = RowsFixture<int>;

TEST_P(RowsTest, EveryRowAsTheCliPrintsItNamedForItsCityAndCopiedOneLineARow) { CheckRowsAgainstCli(GetParam()); }

TEST_P(RowsTest, APanelOfEveryHeightStaysInsideTheWorkArea) { CheckPlaces(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Counts, RowsTest, testing::Values(1, 5, 8, 12),
                         [](const testing::TestParamInfo<int>& info) { return std::to_string(info.param) + "Rows"; });

// Without the face ("show" 15) the panel is as high as its rows: fewer than five rows make it
// lower, five as high as ever, more higher; the rows stay inside the client area.
class RowsFaceOffTest : public StoreTest {
protected:
    void TearDown() override
    {
        ::RegDeleteTreeW(HKEY_CURRENT_USER, Widen(kCitiesKey).c_str());
        StoreTest::TearDown();
    }
};

TEST_F(RowsFaceOffTest, PanelHeightFollowsTheRows)
{
    std::vector<LONG> heights;
    for (const int nRows : {1, 4, 5, 6, 12}) {
        SCOPED_TRACE(nRows);
        PrepareStore({{"show", Dword(15)}});
        ASSERT_TRUE(PrepareCities(TwelveStoredWithCount(nRows)));
        LONG height = 0;
        const std::optional<DWORD> status = RunPanel([&](HWND panel) {
            EXPECT_EQ(PanelRows(panel).size(), static_cast<size_t>(nRows));
            height = WindowRect(panel).bottom - WindowRect(panel).top;
            const RECT client = ClientRectOnScreen(panel);
            const RowIds last = IdsOfRow(static_cast<size_t>(nRows - 1));
            EXPECT_LE(WindowRect(::GetDlgItem(panel, last.day)).bottom, client.bottom);
            EXPECT_TRUE(Inside(WindowRect(panel), WorkArea()));
        });
        EXPECT_EQ(status, std::optional<DWORD>(0));
        heights.push_back(height);
    }
    ASSERT_EQ(heights.size(), 5u);
    EXPECT_LT(heights[0], heights[1]);
    EXPECT_LT(heights[1], heights[2]);
    EXPECT_LT(heights[2], heights[3]);
    EXPECT_LT(heights[3], heights[4]);
    // With the face, five rows or fewer are as high as the face, the same height.
    PrepareStore({});
    ASSERT_TRUE(PrepareCities(TwelveStoredWithCount(1)));
    LONG oneWithFace = 0;
    RunPanel([&](HWND panel) { oneWithFace = WindowRect(panel).bottom - WindowRect(panel).top; });
    EXPECT_EQ(oneWithFace, heights[2]);
}

// At 144 DPI on a 1024 x 768 display ("dpi-usual") and 192 on a 2560 x 1600 one ("dpi"): the
// case is looked at only on its own display.
struct DpiRows {
    int dpi;
    int rows;
};

class RowsAtDpiTest : public RowsFixture<DpiRows> {
protected:
    void SetUp() override
    {
        const ScreenSize display = GetParam().dpi > 144 ? ScreenSize{2560, 1600} : ScreenSize{1024, 768};
        if (PrimaryScreenSize() != display) {
            GTEST_SKIP() << GetParam().dpi << " DPI is looked at on a " << display << " display";
        }
        StoreTest::SetUp();
        m_dpi = std::make_unique<DpiSetting>(static_cast<DWORD>(GetParam().dpi));
        ASSERT_TRUE(m_dpi->Applied());
    }
};

TEST_P(RowsAtDpiTest, EveryRowAsTheCliPrintsItNamedForItsCityAndCopiedOneLineARow)
{
    CheckRowsAgainstCli(GetParam().rows);
}

TEST_P(RowsAtDpiTest, APanelOfEveryHeightStaysInsideTheWorkArea) { CheckPlaces(GetParam().rows); }

std::string DpiRowsName(const testing::TestParamInfo<DpiRows>& info)
{
    return std::to_string(info.param.dpi) + "Dpi" + std::to_string(info.param.rows) + "Rows";
}

INSTANTIATE_TEST_SUITE_P(Usual, RowsAtDpiTest,
                         testing::Values(DpiRows{144, 1}, DpiRows{144, 5}, DpiRows{144, 8}, DpiRows{144, 12}),
                         DpiRowsName);
INSTANTIATE_TEST_SUITE_P(High, RowsAtDpiTest,
                         testing::Values(DpiRows{192, 1}, DpiRows{192, 5}, DpiRows{192, 8}, DpiRows{192, 12}),
                         DpiRowsName);

}  // namespace
}  // namespace e2e
