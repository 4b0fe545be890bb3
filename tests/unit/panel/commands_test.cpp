// The panel's command table walked whole: ids, access keys, marks, which entries exist, and every
// handler reached from its id. The texts' own access keys are checked against the string table in
// the Windows tier (resources_test).
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Commands.h"
#include "SettingCodes.h"
#include "UiLanguage.h"
#include "recording_target.h"

namespace {

// The third value is bStartWithWindows, the fact that StartWithWindows's test clears to hide that
// entry. The facts not listed here keep their defaults, so a test that depends on one of them has
// to set it itself.
const CommandFacts kEveryEntry{FORMAT_24_HOUR, false, true, false};

// Asks each entry's own pfnShown and keeps the table's order, so comparing the result with a
// vector checks the order of the entries as well as their presence.
std::vector<unsigned> ShownIds(const CommandFacts& facts)
{
    std::vector<unsigned> ids;
    for (const Command& command : PanelCommands()) {
        if (command.pfnShown(facts)) {
            ids.push_back(command.nId);
        }
    }
    return ids;
}

TEST(CommandTable, EntriesStandInTheMenusOrderWithTheirTextsAndSeparators)
{
    struct Expected {
        unsigned nId;
        unsigned nTextId;
        char chKey;
        CommandCheck check;
        bool bSeparatorBefore;
    };
    const std::vector<Expected> expected{
        {IDM_FORMAT_24_HOUR, IDS_FORMAT_24_HOUR, '2', CommandCheck::Radio, true},
        {IDM_FORMAT_12_HOUR, IDS_FORMAT_12_HOUR, '1', CommandCheck::Radio, false},
        {IDM_FORMAT_LOCALE, IDS_FORMAT_LOCALE, 'l', CommandCheck::Radio, false},
        {IDM_SHOW_WORKING_HOURS, IDS_SHOW_WORKING_HOURS, 'h', CommandCheck::Check, true},
        {IDM_NEXT_COMMON_HOUR, IDS_NEXT_COMMON_HOUR, 'e', CommandCheck::None, false},
        {IDM_OPTIONS, IDS_OPTIONS, 'o', CommandCheck::None, true},
        {IDM_CITIES, IDS_CITIES, 'i', CommandCheck::None, false},
        {IDM_LANGUAGE, IDS_LANGUAGE, 'g', CommandCheck::None, false},
        {IDM_COPY_TIMES, IDS_COPY_TIMES, 't', CommandCheck::None, false},
        {IDM_ALWAYS_ON_TOP, IDS_ALWAYS_ON_TOP, 'p', CommandCheck::Check, false},
        {IDM_TRAY, IDS_TRAY, 'f', CommandCheck::Check, false},
        {IDM_START_WITH_WINDOWS, IDS_START_WITH_WINDOWS, 'w', CommandCheck::Check, false},
    };
    const auto commands = PanelCommands();
    // The loop below indexes the table by the expected list's size, so a shorter table has to stop
    // the test here rather than be read past its end.
    ASSERT_EQ(commands.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(commands[i].nId, expected[i].nId);
        EXPECT_EQ(commands[i].nTextId, expected[i].nTextId);
        EXPECT_EQ(commands[i].chAccessKey, expected[i].chKey);
        EXPECT_EQ(commands[i].check, expected[i].check);
        EXPECT_EQ(commands[i].bSeparatorBefore, expected[i].bSeparatorBefore);
        // A mark to show exactly where the entry is checked.
        EXPECT_EQ(commands[i].pfnChecked != nullptr, expected[i].check != CommandCheck::None);
        // Shown, enabled and run are required of each entry, because they are called without a
        // null check; only pfnChecked may be null, and its callers test it first.
        EXPECT_NE(commands[i].pfnShown, nullptr);
        EXPECT_NE(commands[i].pfnEnabled, nullptr);
        EXPECT_NE(commands[i].pfnRun, nullptr);
    }
}

TEST(CommandTable, IdsAreDistinctWithTheLowBitsClearBelowTheSystemsOwn)
{
    std::set<unsigned> ids;
    std::set<unsigned> textIds;
    for (const Command& command : PanelCommands()) {
        // Windows uses the low four bits of a WM_SYSCOMMAND id for itself, so each command owns a
        // block of sixteen ids and its own id has to be a multiple of 16.
        EXPECT_EQ(command.nId & 0xFu, 0u) << command.nId;
        EXPECT_GT(command.nId, 0u) << command.nId;
        // The system's own commands start at 0xF000 (SC_SIZE); an entry at or above that could be
        // taken for one of them.
        EXPECT_LT(command.nId, 0xF000u) << command.nId;
        EXPECT_TRUE(ids.insert(command.nId).second) << command.nId;
        EXPECT_TRUE(textIds.insert(command.nTextId).second) << command.nTextId;
    }
}

TEST(CommandTable, NoTwoEntriesOfTheSystemMenuShareAnAccessKey)
{
    // Maps each key to whoever took it first. The system's keys go in before the table's, so a
    // clash with them is reported under their name.
    std::map<char, std::string> keys;
    for (const char key : kSystemMenuKeys) {
        keys.emplace(key, "the system's own");
    }
    for (const Command& command : PanelCommands()) {
        const char key = command.chAccessKey;
        // Only lower-case letters and digits are allowed, since the map compares characters
        // exactly: 'O' and 'o' would pass as two keys although a menu treats them as one.
        EXPECT_TRUE((key >= 'a' && key <= 'z') || (key >= '0' && key <= '9')) << command.nId;
        // On a clash emplace leaves the first owner in place, so at->second names the entry that
        // already had the key.
        const auto [at, added] = keys.emplace(key, std::to_string(command.nId));
        EXPECT_TRUE(added) << "entry " << command.nId << " and " << at->second << " share " << key;
    }
}

TEST(CommandTable, EveryHandlerIsReachedFromItsIdWhateverItsLowBits)
{
    const std::map<unsigned, std::string> expected{
        {IDM_FORMAT_24_HOUR, "format 22"},
        {IDM_FORMAT_12_HOUR, "format 23"},
        {IDM_FORMAT_LOCALE, "format 24"},
        {IDM_OPTIONS, "options"},
        {IDM_CITIES, "cities"},
        {IDM_COPY_TIMES, "copy"},
        {IDM_ALWAYS_ON_TOP, "topmost"},
        {IDM_TRAY, "tray"},
        {IDM_START_WITH_WINDOWS, "start"},
        {IDM_LANGUAGE, "language 0"},
        {IDM_SHOW_WORKING_HOURS, "hours"},
        {IDM_NEXT_COMMON_HOUR, "next common"},
    };
    // Each expected id is distinct and is looked up in the table below, so equal sizes mean that
    // no entry of the table is left untested.
    ASSERT_EQ(PanelCommands().size(), expected.size());
    for (const auto& [nId, call] : expected) {
        // No low bit, one, and all four: 0x0010 with 0xF becomes 0x001F and must still run the
        // command at 0x0010.
        for (const unsigned nLow : {0x0u, 0x1u, 0xFu}) {
            RecordingTarget target;
            EXPECT_TRUE(RunCommand(nId | nLow, target)) << nId;
            // The whole list of calls is compared, so a handler that runs twice, or runs another
            // one besides, fails too. The target is new for each id, so nothing carries over from
            // the run before.
            EXPECT_EQ(target.calls, std::vector<std::string>{call}) << nId << " | " << nLow;
            // Stops the test before the next line would follow a null pointer.
            ASSERT_NE(CommandOfId(nId | nLow), nullptr);
            EXPECT_EQ(CommandOfId(nId | nLow)->nId, nId);
        }
    }
}

TEST(CommandTable, OtherIdsRunNothing)
{
    // The gaps between the entries, the system's own commands (SC_CLOSE, SC_MOVE, SC_RESTORE) and
    // what lies just below a command.
    for (const unsigned nId : {0x0000u, 0x000Fu, 0x0020u, 0x0030u, 0x00E0u, 0xF060u, 0xF010u, 0xF120u, 0xFFF0u}) {
        RecordingTarget target;
        EXPECT_FALSE(RunCommand(nId, target)) << nId;
        EXPECT_TRUE(target.calls.empty()) << nId;
        EXPECT_EQ(CommandOfId(nId), nullptr) << nId;
    }
    // As the old system-menu rules had it: "&Options..." is 0x0010 to 0x001F only.
    EXPECT_EQ(CommandOfId(0x001F)->nId, static_cast<unsigned>(IDM_OPTIONS));
    EXPECT_EQ(CommandOfId(0x004F)->nId, static_cast<unsigned>(IDM_CITIES));
}

// The Language submenu's items: "As Windows" at its id, the k-th language 16 k further, up to the
// last item the table keeps room for, whatever the low bits; the id past them is nobody's.
TEST(CommandTable, EachLanguageItemChoosesItsItem)
{
    for (int nItem = 0; nItem < kLanguageItems; ++nItem) {
        for (const unsigned nLow : {0x0u, 0xFu}) {
            // Item 2 with all low bits set is IDM_LANGUAGE + 32 + 15, that is 0x2F further, and
            // must still give "language 2".
            const unsigned nId = IDM_LANGUAGE + 16u * static_cast<unsigned>(nItem) + nLow;
            RecordingTarget target;
            EXPECT_TRUE(RunCommand(nId, target)) << nId;
            EXPECT_EQ(target.calls, std::vector<std::string>{"language " + std::to_string(nItem)}) << nId;
        }
    }
    // Items run from 0 to kLanguageItems - 1, so this is the first id after the last item's block.
    const unsigned nPast = IDM_LANGUAGE + 16u * kLanguageItems;
    RecordingTarget target;
    EXPECT_FALSE(RunCommand(nPast, target));
    EXPECT_EQ(CommandOfId(nPast), nullptr);
    // Every other entry's id lies below the submenu's, so no item takes another's command.
    for (const Command& command : PanelCommands()) {
        // Ids are multiples of 16, so an entry below IDM_LANGUAGE stays below it even with its low
        // bits set.
        EXPECT_TRUE(command.bLanguages || command.nId < static_cast<unsigned>(IDM_LANGUAGE)) << command.nId;
    }
}

TEST(CommandTable, StartWithWindowsExistsOnlyWhereTheProgramCanStartWithWindows)
{
    EXPECT_EQ(ShownIds(kEveryEntry),
              (std::vector<unsigned>{IDM_FORMAT_24_HOUR, IDM_FORMAT_12_HOUR, IDM_FORMAT_LOCALE, IDM_SHOW_WORKING_HOURS,
                                     IDM_NEXT_COMMON_HOUR, IDM_OPTIONS, IDM_CITIES, IDM_LANGUAGE, IDM_COPY_TIMES,
                                     IDM_ALWAYS_ON_TOP, IDM_TRAY, IDM_START_WITH_WINDOWS}));
    CommandFacts without = kEveryEntry;
    without.bStartWithWindows = false;
    EXPECT_EQ(ShownIds(without),
              (std::vector<unsigned>{IDM_FORMAT_24_HOUR, IDM_FORMAT_12_HOUR, IDM_FORMAT_LOCALE, IDM_SHOW_WORKING_HOURS,
                                     IDM_NEXT_COMMON_HOUR, IDM_OPTIONS, IDM_CITIES, IDM_LANGUAGE, IDM_COPY_TIMES,
                                     IDM_ALWAYS_ON_TOP, IDM_TRAY}));
}

// The marks of every entry for each combination of the facts: one format chosen, each check its own fact.
TEST(CommandTable, MarksFollowTheFacts)
{
    for (const int nFormat : {FORMAT_24_HOUR, FORMAT_12_HOUR, FORMAT_LOCALE}) {
        // Four independent marks give 16 combinations for each of the three formats. With bits =
        // 5, always on top (1) and working hours (4) are marked, while start with Windows (2) and
        // the tray (8) are not.
        for (int bits = 0; bits < 16; ++bits) {
            // The values follow the order of the struct's members, not of the bits: the tray's bit
            // 8 comes before the working hours' bit 4. The third fact stays true throughout.
            const CommandFacts facts{nFormat, (bits & 1) != 0, true,           (bits & 2) != 0,
                                     0,       (bits & 8) != 0, (bits & 4) != 0};
            std::map<unsigned, bool> checked;
            for (const Command& command : PanelCommands()) {
                EXPECT_TRUE(command.pfnEnabled(facts)) << command.nId;
                if (command.pfnChecked) {
                    // Entries without a mark stay out of the map, so the comparison below also
                    // fails when an entry gains or loses its pfnChecked.
                    checked[command.nId] = command.pfnChecked(facts);
                }
            }
            EXPECT_EQ(checked, (std::map<unsigned, bool>{{IDM_FORMAT_24_HOUR, nFormat == FORMAT_24_HOUR},
                                                         {IDM_FORMAT_12_HOUR, nFormat == FORMAT_12_HOUR},
                                                         {IDM_FORMAT_LOCALE, nFormat == FORMAT_LOCALE},
                                                         {IDM_ALWAYS_ON_TOP, (bits & 1) != 0},
                                                         {IDM_TRAY, (bits & 8) != 0},
                                                         {IDM_START_WITH_WINDOWS, (bits & 2) != 0},
                                                         {IDM_SHOW_WORKING_HOURS, (bits & 4) != 0}}))
                << nFormat << " " << bits;
        }
    }
}

TEST(CommandTable, ARadioGroupStandsTogether)
{
    // Groups that have ended. For groups 1, 1, 0, 1 the change to 0 closes group 1, and its return
    // at the fourth entry is reported as a split.
    std::set<int> closed;
    int nPrevious = 0;
    for (const Command& command : PanelCommands()) {
        // Group 0 means no group, and exactly the radio entries have another number.
        EXPECT_EQ(command.nGroup != 0, command.check == CommandCheck::Radio) << command.nId;
        if (command.nGroup != nPrevious) {
            EXPECT_FALSE(command.nGroup != 0 && closed.count(command.nGroup)) << "group " << command.nGroup << " split";
            if (nPrevious != 0) {
                closed.insert(nPrevious);
            }
            nPrevious = command.nGroup;
        }
    }
}

}  // namespace

// The Language submenu's items and the stored languages they stand for, both ways: item 0 is "As
// Windows", and a stored language the program lacks shows as it too.
TEST(LanguageItems, EachItemPicksTheLanguageThatShowsAsIt)
{
    const std::vector<int> languages{0x0409, 0x0407, 0x040C};
    // Three languages make items 0 to 3, as item 0 comes before the list; hence the <= here, and 4
    // as the first item refused below.
    for (int nItem = 0; nItem <= static_cast<int>(languages.size()); ++nItem) {
        const std::optional<int> language = LanguageOfItem(nItem, languages);
        ASSERT_TRUE(language) << nItem;
        // The round trip: the language an item stores must lead back to that same item.
        EXPECT_EQ(LanguageItemOf(*language, languages), nItem);
    }
    EXPECT_EQ(LanguageOfItem(0, languages), kLanguageAsWindows);
    for (int nItem : {-1, 4, 1000}) {
        EXPECT_FALSE(LanguageOfItem(nItem, languages)) << nItem;
    }
    EXPECT_EQ(LanguageItemOf(0x0411, languages), 0);
    EXPECT_EQ(LanguageItemOf(kLanguageAsWindows, {}), 0);
    // With no languages at all, item 1 is already past the end.
    EXPECT_FALSE(LanguageOfItem(1, {}));
}
