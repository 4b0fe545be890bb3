/*
 * Checks how the clock's settings are read from a store and which of them are written back, with a
 * store in memory that keeps numbers by key and notes the keys asked for. ReadClockSettings fills
 * one record at the start, and StorePositionAtExit later takes that record together with the final
 * place, so it is the start-up record that decides whether the place is stored. Scheme colours and
 * the two on/off switches have tests of their own. Many checks compare the store's whole content,
 * so that a stray write shows up as well as a missing one.
 */
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "MemorySettingsStore.h"
#include "Settings.h"

namespace {

TEST(Settings, EmptyStoreGivesEveryDefaultInKeyOrder)
{
    MemorySettingsStore store;
    const ClockSettings s = ReadClockSettings(store);

    // Plain numbers instead of the kDefault constants, so a changed default fails here.
    EXPECT_EQ(s.nScheme, 3);
    EXPECT_EQ(s.nFace, 7);
    EXPECT_EQ(s.nHands, 11);
    EXPECT_EQ(s.nMode, 13);
    EXPECT_EQ(s.nPosition, 21);
    EXPECT_EQ(s.nPosX, 300);
    EXPECT_EQ(s.nPosY, 100);
    EXPECT_EQ(s.nFormat, 22);
    EXPECT_EQ(s.rgbWindow, (RgbTriple{255, 255, 238}));
    // The window colour has no key of its own; it follows from radio. A key added, left out or
    // read in another order fails this check.
    EXPECT_EQ(store.reads, (std::vector<std::string>{"radio", "face", "hands", "show", "aboutpos", "position_x",
                                                     "position_y", "format"}));
}

struct SchemeCase {
    int scheme;
    // Dialog colours hold red in the lowest byte and blue in the highest of the three, the reverse
    // of how the triple is listed: 0xEEFFFF is red FF, green FF, blue EE, the same colour as {255,
    // 255, 238}.
    std::uint32_t background;
    std::uint32_t text;
    RgbTriple window;
};

TEST(Settings, EachSchemeGivesItsDialogColoursAndWindowTriple)
{
    const SchemeCase cases[] = {
        {1, 0x000000u, 0xC0C0C0u, {0, 0, 0}},
        {2, 0xC0C0C0u, 0x000000u, {192, 192, 192}},
        {3, 0xEEFFFFu, 0x000000u, {255, 255, 238}},
        {4, 0xFFFFFFu, 0x000000u, {255, 255, 255}},
    };
    for (const SchemeCase& c : cases) {
        SCOPED_TRACE(c.scheme);
        MemorySettingsStore store;
        store.values["radio"] = c.scheme;
        const ClockSettings s = ReadClockSettings(store);
        const auto colours = SchemeColoursFor(c.scheme);
        // Must stop the test when there are no colours, because the lines below look inside the
        // optional.
        ASSERT_TRUE(colours.has_value());
        EXPECT_EQ(colours->background, c.background);
        EXPECT_EQ(colours->text, c.text);
        EXPECT_EQ(colours->window, c.window);
        EXPECT_EQ(s.rgbWindow, c.window);
    }
}

TEST(Settings, UnknownSchemeHasNoDialogColoursAndKeepsBlackWindow)
{
    // 0 and 5 lie just outside the known codes 1 to 4. The unknown code itself is kept in nScheme
    // and only the window colour falls back to black, unlike a missing value, which gives scheme 3
    // and its creme.
    for (const int scheme : {0, 5, -1, 9, INT_MIN, INT_MAX}) {
        SCOPED_TRACE(scheme);
        MemorySettingsStore store;
        store.values["radio"] = scheme;
        const ClockSettings s = ReadClockSettings(store);
        EXPECT_FALSE(SchemeColoursFor(scheme).has_value());
        EXPECT_EQ(s.nScheme, scheme);
        EXPECT_EQ(s.rgbWindow, (RgbTriple{0, 0, 0}));
    }
}

TEST(Settings, ValuesAreReadUnchangedWhateverTheyHold)
{
    for (const int value : {-50, INT_MIN, INT_MAX, 0, 99}) {
        SCOPED_TRACE(value);
        MemorySettingsStore store;
        // Two keys are left out because their values have further effects: radio also picks the
        // window colour, and an unknown format is read as 22.
        for (const char* key : {"face", "hands", "show", "aboutpos", "position_x", "position_y"}) {
            store.values[key] = value;
        }
        const ClockSettings s = ReadClockSettings(store);
        EXPECT_EQ(s.nFace, value);
        EXPECT_EQ(s.nHands, value);
        EXPECT_EQ(s.nMode, value);
        EXPECT_EQ(s.nPosition, value);
        EXPECT_EQ(s.nPosX, value);
        EXPECT_EQ(s.nPosY, value);
    }
}

TEST(Settings, PositionIsStoredAtExitOnlyForCustomStart)
{
    struct Case {
        int startCode;
        bool stored;
    };
    // Only 21 stores the place. 17 and 20 are known codes for other places, while 99 and 0 are
    // unknown and count as not custom.
    for (const Case c : {Case{21, true}, Case{17, false}, Case{20, false}, Case{99, false}, Case{0, false}}) {
        SCOPED_TRACE(c.startCode);
        MemorySettingsStore store;
        ClockSettings atStart;
        atStart.nPosition = c.startCode;
        StorePositionAtExit(store, atStart, -50, INT_MAX);
        if (c.stored) {
            // Comparing the whole map proves that these two keys are all that was written, and
            // that the coordinates are neither clamped nor changed.
            EXPECT_EQ(store.values, (std::map<std::string, int>{{"position_x", -50}, {"position_y", INT_MAX}}));
        } else {
            EXPECT_TRUE(store.values.empty());
        }
    }
}

TEST(Settings, ExitFollowsTheModeReadAtStartNotTheOneStoredSince)
{
    // The options dialog stores a new position code while the panel runs; it takes effect at the
    // next start, so the exit still follows the code the panel started with.
    struct Case {
        int atStart;
        int storedSince;
        bool stored;
    };
    for (const Case c : {Case{21, 17, true}, Case{17, 21, false}}) {
        SCOPED_TRACE(c.atStart);
        MemorySettingsStore store;
        store.values["aboutpos"] = c.atStart;
        // Must be read before the new code is stored; a record read afterwards would carry that
        // code and turn both cases round.
        const ClockSettings atStart = ReadClockSettings(store);
        store.WriteInt("Config", "aboutpos", c.storedSince);
        // Makes sure that the store really holds the new code, so that the exit below has
        // something to ignore.
        EXPECT_EQ(ReadClockSettings(store).nPosition, c.storedSince);

        StorePositionAtExit(store, atStart, 140, 60);
        // In the first case the start code 21 stores the place although 17 is in the store by
        // then; in the second, 17 at the start stores nothing in spite of the later 21.
        EXPECT_EQ(store.values.count("position_x"), c.stored ? 1u : 0u);
        EXPECT_EQ(store.values.count("position_y"), c.stored ? 1u : 0u);
        EXPECT_EQ(store.values["aboutpos"], c.storedSince);
    }
}

// The system menu's switches: "Always on top" and the notification-area icon.
struct Switch {
    // Each row pairs a key with its own read and store functions, so both switches run through the
    // same checks and a new one needs only a row.
    const char* pszKey;
    bool (*pfnRead)(SettingsStore&);
    void (*pfnStore)(SettingsStore&, bool);
};
const Switch kSwitches[] = {{"topmost", &ReadTopmost, &StoreTopmost}, {"tray", &ReadTray, &StoreTray}};

TEST(Settings, SwitchesAreOnOnlyForAStoredOne)
{
    for (const Switch& sw : kSwitches) {
        SCOPED_TRACE(sw.pszKey);
        MemorySettingsStore empty;
        EXPECT_FALSE(sw.pfnRead(empty));
        // Reading a switch asks for its own key, once, and for no other.
        EXPECT_EQ(empty.reads, std::vector<std::string>{sw.pszKey});
        // Only exactly 1 means on; a test for non-zero would also take 2 and -1. 257 is 0x101,
        // whose lowest byte is 1, so it would pass for on if the number were cut to a byte on the
        // way.
        for (const auto& [nStored, bOn] : std::vector<std::pair<int, bool>>{
                 {0, false}, {1, true}, {2, false}, {-1, false}, {INT_MIN, false}, {INT_MAX, false}, {257, false}}) {
            MemorySettingsStore store;
            store.values[sw.pszKey] = nStored;
            EXPECT_EQ(sw.pfnRead(store), bOn) << nStored;
        }
    }
}

TEST(Settings, SwitchesAreStoredAsZeroOrOneAndReadBack)
{
    for (const Switch& sw : kSwitches) {
        SCOPED_TRACE(sw.pszKey);
        MemorySettingsStore store;
        sw.pfnStore(store, true);
        EXPECT_EQ(store.values, (std::map<std::string, int>{{sw.pszKey, 1}}));
        EXPECT_TRUE(sw.pfnRead(store));
        sw.pfnStore(store, false);
        // Switching off stores a 0 and does not remove the key.
        EXPECT_EQ(store.values, (std::map<std::string, int>{{sw.pszKey, 0}}));
        EXPECT_FALSE(sw.pfnRead(store));
    }
}

}  // namespace

TEST(Settings, AnyOneValueReadsAsItselfTheRestAsDefaultsAndTheStoreKeepsAllButTheCustomPlace)
{
    // Whatever one value of the store holds, start-up takes it as it is and the others at their
    // defaults, and the exit stores the place only when the position code read is custom (21).
    struct Key {
        const char* name;
        // A pointer to a member lets the table name the field that belongs to each key, so one
        // loop can check them all. The format key is missing here because it does not read back
        // every value as itself.
        int ClockSettings::*field;
        int first;  // the codes the key knows, first to last; the place has none
        int last;
    };
    const Key keys[] = {
        {"radio", &ClockSettings::nScheme, 1, 4},        {"face", &ClockSettings::nFace, 5, 8},
        {"hands", &ClockSettings::nHands, 9, 12},        {"show", &ClockSettings::nMode, 13, 16},
        {"aboutpos", &ClockSettings::nPosition, 17, 21}, {"position_x", &ClockSettings::nPosX, 0, 1023},
        {"position_y", &ClockSettings::nPosY, 0, 767},
    };
    // The lambda is called on the spot, so the defaults come from the real reading code and can
    // still be const.
    const ClockSettings defaults = [] {
        MemorySettingsStore empty;
        return ReadClockSettings(empty);
    }();
    for (const Key& key : keys) {
        // Besides the extremes, each key gets its first and last code and the values just outside
        // them: for face 4, 5, 8 and 9. Some values repeat, which does no harm as each round has a
        // new store.
        for (const int value : {0, -1, INT_MIN, INT_MAX, key.first - 1, key.first, key.last, key.last + 1}) {
            SCOPED_TRACE(testing::Message() << key.name << " = " << value);
            MemorySettingsStore store;
            store.values[key.name] = value;
            const ClockSettings s = ReadClockSettings(store);
            for (const Key& other : keys) {
                // Comparing addresses tells whether this is the row under test; that field must
                // show the value and the others their defaults.
                EXPECT_EQ(s.*other.field, &other == &key ? value : defaults.*other.field) << other.name;
            }

            StorePositionAtExit(store, s, 640, 480);
            std::map<std::string, int> after{{key.name, value}};
            // The default position code is itself 21, so the place is stored in every round except
            // those that give aboutpos another code. With radio = 0 the store ends with radio 0,
            // position_x 640 and position_y 480; with aboutpos = 17 it ends with that one value.
            // Where position_x itself is tested, 640 replaces the tested value.
            if (s.nPosition == 21) {
                after["position_x"] = 640;
                after["position_y"] = 480;
            }
            EXPECT_EQ(store.values, after);
        }
    }
}

TEST(Settings, FormatReadsAsOneOfItsThreeCodesTheFirstLookForAnyOther)
{
    // The row format changes the panel's texts at once, so an unknown code must not leave the
    // panel without one: it shows the first look (22), as an absent value does.
    const struct {
        // 21 and 25 are the neighbours of the known codes 22 to 24. Both read as 22, not as the
        // nearest code, which for 25 would be 24.
        int stored;
        int read;
    } cases[] = {{22, 22}, {23, 23}, {24, 24}, {21, 22}, {25, 22}, {0, 22}, {-1, 22}, {INT_MIN, 22}, {INT_MAX, 22}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        MemorySettingsStore store;
        store.values["format"] = c.stored;
        const ClockSettings s = ReadClockSettings(store);
        EXPECT_EQ(s.nFormat, c.read);
        // The other settings keep their defaults: an unknown format affects only itself.
        EXPECT_EQ(s.nScheme, 3);
        EXPECT_EQ(s.nPosX, 300);
        // Reading never writes, so the stored value stays for a later version that knows it.
        EXPECT_EQ(store.values, (std::map<std::string, int>{{"format", c.stored}}));
    }
}
