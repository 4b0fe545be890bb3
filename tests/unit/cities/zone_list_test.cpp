#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZoneList.h"

namespace {

TEST(ZoneList, OffsetComesFromTheDisplayNamesPrefix)
{
    struct Case {
        const char* display;
        std::optional<int> minutes;
    };
    const Case cases[] = {
        {"(UTC) Coordinated Universal Time", 0},
        {"(UTC+00:00) Dublin, Edinburgh, Lisbon, London", 0},
        {"(UTC+05:45) Kathmandu", 345},
        {"(UTC-03:30) Newfoundland", -210},
        {"(UTC+14:00) Kiritimati Island", 840},
        {"(UTC-12:00) International Date Line West", -720},
        {"(UTC+5:30) Chennai", std::nullopt},
        {"(UTC+05:30 Chennai", std::nullopt},
        {"UTC+05:30 Chennai", std::nullopt},
        {"Somewhere", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DisplayOffsetMinutes(c.display), c.minutes) << c.display;
    }
}

TEST(ZoneList, IsOrderedByOffsetThenByDisplayNameAsWindowsOrdersIt)
{
    std::vector<ZoneEntry> zones = {
        {"Nepal Standard Time", "(UTC+05:45) Kathmandu", -345},
        {"UTC", "(UTC) Coordinated Universal Time", 0},
        {"Line Islands Standard Time", "(UTC+14:00) Kiritimati Island", -840},
        {"Greenwich Standard Time", "(UTC+00:00) Monrovia, Reykjavik", 0},
        {"Sri Lanka Standard Time", "(UTC+05:30) Sri Jayawardenepura", -330},
        {"Cape Verde Standard Time", "(UTC-01:00) Cabo Verde Is.", 60},
        {"Chatham Islands Standard Time", "(UTC+12:45) Chatham Islands", -765},
        {"No Prefix Standard Time", "Somewhere", -335},  // +05:35 by its Bias
        {"GMT Standard Time", "(UTC+00:00) Dublin, Edinburgh, Lisbon, London", 0},
        {"Newfoundland Standard Time", "(UTC-03:30) Newfoundland", 210},
        {"India Standard Time", "(UTC+05:30) Chennai, Kolkata, Mumbai, New Delhi", -330},
        {"Azores Standard Time", "(UTC-01:00) Azores", 60},
        {"Dateline Standard Time", "(UTC-12:00) International Date Line West", 720},
    };
    SortZoneList(zones);
    std::vector<std::string> keys;
    for (const ZoneEntry& zone : zones) {
        keys.push_back(zone.strKey);
    }
    const std::vector<std::string> expected = {
        "Dateline Standard Time",
        "Newfoundland Standard Time",
        "Azores Standard Time",
        "Cape Verde Standard Time",
        "UTC",
        "GMT Standard Time",
        "Greenwich Standard Time",
        "India Standard Time",
        "Sri Lanka Standard Time",
        "No Prefix Standard Time",
        "Nepal Standard Time",
        "Chatham Islands Standard Time",
        "Line Islands Standard Time",
    };
    EXPECT_EQ(keys, expected);
}

}  // namespace
