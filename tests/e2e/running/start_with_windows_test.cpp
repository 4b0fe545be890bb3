// "Start with &Windows" in the panel's system menu: where the entry stands, what its mark shows
// for each state of the user's Run key, what checking and unchecking store, and what a write that
// fails does. The menu is read from inside the program (system_menu.h).
#include <algorithm>
#include <cctype>
#include <map>
#include <memory>

#include "e2e_fixture.h"
#include "resource.h"
#include "running_support.h"
#include "system_menu.h"

namespace e2e {
namespace {

constexpr char kEntryText[] = "Start with &Windows";
constexpr char kFailureText[] = "Tallimer could not change whether it starts with Windows.";

// Every case starts without the log-on entry and leaves none behind.
class RunEntryTest : public StoreTest {
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        DeleteRunEntry();
    }
    void TearDown() override
    {
        DeleteRunEntry();
        StoreTest::TearDown();
    }
};

template <class Param> class RunEntryTestWithParam : public RunEntryTest, public testing::WithParamInterface<Param> {
};

// What the program stores for itself: its own path in double quotes.
RegValue OwnEntry() { return Sz("\"" + TallimerPath() + "\""); }

std::optional<bool> EntryChecked(HWND panel)
{
    const std::optional<MenuItem> item = SystemMenuItem(panel, IDM_START_WITH_WINDOWS);
    if (!item) {
        return std::nullopt;
    }
    return item->checked;
}

// Polls the mark until it shows `checked`; returns what it showed last.
std::optional<bool> WaitForMark(HWND panel, bool checked, int timeoutMs = 3000)
{
    std::optional<bool> seen;
    WaitUntil([&] { return (seen = EntryChecked(panel)) == std::optional<bool>(checked); }, timeoutMs, 100);
    return seen;
}

// Polls the Run value until it is `expected` (nothing: gone); returns what it was last.
std::optional<RegValue> WaitForRunEntry(const std::optional<RegValue>& expected, int timeoutMs = 3000)
{
    std::optional<RegValue> seen;
    WaitUntil([&] { return (seen = ReadRunEntry()) == expected; }, timeoutMs);
    return seen;
}

std::string UpperAscii(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
    return text;
}

// ---- Where the entry stands

using StartEntryTest = RunEntryTest;

TEST_F(StartEntryTest, ComesLastUncheckedAndStartingWritesNothing)
{
    Program app;
    HWND panel = StartPanel(app);
    ASSERT_NE(panel, nullptr);
    const std::optional<std::vector<MenuItem>> menu = SystemMenuFromInside(panel);
    ASSERT_TRUE(menu.has_value()) << "the probe could not read the system menu";
    ASSERT_GE(menu->size(), 15u);
    const std::vector<MenuItem> tail(menu->end() - 15, menu->end());
    // The formats first, the first look's chosen with nothing stored.
    EXPECT_EQ(tail, (std::vector<MenuItem>{{0, "", false},
                                           {IDM_FORMAT_24_HOUR, "&24-hour clock", true},
                                           {IDM_FORMAT_12_HOUR, "&12-hour clock", false},
                                           {IDM_FORMAT_LOCALE, "As in my &language and region", false},
                                           {0, "", false},
                                           {IDM_SHOW_WORKING_HOURS, "Show working &hours", false},
                                           {IDM_NEXT_COMMON_HOUR, "N&ext common working hour", false},
                                           {0, "", false},
                                           {IDM_OPTIONS, "&Options...", false},
                                           {IDM_CITIES, "C&ities...", false},
                                           {0, "Lan&guage", false},
                                           {IDM_COPY_TIMES, "Copy &times", false},
                                           {IDM_ALWAYS_ON_TOP, "Always on to&p", false},
                                           {IDM_TRAY, "Show in the noti&fication area", false},
                                           {IDM_START_WITH_WINDOWS, kEntryText, false}}));
    // No two entries share an access key, Windows' own included.
    const auto accessKey = [](const std::string& text) {
        const size_t at = text.find('&');
        return at + 1 < text.size() ? static_cast<char>(std::tolower(static_cast<unsigned char>(text[at + 1]))) : '\0';
    };
    std::map<char, std::string> keys;
    for (const MenuItem& item : *menu) {
        const char key = accessKey(item.text);
        if (key == '\0') {
            continue;
        }
        const auto [at, added] = keys.emplace(key, item.text);
        EXPECT_TRUE(added) << "'" << item.text << "' and '" << at->second << "' share " << key;
    }
    EXPECT_EQ(ReadRunEntry(), std::nullopt);

    ExpectNormalEnd(app);
    EXPECT_EQ(ReadRunEntry(), std::nullopt);
}

// ---- Checking and unchecking

TEST_F(StartEntryTest, CheckingStoresTheQuotedPathAndUncheckingDeletesIt)
{
    {
        Program app;
        HWND panel = StartPanel(app);
        ASSERT_NE(panel, nullptr);

        ASSERT_TRUE(PostSysCommand(panel, IDM_START_WITH_WINDOWS));
        EXPECT_EQ(WaitForRunEntry(OwnEntry()), std::optional<RegValue>(OwnEntry()));
        EXPECT_EQ(WaitForMark(panel, true), std::optional<bool>(true));

        // The low four bits belong to the system.
        ASSERT_TRUE(PostSysCommand(panel, IDM_START_WITH_WINDOWS | 0xF));
        EXPECT_EQ(WaitForRunEntry(std::nullopt), std::nullopt);
        EXPECT_EQ(WaitForMark(panel, false), std::optional<bool>(false));

        ASSERT_TRUE(PostSysCommand(panel, IDM_START_WITH_WINDOWS));
        EXPECT_EQ(WaitForRunEntry(OwnEntry()), std::optional<RegValue>(OwnEntry()));
        ExpectNormalEnd(app);
    }
    EXPECT_EQ(ReadRunEntry(), std::optional<RegValue>(OwnEntry())) << "the entry outlives the run";

    // The next start shows the stored entry checked.
    Program again;
    ASSERT_TRUE(again.Start());
    HWND panel = again.WaitForPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(EntryChecked(panel), std::optional<bool>(true));
    ASSERT_TRUE(again.CloseWithCancel());
    EXPECT_EQ(again.WaitForExit(), std::optional<DWORD>(0));
}

// The path goes to the registry as the system named it, whatever script its folders are in.
TEST_F(StartEntryTest, StoresAPathInAnyScriptAsItIs)
{
    const ProgramCopy copy("tallimer-e2e-Zeit \u00e4\u00f6\u00fc \u6642\u8a08", "tallimer.exe");
    ASSERT_TRUE(copy.Made());
    {
        Program app;
        ASSERT_TRUE(app.Start({std::nullopt, copy.CommandLine()}));
        HWND panel = app.WaitForPanel();
        ASSERT_NE(panel, nullptr);
        ASSERT_EQ(EntryChecked(panel), std::optional<bool>(false));

        ASSERT_TRUE(PostSysCommand(panel, IDM_START_WITH_WINDOWS));
        const RegValue expected = Sz("\"" + copy.Path() + "\"");
        EXPECT_EQ(WaitForRunEntry(expected), std::optional<RegValue>(expected));
        EXPECT_EQ(WaitForMark(panel, true), std::optional<bool>(true));
        ExpectNormalEnd(app);
    }
    // The program at the build path is another one: the entry is not its.
    Program original;
    ASSERT_TRUE(original.Start());
    HWND panel = original.WaitForPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(EntryChecked(panel), std::optional<bool>(false));
    ASSERT_TRUE(original.CloseWithCancel());
    EXPECT_EQ(original.WaitForExit(), std::optional<DWORD>(0));
}

// ---- What a stored value shows, and what clicking the entry then stores

struct StoredCase {
    const char* name;
    std::function<RegValue()> stored;
    bool checked;  // the mark at start; clicking deletes a checked entry and replaces any other
};

void PrintTo(const StoredCase& c, std::ostream* out) { *out << c.name; }

class StoredEntryTest : public RunEntryTestWithParam<StoredCase> {};

TEST_P(StoredEntryTest, MarkShowsWhetherTheEntryStartsThisVeryExe)
{
    const StoredCase& c = GetParam();
    WriteRunEntry(c.stored());
    Program app;
    HWND panel = StartPanel(app);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(EntryChecked(panel), std::optional<bool>(c.checked));
    EXPECT_EQ(ReadRunEntry(), std::optional<RegValue>(c.stored())) << "starting changes nothing";

    ASSERT_TRUE(PostSysCommand(panel, IDM_START_WITH_WINDOWS));
    const std::optional<RegValue> after = c.checked ? std::nullopt : std::optional<RegValue>(OwnEntry());
    EXPECT_EQ(WaitForRunEntry(after), after);
    EXPECT_EQ(WaitForMark(panel, !c.checked), std::optional<bool>(!c.checked));

    ExpectNormalEnd(app);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StoredEntryTest,
    testing::Values(StoredCase{"CopyElsewhere", [] { return Sz("\"C:\\Program Files\\Corvanta\\tallimer.exe\""); },
                               false},
                    StoredCase{"ThisExeInOtherCase", [] { return Sz("\"" + UpperAscii(TallimerPath()) + "\""); }, true},
                    StoredCase{"ThisExeWithArguments", [] { return Sz("\"" + TallimerPath() + "\" /x"); }, true},
                    StoredCase{"ThisExeAsExpandSz", [] { return Raw(REG_EXPAND_SZ, OwnEntry().bytes); }, false},
                    StoredCase{"Empty", [] { return Sz(""); }, false}),
    [](const testing::TestParamInfo<StoredCase>& info) { return std::string(info.param.name); });

// ---- The mark follows the store each time the system menu opens

bool CloseSystemMenu(const Program& app, HWND panel)
{
    Post(panel, WM_CANCELMODE);
    return WaitUntil(
        [&] {
            const std::vector<HWND> popups = TopLevelWindows(app.Pid(), "#32768");
            return std::none_of(popups.begin(), popups.end(), [](HWND popup) { return Visible(popup); });
        },
        3000);
}

TEST_F(StartEntryTest, OpeningTheSystemMenuReadsTheStoreAgain)
{
    Program app;
    HWND panel = StartPanel(app);
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(EntryChecked(panel), std::optional<bool>(false));

    // Another copy, or the user by hand, writes the entry while the panel runs.
    WriteRunEntry(OwnEntry());
    EXPECT_EQ(EntryChecked(panel), std::optional<bool>(false)) << "nothing reads the store unasked";
    ASSERT_TRUE(OpenSystemMenu(app, panel));
    EXPECT_EQ(WaitForMark(panel, true), std::optional<bool>(true));
    ASSERT_TRUE(CloseSystemMenu(app, panel));

    DeleteRunEntry();
    ASSERT_TRUE(OpenSystemMenu(app, panel));
    EXPECT_EQ(WaitForMark(panel, false), std::optional<bool>(false));
    ASSERT_TRUE(CloseSystemMenu(app, panel));

    ExpectNormalEnd(app);
}

// ---- A write that fails

struct LockedCase {
    const char* name;
    bool storedBefore;  // the entry is this program's when the key is locked
};

void PrintTo(const LockedCase& c, std::ostream* out) { *out << c.name; }

class LockedRunKeyTest : public RunEntryTestWithParam<LockedCase> {};

TEST_P(LockedRunKeyTest, SaysSoInABoxOwnedByThePanelAndKeepsTheMark)
{
    const LockedCase& c = GetParam();
    if (c.storedBefore) {
        WriteRunEntry(OwnEntry());
    }
    const std::optional<RegValue> stored = c.storedBefore ? std::optional<RegValue>(OwnEntry()) : std::nullopt;
    {
        const WriteLock lock(kRunKey);
        if (!lock.Enforced()) {
            GTEST_SKIP() << "this registry does not enforce key access rights, so no write can fail";
        }
        Program app;
        HWND panel = StartPanel(app);
        ASSERT_NE(panel, nullptr);
        ASSERT_EQ(EntryChecked(panel), std::optional<bool>(c.storedBefore));

        ASSERT_TRUE(PostSysCommand(panel, IDM_START_WITH_WINDOWS));
        HWND box = app.WaitForDialogOwnedBy(panel);
        ASSERT_NE(box, nullptr) << "no message box owned by the panel";
        EXPECT_EQ(WindowText(box), std::optional<std::string>("Tallimer"));
        EXPECT_EQ(ControlText(box, 0xFFFF), std::optional<std::string>(kFailureText));  // the box's text
        EXPECT_FALSE(Enabled(panel)) << "the box is modal to the panel";
        EXPECT_EQ(ReadRunEntry(), stored);

        ASSERT_TRUE(Post(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0));
        ASSERT_TRUE(WaitUntil([&] { return !app.DialogOwnedBy(panel) && Enabled(panel); }, 3000));
        EXPECT_EQ(EntryChecked(panel), std::optional<bool>(c.storedBefore)) << "the mark stays as it was";
        EXPECT_EQ(ReadRunEntry(), stored);

        ExpectNormalEnd(app);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, LockedRunKeyTest,
                         testing::Values(LockedCase{"Checking", false}, LockedCase{"Unchecking", true}),
                         [](const testing::TestParamInfo<LockedCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace e2e
