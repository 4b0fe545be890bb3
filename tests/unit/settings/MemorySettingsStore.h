#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Settings.h"

// A settings store kept in memory, for the tests of what reads and writes the settings: a write
// stores exactly what the map then holds, and each read's key is recorded in order. Only "Config"
// is asked for: the program has no other section.
class MemorySettingsStore final : public SettingsStore {
public:
    std::map<std::string, int> values;
    std::vector<std::string> reads;

    int ReadInt(const char* section, const char* key, int nDefault) override
    {
        EXPECT_STREQ(section, "Config");
        reads.emplace_back(key);
        const auto it = values.find(key);
        return it == values.end() ? nDefault : it->second;
    }
    bool WriteInt(const char* section, const char* key, int nValue) override
    {
        EXPECT_STREQ(section, "Config");
        values[key] = nValue;
        return true;
    }
};
