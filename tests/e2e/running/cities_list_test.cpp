// The Cities dialog's list of rows worked from the keyboard alone, as the running panel opens it:
// Add to twelve, Remove to one, a row moved up and down, OK and Cancel, the working hours; what is
// stored afterwards read back from the registry, and what the panel shows at once.
#include <string>
#include <vector>

#include "RowControls.h"
#include "cities_support.h"
#include "e2e_fixture.h"
#include "resource.h"

namespace e2e {
namespace {

std::string Text(const std::optional<std::wstring>& text) { return text ? Narrow(*text) : "<no answer>"; }

constexpr LPARAM kAltDown = 0x20000001;  // WM_SYS*: the repeat count 1, and Alt held (bit 29)

// The dialog's open list of rows, with its first row selected and the keyboard in it.
HWND RowList(HWND dialog) { return ::GetDlgItem(dialog, IDC_CITIES_ROWS); }

HWND OpenWithTheFocusInTheRowList(const Program& app, HWND panel)
{
    HWND dialog = OpenCities(app, panel);
    if (dialog && !WaitUntil([&] { return FocusOf(dialog) == RowList(dialog); }, 3000)) {
        ADD_FAILURE() << "the row list does not have the focus";
    }
    return dialog;
}

LRESULT RowCount(HWND dialog) { return SendW(RowList(dialog), LB_GETCOUNT).value_or(-1); }
LRESULT SelectedRow(HWND dialog) { return SendW(RowList(dialog), LB_GETCURSEL).value_or(-1); }

// The list's lines: each row's name, a tab, its zone as the zone list names it.
std::vector<std::string> RowLines(HWND dialog)
{
    std::vector<std::string> lines;
    for (LRESULT i = 0; i < RowCount(dialog); ++i) {
        // Room for any line: LB_GETTEXT takes no size.
        std::wstring line(512, L'\0');
        const LRESULT length =
            SendW(RowList(dialog), LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(line.data()))
                .value_or(0);
        line.resize(static_cast<size_t>(std::max<LRESULT>(length, 0)));
        lines.push_back(Narrow(line));
    }
    return lines;
}

// An access key, Alt and the letter, as the keyboard brings it to the control with the focus.
bool AccessKey(HWND dialog, wchar_t letter, const std::function<bool()>& done)
{
    HWND focus = FocusOf(dialog);
    return focus && Post(focus, WM_SYSCHAR, letter, kAltDown) && WaitUntil(done, 3000);
}

// Alt+Up or Alt+Down in the row list.
bool AltArrow(HWND dialog, WPARAM key, const std::function<bool()>& done)
{
    HWND rows = RowList(dialog);
    return Post(rows, WM_SYSKEYDOWN, key, kAltDown) && Post(rows, WM_SYSKEYUP, key, static_cast<LPARAM>(0xC0000001u)) &&
           WaitUntil(done, 3000);
}

// Typed into the control with the focus, one WM_CHAR a character, as the keyboard sends them.
bool Type(HWND dialog, const std::wstring& text)
{
    HWND focus = FocusOf(dialog);
    for (const wchar_t ch : text) {
        if (!focus || !Post(focus, WM_CHAR, ch, 1)) {
            return false;
        }
    }
    return true;
}

bool PressEnter(HWND dialog) { return Post(FocusOf(dialog), WM_KEYDOWN, VK_RETURN, 1); }

// The name the panel's row shows, or nothing when the panel has no such row.
std::optional<std::wstring> PanelRowName(HWND panel, size_t row)
{
    if (!::GetDlgItem(panel, RowControlsOf(row).nNameId)) {
        return std::nullopt;
    }
    return ControlTextW(panel, RowControlsOf(row).nNameId);
}

const std::string kUtc = "Coordinated Universal Time";

class CitiesListTest : public CitiesTest {};

TEST_F(CitiesListTest, AltAAddsRowsUpToTwelveAndOkShowsThemAtOnce)
{
    Program app;
    auto [panel, dialog] = StartWithCities(app, {}, OpenWithTheFocusInTheRowList);
    ASSERT_NE(dialog, nullptr);
    HWND zones = ::GetDlgItem(dialog, IDC_CITY_ZONE);
    for (LRESULT count = 6; count <= 12; ++count) {
        ASSERT_TRUE(AccessKey(dialog, L'a', [&] { return RowCount(dialog) == count; })) << "Alt+A to " << count;
        // The new row is selected, and the keyboard is in its zone list, on UTC.
        EXPECT_EQ(SelectedRow(dialog), count - 1);
        EXPECT_EQ(FocusOf(dialog), zones);
        EXPECT_EQ(Text(SelectedZone(dialog, static_cast<int>(count - 1))), Narrow(ZoneDisplay("UTC")));
        if (count == 6) {
            // Typed at once, the zone is found.
            ASSERT_TRUE(Type(dialog, L"kat"));
            EXPECT_TRUE(WaitUntil([&] { return SendW(zones, CB_GETCOUNT).value_or(0) < 10; }, 3000))
                << "the list did not narrow to the zones with \"kat\"";
            const std::wstring nepal = ZoneDisplay("Nepal Standard Time");
            EXPECT_TRUE(PressKey(zones, VK_RETURN, [&] { return SelectedZone(dialog, 5) == nepal; }));
        }
    }
    EXPECT_FALSE(Enabled(::GetDlgItem(dialog, IDC_CITIES_ADD))) << "Add at twelve rows";
    ASSERT_TRUE(Post(FocusOf(dialog), WM_SYSCHAR, L'a', kAltDown));
    ::Sleep(300);
    EXPECT_EQ(RowCount(dialog), 12);
    EXPECT_EQ(ReadCities(), std::nullopt) << "nothing is stored before OK";
    EXPECT_EQ(PanelRowName(panel, 5), std::nullopt) << "nor shown";

    ASSERT_TRUE(PressEnter(dialog));
    EXPECT_TRUE(WaitForCitiesClosed(app, panel));
    // The name is long for a row: the panel may show a start of it.
    const ExpectedRow utc{Widen(kUtc), L"UTC", true};
    EXPECT_TRUE(WaitUntil([&] { return NameShows(PanelRowName(panel, 11).value_or(L""), utc); }, 3000))
        << "the panel's twelfth row: " << Text(PanelRowName(panel, 11));
    EXPECT_EQ(Text(PanelRowName(panel, 5)), "Kathmandu");
    std::vector<StoredRow> rows(5, StoredRow{"", ""});
    rows.push_back({"Kathmandu", "Nepal Standard Time"});
    rows.resize(12, StoredRow{kUtc, "UTC"});
    EXPECT_EQ(ReadCities(), std::optional<RegValues>(StoredCityRows(rows)));
    EXPECT_EQ(WaitForRows(panel, BuiltInRows(), 0), std::vector<std::string>{}) << "the first five";
    ExpectNormalEnd(app);
}

TEST_F(CitiesListTest, DeleteRemovesRowsDownToOneAndTheSlotsAfterCountStay)
{
    const RegValues prepared =
        CityValues({{"Chennai", "India Standard Time"}, {"", ""}, {"Home", "Tokyo Standard Time"}, {"", ""}, {"", ""}});
    ASSERT_TRUE(PrepareCities(prepared));
    Program app;
    auto [panel, dialog] = StartWithCities(app, {}, OpenWithTheFocusInTheRowList);
    ASSERT_NE(dialog, nullptr);
    HWND rows = RowList(dialog);
    for (LRESULT count = 4; count >= 1; --count) {
        ASSERT_TRUE(PressKey(rows, VK_DELETE, [&] { return RowCount(dialog) == count; })) << "Delete to " << count;
    }
    EXPECT_FALSE(Enabled(::GetDlgItem(dialog, IDC_CITIES_REMOVE))) << "Remove at one row";
    PressKey(
        rows, VK_DELETE, [] { return false; }, 300);
    // The last row was the built-in Tokyo; moved up to the first place, it is that place's city.
    EXPECT_EQ(RowLines(dialog), std::vector<std::string>{"Los Angeles\tLos Angeles (built in)"});

    ASSERT_TRUE(PressEnter(dialog));
    EXPECT_TRUE(WaitForCitiesClosed(app, panel));
    EXPECT_TRUE(WaitUntil([&] { return !PanelRowName(panel, 1).has_value(); }, 3000)) << "the panel has one row";
    EXPECT_EQ(Text(PanelRowName(panel, 0)), "Los Angeles");
    RegValues stored = prepared;
    stored["Count"] = Dword(1);
    stored["Name1"] = Sz("");
    stored["Zone1"] = Sz("");
    EXPECT_EQ(ReadCities(), std::optional<RegValues>(stored)) << "rows 2 to 5 kept after Count";
    ExpectNormalEnd(app);
}

TEST_F(CitiesListTest, AltArrowsMoveARowAndOnlyOkStoresTheMove)
{
    const RegValues prepared = CityValues({{"Chennai", "India Standard Time"}, {"", ""}, {"", ""}, {"", ""}, {"", ""}});
    ASSERT_TRUE(PrepareCities(prepared));
    const std::string india = "Chennai\t" + Narrow(ZoneDisplay("India Standard Time"));
    const std::vector<std::string> moved = {"Los Angeles\tLos Angeles (built in)", india, "London\tLondon (built in)",
                                            "Berlin\tBerlin (built in)", "Tokyo\tTokyo (built in)"};
    Program app;
    HWND panel = StartPanel(app);
    ASSERT_NE(panel, nullptr);
    for (const bool bOk : {false, true}) {
        SCOPED_TRACE(bOk ? "OK" : "Escape");
        HWND dialog = OpenWithTheFocusInTheRowList(app, panel);
        ASSERT_NE(dialog, nullptr);
        // Down twice, up once: the selection goes with the row; the built-in rows are their places' cities.
        ASSERT_TRUE(AltArrow(dialog, VK_DOWN, [&] { return SelectedRow(dialog) == 1; }));
        ASSERT_TRUE(AltArrow(dialog, VK_DOWN, [&] { return SelectedRow(dialog) == 2; }));
        EXPECT_EQ(RowLines(dialog)[2], india);
        EXPECT_EQ(RowLines(dialog)[0], "Los Angeles\tLos Angeles (built in)");
        ASSERT_TRUE(AltArrow(dialog, VK_UP, [&] { return SelectedRow(dialog) == 1; }));
        EXPECT_EQ(RowLines(dialog), moved);
        EXPECT_EQ(Text(WindowTextW(::GetDlgItem(dialog, IDC_CITY_NAME))), "Chennai") << "the fields follow the row";
        ASSERT_TRUE(Post(FocusOf(dialog), WM_KEYDOWN, bOk ? VK_RETURN : VK_ESCAPE, 1));
        EXPECT_TRUE(WaitForCitiesClosed(app, panel));
        if (!bOk) {
            EXPECT_EQ(ReadCities(), std::optional<RegValues>(prepared)) << "Escape stores nothing";
            EXPECT_EQ(Text(PanelRowName(panel, 0)), "Chennai");
        }
    }
    EXPECT_EQ(ReadCities(), std::optional<RegValues>(StoredCityRows(
                                {{"", ""}, {"Chennai", "India Standard Time"}, {"", ""}, {"", ""}, {"", ""}})));
    std::vector<ExpectedRow> expected = BuiltInRows();
    expected[1] = ExpectedRow{L"Chennai", L"India Standard Time"};
    EXPECT_EQ(WaitForRows(panel, expected, 3000), std::vector<std::string>{});
    ExpectNormalEnd(app);
}

// A store of every kind the dialog reads: eight rows (one key in another case, one name empty),
// a ninth slot after Count, working hours, and a value of no one's. Walked through and closed with
// OK, it writes nothing: every value keeps its type and bytes.
TEST_F(CitiesListTest, OkAfterLookingAtEveryRowWritesNothing)
{
    RegValues prepared = CityValues({{"Chennai", "India Standard Time"},
                                     {"", ""},
                                     {"Home \xF0\x9F\x8F\xA0", "Tokyo Standard Time"},
                                     {"", ""},
                                     {"", ""},
                                     {"Kathmandu", "nepal standard time"},
                                     {"", "FLE Standard Time"},
                                     {"Sydney", "AUS Eastern Standard Time"},
                                     {"Left", "UTC"}});
    prepared["Count"] = Dword(8);
    prepared["WorkStart"] = Dword(8 * 60);
    prepared["WorkEnd"] = Dword(16 * 60 + 30);
    prepared["Note"] = Sz("not the dialog's");
    ASSERT_TRUE(PrepareCities(prepared));
    Program app;
    auto [panel, dialog] = StartWithCities(app, {}, OpenWithTheFocusInTheRowList);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(RowCount(dialog), 8);
    EXPECT_EQ(Text(WindowTextW(::GetDlgItem(dialog, IDC_CITIES_WORK_START))), "8:00");
    EXPECT_EQ(Text(WindowTextW(::GetDlgItem(dialog, IDC_CITIES_WORK_END))), "16:30");
    HWND rows = RowList(dialog);
    for (LRESULT row = 1; row < 8; ++row) {
        ASSERT_TRUE(PressKey(rows, VK_DOWN, [&] { return SelectedRow(dialog) == row; }));
    }
    EXPECT_EQ(Text(WindowTextW(::GetDlgItem(dialog, IDC_CITY_NAME))), "Sydney");
    ASSERT_TRUE(PressEnter(dialog));
    EXPECT_TRUE(WaitForCitiesClosed(app, panel));
    EXPECT_EQ(ReadCities(), std::optional<RegValues>(prepared));
    ExpectNormalEnd(app);
}

TEST_F(CitiesListTest, WorkingHoursTypedAreStoredAloneAndABadPairIsRefused)
{
    Program app;
    auto [panel, dialog] = StartWithCities(app, {}, OpenWithTheFocusInTheRowList);
    ASSERT_NE(dialog, nullptr);
    HWND start = ::GetDlgItem(dialog, IDC_CITIES_WORK_START);
    HWND end = ::GetDlgItem(dialog, IDC_CITIES_WORK_END);
    EXPECT_EQ(Text(WindowTextW(start)), "9:00");
    EXPECT_EQ(Text(WindowTextW(end)), "17:00");
    // Alt+H and Alt+O reach the two boxes, their text selected: typing replaces it.
    const auto enter = [&](const std::wstring& from, const std::wstring& to) {
        ASSERT_TRUE(AccessKey(dialog, L'h', [&] { return FocusOf(dialog) == start; }));
        ASSERT_TRUE(Type(dialog, from));
        ASSERT_TRUE(WaitUntil([&] { return WindowTextW(start) == from; }, 3000)) << Text(WindowTextW(start));
        ASSERT_TRUE(AccessKey(dialog, L'o', [&] { return FocusOf(dialog) == end; }));
        ASSERT_TRUE(Type(dialog, to));
        ASSERT_TRUE(WaitUntil([&] { return WindowTextW(end) == to; }, 3000)) << Text(WindowTextW(end));
    };

    enter(L"17:00", L"9:00");
    ASSERT_TRUE(PressEnter(dialog));
    HWND box = app.WaitForDialogOwnedBy(dialog);
    ASSERT_NE(box, nullptr) << "no message came";
    EXPECT_EQ(Text(MessageBoxText(box)), "Working hours need a start before their end, each in hours and minutes "
                                         "from 0:00 to 24:00, such as 9:00 and 17:00.");
    // The box takes the focus a moment after it is made; an Enter sent before that would go to
    // the dialog's own box and its OK.
    ASSERT_TRUE(WaitUntil([&] { return ::IsChild(box, FocusOf(box)) != FALSE; }, 3000));
    ASSERT_TRUE(PressKey(FocusOf(box), VK_RETURN, [&] { return !::IsWindow(box); }));
    // The focus comes back to the dialog a moment after the box has gone; keys sent before that
    // would go nowhere. Wine with no window manager now and then leaves no window active after a
    // message box: the test then brings the dialog forward, as a person's click would.
    const auto focusInside = [&] { return ::IsChild(dialog, FocusOf(dialog)) != FALSE; };
    if (!WaitUntil(focusInside, 3000)) {
        ::SetForegroundWindow(dialog);
    }
    ASSERT_TRUE(WaitUntil(focusInside, 3000));
    EXPECT_TRUE(Visible(dialog)) << "the dialog stays open";
    EXPECT_EQ(Text(WindowTextW(end)), "9:00") << "with what was typed";
    EXPECT_EQ(ReadCities(), std::nullopt) << "nothing stored";

    enter(L"8:30", L"16:45");
    ASSERT_TRUE(PressEnter(dialog));
    EXPECT_TRUE(WaitForCitiesClosed(app, panel));
    EXPECT_EQ(ReadCities(), std::optional<RegValues>(RegValues{{"WorkStart", Dword(510)}, {"WorkEnd", Dword(1005)}}))
        << "the rows did not change, so only the hours are written";

    // Opened again, the panel's own reading of the store gives them back.
    dialog = OpenWithTheFocusInTheRowList(app, panel);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Text(WindowTextW(::GetDlgItem(dialog, IDC_CITIES_WORK_START))), "8:30");
    EXPECT_EQ(Text(WindowTextW(::GetDlgItem(dialog, IDC_CITIES_WORK_END))), "16:45");
    ASSERT_TRUE(Post(FocusOf(dialog), WM_KEYDOWN, VK_ESCAPE, 1));
    EXPECT_TRUE(WaitForCitiesClosed(app, panel));
    ExpectNormalEnd(app);
}

}  // namespace
}  // namespace e2e
