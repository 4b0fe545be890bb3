/*
 * Checks how the clock's settings are read at start-up, how a scheme becomes colours, and when a
 * position is stored at exit. The functions under test reach their values through the
 * SettingsStore interface, so MemoryStore can hand them chosen values and record the keys read and
 * the colours set. ReadAll runs the three reading steps in a fixed order, and the test of the
 * defaults relies on that order for its list of keys. Each case builds a store of its own, so
 * nothing carries over from one to the next.
 */
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Settings.h"

namespace {

// An in-memory settings store that records what start-up asks of it.
class MemoryStore final : public SettingsStore {
public:
    std::map<std::string, int> values;  // "Config" only: the program has no other section
    // Keys in the order they were asked for, repeats included, so that a key read twice or out of
    // turn shows up.
    std::vector<std::string> reads;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> colourCalls;
    bool writable = true;

    int ReadInt(const char* section, const char* key, int nDefault) override
    {
        EXPECT_STREQ(section, "Config");
        reads.emplace_back(key);
        // Looked up with find and not with [], which would add the absent key with 0 and so change
        // what later reads return.
        const auto it = values.find(key);
        return it == values.end() ? nDefault : it->second;
    }
    bool WriteInt(const char* section, const char* key, int nValue) override
    {
        EXPECT_STREQ(section, "Config");
        if (!writable) {
            return false;
        }
        values[key] = nValue;
        return true;
    }
    void SetDialogColours(std::uint32_t background, std::uint32_t text) override
    {
        colourCalls.emplace_back(background, text);
    }
};

// The scheme comes first, then the choices, then the position; the expected key list in the first
// test depends on this order.
ClockSettings ReadAll(MemoryStore& store)
{
    ClockSettings settings;
    ReadScheme(store, settings);
    ReadChoices(store, settings);
    ReadPosition(store, settings);
    return settings;
}

TEST(Settings, EmptyStoreGivesEveryDefaultInKeyOrder)
{
    MemoryStore store;
    const ClockSettings s = ReadAll(store);

    EXPECT_EQ(s.nScheme, 3);
    EXPECT_EQ(s.nFace, 7);
    EXPECT_EQ(s.nHands, 11);
    EXPECT_EQ(s.nMode, 13);
    EXPECT_EQ(s.nPosition, 21);
    EXPECT_EQ(s.nPosX, 300);
    EXPECT_EQ(s.nPosY, 100);
    EXPECT_EQ(s.rgbWindow, (RgbTriple{255, 255, 238}));
    ASSERT_EQ(store.colourCalls.size(), 1u);
    // The same colour as the triple above in the other byte order: red is the lowest byte and blue
    // the highest, so 255, 255, 238 becomes 0xEEFFFF.
    EXPECT_EQ(store.colourCalls[0].first, 0xEEFFFFu);  // cream background
    EXPECT_EQ(store.colourCalls[0].second, 0x000000u);
    // The whole list is compared, so an extra read fails as surely as a missing one.
    EXPECT_EQ(store.reads,
              (std::vector<std::string>{"radio", "face", "hands", "show", "aboutpos", "position_x", "position_y"}));
}

struct SchemeCase {
    int scheme;
    std::uint32_t background;
    std::uint32_t text;
    RgbTriple window;
};

TEST(Settings, EachSchemeSetsItsDialogColoursAndWindowTriple)
{
    const SchemeCase cases[] = {
        {1, 0x000000u, 0xC0C0C0u, {0, 0, 0}},
        {2, 0xC0C0C0u, 0x000000u, {192, 192, 192}},
        {3, 0xEEFFFFu, 0x000000u, {255, 255, 238}},
        {4, 0xFFFFFFu, 0x000000u, {255, 255, 255}},
    };
    // Each scheme must make exactly one colour call; the count is asserted first because the lines
    // after it index the first call.
    for (const SchemeCase& c : cases) {
        SCOPED_TRACE(c.scheme);
        MemoryStore store;
        store.values["radio"] = c.scheme;
        const ClockSettings s = ReadAll(store);
        ASSERT_EQ(store.colourCalls.size(), 1u);
        EXPECT_EQ(store.colourCalls[0].first, c.background);
        EXPECT_EQ(store.colourCalls[0].second, c.text);
        EXPECT_EQ(s.rgbWindow, c.window);
    }
}

TEST(Settings, UnknownSchemeMakesNoColourCallAndKeepsBlackWindow)
{
    // A stored scheme outside 1 to 4 is not replaced by the default 3: the number stays in
    // nScheme, and only the colours are left alone. The two extremes would show a table indexed
    // without a range check.
    for (const int scheme : {0, 5, -1, 9, INT_MIN, INT_MAX}) {
        SCOPED_TRACE(scheme);
        MemoryStore store;
        store.values["radio"] = scheme;
        const ClockSettings s = ReadAll(store);
        EXPECT_TRUE(store.colourCalls.empty());
        EXPECT_EQ(s.nScheme, scheme);
        EXPECT_EQ(s.rgbWindow, (RgbTriple{0, 0, 0}));
    }
}

TEST(Settings, ValuesAreReadUnchangedWhateverTheyHold)
{
    for (const int value : {-50, INT_MIN, INT_MAX, 0, 99}) {
        SCOPED_TRACE(value);
        MemoryStore store;
        // The scheme's key is left out, so it falls to its default and the colour step stays out
        // of this test.
        for (const char* key : {"face", "hands", "show", "aboutpos", "position_x", "position_y"}) {
            store.values[key] = value;
        }
        const ClockSettings s = ReadAll(store);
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
    // Only 21 stores, the code that an empty store also gives as the start position. The neighbour
    // 20 and the unknown 99 show that the test is for that one value and not for a range.
    for (const Case c : {Case{21, true}, Case{17, false}, Case{20, false}, Case{99, false}, Case{0, false}}) {
        SCOPED_TRACE(c.startCode);
        MemoryStore store;
        StorePositionAtExit(store, c.startCode, -50, INT_MAX);
        if (c.stored) {
            // The whole map is compared, so a write to another key would fail too. Both numbers
            // arrive as given, without being fitted to a screen.
            EXPECT_EQ(store.values, (std::map<std::string, int>{{"position_x", -50}, {"position_y", INT_MAX}}));
        } else {
            EXPECT_TRUE(store.values.empty());
        }
    }
}

TEST(Settings, WrittenCodeReadsBackButStartupCopyStays)
{
    MemoryStore store;
    // A copy taken before the write: what start-up read must keep 21 while a fresh read already
    // sees 17.
    const ClockSettings atStart = ReadAll(store);
    store.WriteInt("Config", "aboutpos", 17);
    EXPECT_EQ(ReadAll(store).nPosition, 17);
    EXPECT_EQ(atStart.nPosition, 21);
}

}  // namespace
