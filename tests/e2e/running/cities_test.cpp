// The Cities dialog as the panel opens it: its place in the system menu, where it stands and what
// it carries, what a user's picks do to the running panel, to the store and to the next start,
// what closing without OK leaves, "&Defaults", stored values of every kind of damage, a store that
// cannot be written, and a screen of 144 dpi.
#include <algorithm>
#include <map>

#include "cities_support.h"
#include "e2e_fixture.h"
#include "inside_calls.h"
#include "resource.h"
#include "running_support.h"
#include "system_menu.h"
#include "ticks.h"
#include "zone_oracle.h"

namespace e2e {
namespace {

const std::wstring kSaoPaulo = L"S\u00E3o Paulo";
const std::wstring kZurich = L"Z\u00FCrich";
const std::wstring kKyiv = L"\u041A\u0438\u0457\u0432";
const std::wstring kTokyoKanji = L"\u6771\u4EAC";
// The emoji lies outside the 16-bit range, so in Windows' wide strings this name ends in a
// surrogate pair; it must get through the name box, the store and the panel unsplit.
const std::wstring kHome = L"Home \U0001F3E0";

// Compared letter for letter with the message box, so a new wording in the program has to be
// copied here.
constexpr wchar_t kStoreFailed[] = L"The cities could not be stored, so the panel goes on showing the ones it had.";

ExpectedRow Chosen(const std::wstring& name, const std::wstring& zone) { return ExpectedRow{name, zone}; }

// A missing answer becomes text of its own, so a comparison fails with a readable message and an
// empty optional is not dereferenced.
std::string Text(const std::optional<std::wstring>& text) { return text ? Narrow(*text) : "<no answer>"; }

// What the dialog's fields of each row must hold: a built-in row its city's name and entry.
void ExpectDialogRows(HWND dialog, const std::vector<ExpectedRow>& rows)
{
    // Needs at least five rows, in the panel's order: the index below is not checked.
    const std::vector<ExpectedRow> builtIn = BuiltInRows();
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE("row " + std::to_string(i + 1));
        const ExpectedRow& row = rows[static_cast<size_t>(i)];
        // Name and zone must both match. A row with a built-in city's name but another zone counts
        // as chosen, and its zone box then shows the zone's display text without "(built in)".
        const bool isBuiltIn =
            row.name == builtIn[static_cast<size_t>(i)].name && row.zone == builtIn[static_cast<size_t>(i)].zone;
        EXPECT_EQ(Text(WindowTextW(NameBox(dialog, i))), Narrow(row.name));
        EXPECT_EQ(Text(SelectedZone(dialog, i)),
                  Narrow(isBuiltIn ? row.name + L" (built in)" : ZoneDisplay(Narrow(row.zone))));
        // The name of a built-in row cannot be edited; picking a zone is what opens the box.
        EXPECT_EQ(Enabled(NameBox(dialog, i)), !isBuiltIn);
    }
}

// ---- The system menu

class CitiesMenuTest : public StoreTest {};

// Alt+Space and a letter choose an entry: every entry of the menu, Windows' own too, needs a
// letter of its own, or the letter reaches whichever comes first ("&Close" before "&Cities...").
void ExpectAccessKeysAllDifferent(const std::vector<MenuItem>& items)
{
    // Lower-case access key to the entry that claimed it first, so that a clash can name both
    // entries.
    std::map<wchar_t, std::string> taken;
    for (const MenuItem& item : items) {
        if (item.id == 0) {
            continue;  // a separator
        }
        const std::wstring text = Widen(item.text);
        // In "A && &B" the first find stops at 2, sees the second ampersand and searches on from
        // 4; it stops at 5, and the key is B.
        size_t at = text.find(L'&');
        while (at != std::wstring::npos && at + 1 < text.size() && text[at + 1] == L'&') {
            at = text.find(L'&', at + 2);  // "&&" is a plain ampersand
        }
        // An ampersand at the very end marks no letter, so it counts as no key at all.
        if (at == std::wstring::npos || at + 1 == text.size()) {
            ADD_FAILURE() << item.text << " has no access key";
            continue;
        }
        // Lower case because Windows ignores case in access keys. With a key already taken,
        // emplace changes nothing and hands back the older entry, which the message then names.
        const auto [seen, fresh] = taken.emplace(static_cast<wchar_t>(::towlower(text[at + 1])), item.text);
        EXPECT_TRUE(fresh) << item.text << " takes the key of " << seen->second;
    }
    // Without a lower bound, an empty or half-read menu would pass the loop above with nothing to
    // compare.
    EXPECT_GE(taken.size(), 6u) << "Windows' own entries and the panel's";
}

TEST_F(CitiesMenuTest, EntryComesRightAfterOptionsWithAnAccessKeyOfItsOwn)
{
    Program app;
    HWND panel = StartPanel(app);
    ASSERT_NE(panel, nullptr);
    const std::optional<std::vector<MenuItem>> items = SystemMenuFromInside(panel);
    ASSERT_TRUE(items.has_value()) << "the probe could not read the system menu";
    const auto named = [](const char* text) { return [text](const MenuItem& item) { return item.text == text; }; };
    const auto options = std::find_if(items->begin(), items->end(), named("&Options..."));
    // Both checks have to stop the test: the next line dereferences the entry after "&Options...".
    ASSERT_NE(options, items->end());
    ASSERT_NE(options + 1, items->end());
    EXPECT_EQ(*(options + 1), (MenuItem{IDM_CITIES, "C&ities...", false}));
    // Finding the entry in its place does not rule out a second copy further down.
    EXPECT_EQ(std::count_if(items->begin(), items->end(), named("C&ities...")), 1);
    ExpectAccessKeysAllDifferent(*items);
    ExpectNormalEnd(app);
}

// ---- Opening

struct OpenCase {
    const char* name;
    // What the store holds before the program starts; the place of the panel comes from here.
    RegValues config;
    bool centred;  // false: the panel sits in the bottom right corner, the dialog as near as fits
};

// GoogleTest calls this to describe the parameter of a failed case; without it the message would
// show the struct's raw bytes.
void PrintTo(const OpenCase& c, std::ostream* out) { *out << c.name; }

class CitiesOpenTest : public StoreTestWithParam<OpenCase> {};

TEST_P(CitiesOpenTest, OpensOverThePanelWithItsIconWhileTheTicksGoOn)
{
    const OpenCase& c = GetParam();
    PrepareStoreOrNoKey(c.config);
    Program app;
    HWND panel = StartPanel(app);
    ASSERT_NE(panel, nullptr);
    // The clock has to be running before the dialog opens, or the later wait could not tell a
    // clock that stopped from one that had not started.
    ASSERT_TRUE(WaitForTicks(app, 2, 5000));

    HWND dialog = OpenCities(app, panel);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Text(WindowTextW(dialog)), "Cities");
    EXPECT_EQ(Owner(dialog), panel);

    const RECT box = WindowRect(dialog);
    const RECT under = WindowRect(panel);
    // The work area of the primary screen leaves out the taskbar, so a dialog lying partly under
    // it fails the four checks below.
    RECT work{};
    ASSERT_TRUE(::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0));
    EXPECT_GE(box.left, work.left);
    EXPECT_GE(box.top, work.top);
    EXPECT_LE(box.right, work.right);
    EXPECT_LE(box.bottom, work.bottom);
    if (c.centred) {
        // Centred on the panel, and moved down into the work area when the panel stands nearer
        // the top than half the dialog's height.
        EXPECT_NEAR((box.left + box.right) / 2, (under.left + under.right) / 2, 1);
        // With the work area's top at 0, a panel from 10 to 210 and a dialog 400 high, this gives
        // 110 - 200 = -90, and the dialog is expected at 0. The tolerance of one pixel takes up
        // the halving of odd sizes.
        const LONG centredTop = (under.top + under.bottom) / 2 - (box.bottom - box.top) / 2;
        EXPECT_NEAR(box.top, std::max(work.top, centredTop), 1);
    } else {
        // Here the dialog is pushed against two edges of the work area, with no halving involved,
        // so the match is exact.
        EXPECT_EQ(box.right, work.right);
        EXPECT_EQ(box.bottom, work.bottom);
    }

    const std::optional<LRESULT> panelIcon = SendFromInside(panel, WM_GETICON, ICON_BIG);
    ASSERT_TRUE(panelIcon.has_value()) << "the probe could not ask the panel";
    EXPECT_NE(*panelIcon, 0);
    // The dialog has to answer with the very handle the panel uses. panelIcon is known to hold a
    // value here, so a dialog that gives no answer fails as well.
    EXPECT_EQ(SendFromInside(dialog, WM_GETICON, ICON_BIG), panelIcon);
    const std::optional<LRESULT> smallIcon = SendFromInside(dialog, WM_GETICON, ICON_SMALL);
    ASSERT_TRUE(smallIcon.has_value());
    EXPECT_NE(*smallIcon, 0);

    // A modal dialog disables its owner; the clock behind it must run on all the same.
    EXPECT_FALSE(Enabled(panel));
    // The count serves as an index into the longer list read later, so the faults are looked for
    // just in the ticks that came after this point, with the dialog open.
    const size_t before = Ticks(app).size();
    EXPECT_TRUE(WaitForMoreTicks(app, 3, 5000));
    const std::vector<Tick> all = Ticks(app);
    const std::vector<Tick> behind(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
    EXPECT_EQ(TickFaults(behind, 0), std::vector<std::string>{}) << "the ticks behind the dialog";

    ASSERT_TRUE(PostClick(dialog, IDCANCEL));
    EXPECT_TRUE(WaitForCitiesClosed(app, panel));
    EXPECT_FALSE(ReadCities().has_value()) << "opening and cancelling stores nothing";
    ExpectNormalEnd(app);
}

// The case names become part of the test names, where GoogleTest accepts letters and digits but no
// spaces or hyphens.
INSTANTIATE_TEST_SUITE_P(Cases, CitiesOpenTest,
                         testing::Values(OpenCase{"DefaultPlace", {}, true},
                                         OpenCase{"BottomRightCorner", {{"aboutpos", Dword(20)}}, false}),
                         [](const testing::TestParamInfo<OpenCase>& info) { return std::string(info.param.name); });

// ---- Choosing

struct Pick {
    std::string zone;
    std::wstring name;
};

// Five zones, with names in five scripts; India is half an hour off a whole hour.
const Pick kPicks[5] = {{"E. South America Standard Time", kSaoPaulo},
                        {"W. Europe Standard Time", kZurich},
                        {"FLE Standard Time", kKyiv},
                        {"Tokyo Standard Time", kTokyoKanji},
                        {"India Standard Time", kHome}};

std::vector<ExpectedRow> PickedRows()
{
    std::vector<ExpectedRow> rows;
    for (const Pick& pick : kPicks) {
        // Widening character by character is right for plain ASCII only, which these zone keys
        // are; the names are wide from the start.
        rows.push_back(Chosen(pick.name, std::wstring(pick.zone.begin(), pick.zone.end())));
    }
    return rows;
}

// bStored: as the dialog's OK stores them, with Count.
RegValues PickedValues(bool bStored = false)
{
    std::vector<StoredRow> rows;
    for (const Pick& pick : kPicks) {
        rows.push_back({Narrow(pick.name), pick.zone});
    }
    return bStored ? StoredCityRows(rows) : CityValues(rows);
}

class CitiesChoiceTest : public CitiesTest {};

TEST_F(CitiesChoiceTest, PickedRowsShowAtOnceAreStoredAndComeBackAfterARestart)
{
    {
        // The braces end the first program before the second one starts, so what the second shows
        // can come only from the store.
        Program app;
        auto [panel, dialog] = StartWithCities(app, BuiltInRows());
        ASSERT_NE(dialog, nullptr);
        for (int i = 0; i < 5; ++i) {
            // The zone goes first. On a built-in row the name box is disabled, and picking a zone
            // puts that zone's first place into it, which would replace a name typed earlier.
            ASSERT_TRUE(PickZone(dialog, i, ZoneDisplay(kPicks[i].zone))) << kPicks[i].zone;
            ASSERT_TRUE(SetName(dialog, i, kPicks[i].name));
        }
        ExpectDialogRows(dialog, PickedRows());
        EXPECT_FALSE(ReadCities().has_value()) << "nothing is stored before OK";
        // A timeout of 0: the panel should still show its old rows now, not come round to them
        // later.
        EXPECT_EQ(WaitForRows(panel, BuiltInRows(), 0), std::vector<std::string>{}) << "nor shown";

        ASSERT_TRUE(PostClick(dialog, IDOK));
        EXPECT_EQ(WaitForRows(panel, PickedRows(), 1000), std::vector<std::string>{});
        EXPECT_TRUE(WaitForCitiesClosed(app, panel));
        EXPECT_EQ(ReadCities(), std::optional<RegValues>(PickedValues(true)));
        EXPECT_TRUE(WaitForMoreTicks(app, 2, 5000));
        // Read again after two more ticks, because a tick that redrew from the old rows would undo
        // the change only then.
        EXPECT_EQ(RowMismatches(panel, PickedRows()), std::vector<std::string>{}) << "the ticks keep them";

        ExpectNormalEnd(app);
    }

    Program again;
    ASSERT_TRUE(again.Start());
    HWND panel = again.WaitForPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(WaitForRows(panel, PickedRows(), 3000), std::vector<std::string>{}) << "after a restart";
    // The dialog fills its fields from the stored rows this time, not from picks made in the same
    // run.
    HWND dialog = OpenCities(again, panel);
    ASSERT_NE(dialog, nullptr);
    ExpectDialogRows(dialog, PickedRows());
    ASSERT_TRUE(PostClick(dialog, IDCANCEL));
    EXPECT_TRUE(WaitForCitiesClosed(again, panel));
    ASSERT_TRUE(again.CloseWithCancel());
    EXPECT_EQ(again.WaitForExit(), std::optional<DWORD>(0));
    // Looking at the rows and cancelling, and then a normal exit, must leave the stored cities as
    // OK wrote them.
    EXPECT_EQ(ReadCities(), std::optional<RegValues>(PickedValues(true)));
}

TEST_F(CitiesChoiceTest, AnEmptyNameIsTheZonesFirstPlace)
{
    Program app;
    auto [panel, dialog] = StartWithCities(app);
    ASSERT_NE(dialog, nullptr);
    // Picked over a built-in row: the box takes the zone's first place at once.
    ASSERT_TRUE(PickZone(dialog, 1, ZoneDisplay("India Standard Time")));
    EXPECT_EQ(Text(WindowTextW(NameBox(dialog, 1))), "Chennai");
    // Emptied by the user: OK takes the first place all the same.
    ASSERT_TRUE(PickZone(dialog, 3, ZoneDisplay("AUS Eastern Standard Time")));
    ASSERT_TRUE(SetName(dialog, 3, L""));
    ASSERT_TRUE(PostClick(dialog, IDOK));

    // Rows 0, 2 and 4 are not touched and have to stay built in.
    std::vector<ExpectedRow> expected = BuiltInRows();
    expected[1] = Chosen(L"Chennai", L"India Standard Time");
    expected[3] = Chosen(L"Canberra", L"AUS Eastern Standard Time");
    EXPECT_EQ(WaitForRows(panel, expected, 1000), std::vector<std::string>{});
    EXPECT_TRUE(WaitForCitiesClosed(app, panel));
    // A built-in row is stored as an empty name and an empty zone. For a chosen row the first
    // place is written out as its name, even where the user left the box empty.
    EXPECT_EQ(ReadCities(), std::optional<RegValues>(StoredCityRows({{"", ""},
                                                                     {"Chennai", "India Standard Time"},
                                                                     {"", ""},
                                                                     {"Canberra", "AUS Eastern Standard Time"},
                                                                     {"", ""}})));
    ExpectNormalEnd(app);
}

// ---- Closing without OK

enum class Closing { CancelButton, EscapeKey, CloseBox };

struct CloseCase {
    const char* name;
    Closing closing;
};

void PrintTo(const CloseCase& c, std::ostream* out) { *out << c.name; }

// CitiesTest takes no parameter itself, so the second base adds it; CitiesOpenTest gets its own
// from a parametrised fixture.
class CitiesCloseTest : public CitiesTest, public testing::WithParamInterface<CloseCase> {};

TEST_P(CitiesCloseTest, ChangesNothingShownOrStored)
{
    // Chosen and built-in rows are mixed, so that the edits below can meet both kinds.
    const RegValues stored = CityValues(
        {{"Chennai", "India Standard Time"}, {"", ""}, {Narrow(kHome), "Tokyo Standard Time"}, {"", ""}, {"", ""}});
    ASSERT_TRUE(PrepareCities(stored));
    std::vector<ExpectedRow> shown = BuiltInRows();
    shown[0] = Chosen(L"Chennai", L"India Standard Time");
    shown[2] = Chosen(kHome, L"Tokyo Standard Time");

    Program app;
    auto [panel, dialog] = StartWithCities(app, shown);
    ASSERT_NE(dialog, nullptr);
    ExpectDialogRows(dialog, shown);

    // Three different edits: another zone on a chosen row, a new name alone, and a zone on a
    // built-in row. None of them may survive the closing.
    ASSERT_TRUE(PickZone(dialog, 0, ZoneDisplay("Korea Standard Time")));
    ASSERT_TRUE(SetName(dialog, 2, L"Elsewhere"));
    ASSERT_TRUE(PickZone(dialog, 4, ZoneDisplay("FLE Standard Time")));
    switch (GetParam().closing) {
    case Closing::CancelButton:
        ASSERT_TRUE(PostClick(dialog, IDCANCEL));
        break;
    case Closing::EscapeKey:
        // The key itself means nothing to the dialog procedure: the dialog's message loop turns it
        // into IDCANCEL. The last argument is a repeat count of one.
        ASSERT_TRUE(Post(dialog, WM_KEYDOWN, VK_ESCAPE, 1));
        break;
    case Closing::CloseBox:
        // The command Windows sends when the user clicks the close box in the title bar.
        ASSERT_TRUE(PostSysCommand(dialog, SC_CLOSE));
        break;
    }
    EXPECT_TRUE(WaitForCitiesClosed(app, panel));
    // Two ticks first, so that a change which reached the panel's data but was not yet painted
    // would show.
    EXPECT_TRUE(WaitForMoreTicks(app, 2, 5000));
    EXPECT_EQ(RowMismatches(panel, shown), std::vector<std::string>{});
    EXPECT_EQ(ReadCities(), std::optional<RegValues>(stored));
    ExpectNormalEnd(app);
}

INSTANTIATE_TEST_SUITE_P(Cases, CitiesCloseTest,
                         testing::Values(CloseCase{"CancelButton", Closing::CancelButton},
                                         CloseCase{"EscapeKey", Closing::EscapeKey},
                                         CloseCase{"CloseBox", Closing::CloseBox}),
                         [](const testing::TestParamInfo<CloseCase>& info) { return std::string(info.param.name); });

// ---- "&Defaults"

class CitiesDefaultsTest : public CitiesTest {};

TEST_F(CitiesDefaultsTest, DefaultsThenOkGiveThePanelOfAStoreWithoutCities)
{
    // Both panels must be read in one minute; a minute that ends between them tries again.
    std::optional<RowsAtMinute> afterDefaults;
    std::optional<RowsAtMinute> withoutCities;
    std::optional<RegValues> stored;
    for (int attempt = 0; attempt < 3; ++attempt) {
        // Each try starts from an empty store, since the try before it left its own values there.
        ClearStore();
        ASSERT_TRUE(PrepareCities(PickedValues()));
        {
            Program app;
            auto [panel, dialog] = StartWithCities(app, PickedRows());
            ASSERT_NE(dialog, nullptr);
            ASSERT_TRUE(PostClick(dialog, IDC_CITIES_DEFAULTS));
            ASSERT_TRUE(PostClick(dialog, IDOK));
            EXPECT_TRUE(WaitForCitiesClosed(app, panel));
            EXPECT_EQ(WaitForRows(panel, BuiltInRows(), 1000), std::vector<std::string>{});
            afterDefaults = ReadRowsInOneMinute(panel);
            // Must be read before the next ClearStore wipes it.
            stored = ReadCities();
            ExpectNormalEnd(app);
        }
        // Removes the five empty rows that OK has just stored, so the second panel really starts
        // without cities.
        ClearStore();
        {
            Program app;
            HWND panel = StartPanel(app);
            ASSERT_NE(panel, nullptr);
            withoutCities = ReadRowsInOneMinute(panel);
            ExpectNormalEnd(app);
        }
        // Both are dereferenced from here on, and a reading may have failed.
        ASSERT_TRUE(afterDefaults && withoutCities);
        // Rows read at 10:15:58 and at 10:16:01 show different times although both are right, so
        // such a pair is thrown away and taken again.
        if (SameMinute(afterDefaults->utc, withoutCities->utc)) {
            break;
        }
    }
    // The loop ends in the same way after a good pair and after the third bad one; this tells them
    // apart.
    ASSERT_TRUE(SameMinute(afterDefaults->utc, withoutCities->utc)) << "three tries in a row crossed a minute";
    EXPECT_EQ(afterDefaults->rows, withoutCities->rows);
    // "&Defaults" and OK leave five empty rows in the store rather than no cities key.
    EXPECT_EQ(stored, std::optional<RegValues>(StoredCityRows({{"", ""}, {"", ""}, {"", ""}, {"", ""}, {"", ""}})));
}

// ---- Stored values that are damaged

std::vector<std::uint8_t> Utf16Bytes(const std::wstring& text)
{
    // The terminating null is included, as registry text expects: the 17 characters of "FLE
    // Standard Time" give (17 + 1) * 2 = 36 bytes.
    const auto* first = reinterpret_cast<const std::uint8_t*>(text.c_str());
    return std::vector<std::uint8_t>(first, first + (text.size() + 1) * sizeof(wchar_t));
}

struct BadCase {
    const char* name;
    RegValues cities;
    std::vector<ExpectedRow> rows;  // what the panel and the dialog show
};

void PrintTo(const BadCase& c, std::ostream* out) { *out << c.name; }

// The keys count from 0 while the store's value names count from 1: key 1 is the row of Zone2 and
// Name2.
std::vector<ExpectedRow> RowsWith(std::map<int, ExpectedRow> changed)
{
    std::vector<ExpectedRow> rows = BuiltInRows();
    for (const auto& [row, expected] : changed) {
        rows[static_cast<size_t>(row)] = expected;
    }
    return rows;
}

// The panel is expected to keep the first 31 characters, which end in "muc".
const std::string kFortyCharacters = "A name of forty characters, much too big";

class CitiesBadStoreTest : public StoreTestWithParam<BadCase> {};

TEST_P(CitiesBadStoreTest, StartsAndTicksWithTheRowsItCanUse)
{
    const BadCase& c = GetParam();
    ASSERT_TRUE(PrepareCities(c.cities));
    Program app;
    HWND panel = StartPanel(app);
    ASSERT_NE(panel, nullptr);
    // A damaged value may cost its row, but it must not stop the clock.
    EXPECT_TRUE(WaitForTicks(app, 3, 8000));
    EXPECT_EQ(WaitForRows(panel, c.rows, 3000), std::vector<std::string>{});

    HWND dialog = OpenCities(app, panel);
    ASSERT_NE(dialog, nullptr);
    ExpectDialogRows(dialog, c.rows);
    ASSERT_TRUE(PostClick(dialog, IDCANCEL));
    EXPECT_TRUE(WaitForCitiesClosed(app, panel));

    ExpectNormalEnd(app);
    // Looked at after the exit, so that anything written while closing down counts too.
    EXPECT_EQ(app.Stderr().size(), 0u);
    EXPECT_EQ(ReadCities(), std::optional<RegValues>(c.cities)) << "read, never repaired behind the user";
}

// The zone decides first. Without a usable one the row is built in, even with a good name beside
// it, as in Name1 of WrongTypes; REG_EXPAND_SZ does not count as text, so Zone3 is refused
// although it names a real zone. With a good zone, a name that is unusable gives way to the first
// place: Name2 is binary, so row 2 shows Osaka. Control characters are dropped, which leaves
// "Pune" of Name4 and nothing of Name5, so Osaka again.
INSTANTIATE_TEST_SUITE_P(
    Cases, CitiesBadStoreTest,
    testing::Values(
        BadCase{"WrongTypes",
                {{"Zone1", Dword(1)},
                 {"Name1", Sz("Ignored")},
                 {"Zone2", Sz("Tokyo Standard Time")},
                 {"Name2", Binary({'A', 0, 0, 0})},
                 {"Zone3", Raw(REG_EXPAND_SZ, Utf16Bytes(L"FLE Standard Time"))},
                 {"Name3", Sz("Kyiv")}},
                RowsWith({{1, Chosen(L"Osaka", L"Tokyo Standard Time")}})},
        BadCase{"ZoneKeysThatNameNoZone",
                {{"Zone1", Sz("No Such Zone")},
                 {"Name1", Sz("Nowhere")},
                 {"Zone2", Sz("..\\Tokyo Standard Time")},
                 {"Zone3", Sz(std::string(200, 'x'))},
                 {"Zone4", Sz("Tokyo\tStandard Time")}},
                BuiltInRows()},
        BadCase{
            "ControlCharacters",
            {{"Zone4", Sz("India Standard Time")},
             {"Name4", Sz("\tPu\x01ne\r\n")},
             {"Zone5", Sz("Tokyo Standard Time")},
             {"Name5", Sz("\x7F\x1B")}},
            RowsWith({{3, Chosen(L"Pune", L"India Standard Time")}, {4, Chosen(L"Osaka", L"Tokyo Standard Time")}})},
        BadCase{"TooLongName",
                {{"Zone1", Sz("GMT Standard Time")}, {"Name1", Sz(kFortyCharacters)}},
                RowsWith({{0, ExpectedRow{std::wstring(kFortyCharacters.begin(), kFortyCharacters.begin() + 31),
                                          L"GMT Standard Time", true}}})},
        BadCase{"EmptyKey", {}, BuiltInRows()},
        BadCase{"EmptyTexts", CityValues({{"", ""}, {"", ""}, {"", ""}, {"", ""}, {"", ""}}), BuiltInRows()}),
    [](const testing::TestParamInfo<BadCase>& info) { return std::string(info.param.name); });

// ---- A store that cannot be written

class CitiesReadOnlyTest : public CitiesTest {};

TEST_F(CitiesReadOnlyTest, AFailedStoreSaysSoAndKeepsTheRowsAndWhatWasTyped)
{
    const RegValues stored = CityValues({{"Chennai", "India Standard Time"}, {"", ""}, {"", ""}, {"", ""}, {"", ""}});
    ASSERT_TRUE(PrepareCities(stored));
    std::vector<ExpectedRow> shown = BuiltInRows();
    shown[0] = Chosen(L"Chennai", L"India Standard Time");
    // Taken after PrepareCities, which still has to write. It is declared before the program, so
    // it is released after the program object is gone.
    const WriteLock lock(kCitiesKey);
    // If the lock had no effect, OK would succeed and the test would wait for a message that
    // cannot come.
    ASSERT_TRUE(lock.Enforced()) << "the registry does not enforce the lock";

    Program app;
    auto [panel, dialog] = StartWithCities(app, shown);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(PickZone(dialog, 1, ZoneDisplay("Tokyo Standard Time")));
    ASSERT_TRUE(SetName(dialog, 1, kHome));
    ASSERT_TRUE(PostClick(dialog, IDOK));

    // The message has to belong to the dialog, not to the panel.
    HWND box = app.WaitForDialogOwnedBy(dialog);
    ASSERT_NE(box, nullptr) << "no message came";
    EXPECT_EQ(Text(MessageBoxText(box)), Narrow(kStoreFailed));
    EXPECT_EQ(Text(WindowTextW(box)), "Cities");
    // Checked while the message is still up: the new rows must not reach the panel before the
    // store has taken them.
    EXPECT_EQ(RowMismatches(panel, shown), std::vector<std::string>{}) << "the panel keeps its rows";

    ASSERT_TRUE(Post(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0));
    // The dialog is judged only once the message has gone, as its answer to the failure ends
    // there.
    EXPECT_TRUE(WaitUntil([&] { return !::IsWindow(box); }, 5000));
    EXPECT_TRUE(Visible(dialog)) << "the dialog stays open";
    EXPECT_EQ(Text(WindowTextW(NameBox(dialog, 1))), Narrow(kHome)) << "with what was typed";
    EXPECT_EQ(Text(SelectedZone(dialog, 1)), Narrow(ZoneDisplay("Tokyo Standard Time")));

    ASSERT_TRUE(PostClick(dialog, IDCANCEL));
    EXPECT_TRUE(WaitForCitiesClosed(app, panel));
    EXPECT_TRUE(WaitForMoreTicks(app, 1, 3000));
    EXPECT_EQ(RowMismatches(panel, shown), std::vector<std::string>{});
    // The failed attempt must not leave half of the new rows behind.
    EXPECT_EQ(ReadCities(), std::optional<RegValues>(stored));
    ExpectNormalEnd(app);
}

// ---- A screen of 144 dpi

// HKCU\Control Panel\Desktop\LogPixels for the programs started while it lives; the old value back
// at its end.
class LogPixels {
public:
    explicit LogPixels(DWORD dpi)
    {
        DWORD size = sizeof(m_old);
        // The old value is read before the new one is written, and m_had records whether there was
        // one to put back.
        m_had = ::RegGetValueW(HKEY_CURRENT_USER, kDesktop, L"LogPixels", RRF_RT_REG_DWORD, nullptr, &m_old, &size) ==
                ERROR_SUCCESS;
        m_set =
            ::RegSetKeyValueW(HKEY_CURRENT_USER, kDesktop, L"LogPixels", REG_DWORD, &dpi, sizeof(dpi)) == ERROR_SUCCESS;
    }
    // Runs on a failed ASSERT too, since that returns from the test and leaves the scope.
    ~LogPixels()
    {
        // Where no value existed, it is deleted rather than set to a default, so the key ends as
        // it was found.
        if (m_had) {
            ::RegSetKeyValueW(HKEY_CURRENT_USER, kDesktop, L"LogPixels", REG_DWORD, &m_old, sizeof(m_old));
        } else {
            ::RegDeleteKeyValueW(HKEY_CURRENT_USER, kDesktop, L"LogPixels");
        }
    }
    // A copy would restore the setting a second time, possibly while the first object still needs
    // it.
    LogPixels(const LogPixels&) = delete;
    LogPixels& operator=(const LogPixels&) = delete;
    bool Set() const { return m_set; }

private:
    static constexpr const wchar_t* kDesktop = L"Control Panel\\Desktop";
    DWORD m_old = 0;
    bool m_had = false;
    bool m_set = false;
};

// The dialog's outer box and whether every control lies inside its client area.
struct Opened {
    // Stays all zero when the dialog could not be opened; the test sees that as a width of 0.
    RECT box{};
    bool controlsInside = false;
};

// Starts a program of its own, so that it meets the dpi setting in force at that moment. ASSERT
// works only in functions that return void, so failures are added by hand and the unfinished
// result is returned.
Opened OpenAndMeasure()
{
    Opened opened;
    Program app;
    if (!app.Start()) {
        ADD_FAILURE() << "could not start";
        return opened;
    }
    HWND panel = app.WaitForPanel();
    HWND dialog = panel ? OpenCities(app, panel) : nullptr;
    if (!dialog) {
        ADD_FAILURE() << "no dialog";
        return opened;
    }
    opened.box = WindowRect(dialog);
    const RECT client = ClientRectOnScreen(dialog);
    opened.controlsInside = true;
    // Goes through the direct children, hidden ones included; a single control outside the client
    // area makes the result false for good.
    for (HWND child = ::GetWindow(dialog, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        RECT control = WindowRect(child);
        if (ClassName(child) == "ComboBox") {
            control.bottom = control.top + 1;  // the closed list; the template's height is the open one's
        }
        opened.controlsInside = opened.controlsInside && control.left >= client.left && control.top >= client.top &&
                                control.right <= client.right && control.bottom <= client.bottom;
    }
    PostClick(dialog, IDCANCEL);
    WaitForCitiesClosed(app, panel);
    app.CloseWithCancel();
    // The program has to be gone before the caller changes the dpi setting and measures again.
    EXPECT_EQ(app.WaitForExit(), std::optional<DWORD>(0));
    return opened;
}

class CitiesDpiTest : public StoreTest {};

TEST_F(CitiesDpiTest, FitsA1024By768ScreenAt144Dpi)
{
    const Opened at96 = OpenAndMeasure();
    Opened at144;
    {
        // In force just for the second measurement; the closing brace puts the old setting back
        // before the results are compared.
        const LogPixels dpi(144);
        ASSERT_TRUE(dpi.Set());
        at144 = OpenAndMeasure();
    }
    const int width96 = at96.box.right - at96.box.left;
    const int width144 = at144.box.right - at144.box.left;
    // Stops here if the first measurement failed, since its width of 0 would make the next check
    // pass for any real dialog.
    ASSERT_GT(width96, 0);
    // 144 dpi is 1.5 times 96, and 1.3 times is enough here, to leave room for the rounding of
    // font sizes: a dialog 400 wide must grow past 520. Multiplying both sides keeps it in whole
    // numbers.
    EXPECT_GT(width144 * 10, width96 * 13) << "the larger font did not take effect";
    // The limits are those of the screen the test runs on, taskbar included.
    const int screenWidth = ::GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = ::GetSystemMetrics(SM_CYSCREEN);
    // The cast gives both pointers one type, without which the type of the braced list could not
    // be deduced.
    for (const Opened* opened : {&at96, static_cast<const Opened*>(&at144)}) {
        EXPECT_GE(opened->box.left, 0);
        EXPECT_GE(opened->box.top, 0);
        EXPECT_LE(opened->box.right, screenWidth);
        EXPECT_LE(opened->box.bottom, screenHeight);
        EXPECT_TRUE(opened->controlsInside);
    }
}

}  // namespace
}  // namespace e2e
