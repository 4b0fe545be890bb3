// The zone search's cities against CLDR itself, read here apart from the build's generator: every
// tz zone that windowsZones.xml maps to a Windows key is a city of that key, and typing its name
// finds the key and names the row after it.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ZoneSearch.h"

namespace {

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The value of attribute name in the element text, "" without it.
std::string Attribute(const std::string& element, const std::string& name)
{
    const std::string start = " " + name + "=\"";
    const size_t at = element.find(start);
    if (at == std::string::npos) {
        return std::string();
    }
    const size_t from = at + start.size();
    return element.substr(from, element.find('"', from) - from);
}

struct Mapping {
    std::string key;
    std::string tz;
};

// Every <mapZone>, each of its tz zones once per key, in file order.
std::vector<Mapping> WindowsZones()
{
    const std::string xml = ReadAll(TALLIMER_CLDR_DIR "/supplemental/windowsZones.xml");
    std::vector<Mapping> mappings;
    std::set<std::pair<std::string, std::string>> seen;
    for (size_t at = xml.find("<mapZone "); at != std::string::npos; at = xml.find("<mapZone ", at + 1)) {
        const std::string element = xml.substr(at, xml.find('>', at) - at);
        std::istringstream zones(Attribute(element, "type"));
        for (std::string tz; zones >> tz;) {
            if (seen.emplace(Attribute(element, "other"), tz).second) {
                mappings.push_back({Attribute(element, "other"), tz});
            }
        }
    }
    return mappings;
}

// tz -> <exemplarCity> of one locale file (no alt forms).
std::map<std::string, std::string> ExemplarCities(const std::string& locale)
{
    const std::string xml = ReadAll(std::string(TALLIMER_CLDR_DIR "/main/") + locale + ".xml");
    std::map<std::string, std::string> cities;
    for (size_t at = xml.find("<zone type=\""); at != std::string::npos; at = xml.find("<zone type=\"", at + 1)) {
        const size_t end = xml.find("</zone>", at);
        const std::string element = xml.substr(at, end - at);
        const std::string open = "<exemplarCity>";
        if (const size_t city = element.find(open); city != std::string::npos) {
            const size_t from = city + open.size();
            cities[Attribute(element, "type")] = element.substr(from, element.find('<', from) - from);
        }
    }
    return cities;
}

bool NamesAPlace(const std::string& tz) { return tz.find('/') != std::string::npos && !tz.starts_with("Etc/"); }

std::string TzName(const std::string& tz)
{
    std::string name = tz.substr(tz.rfind('/') + 1);
    std::replace(name.begin(), name.end(), '_', ' ');
    return name;
}

TEST(ZoneCities, HoldEveryCityWindowsZonesMapsWithItsEnglishNames)
{
    const std::vector<Mapping> mappings = WindowsZones();
    ASSERT_GT(mappings.size(), 400u) << "CLDR's windowsZones.xml was not read";
    const std::map<std::string, std::string> root = ExemplarCities("root");
    const std::map<std::string, std::string> en = ExemplarCities("en");
    ASSERT_EQ(root.at("Asia/Calcutta"), "Kolkata");

    std::set<std::string> expected;
    for (const Mapping& m : mappings) {
        if (NamesAPlace(m.tz)) {
            const std::string name = en.contains(m.tz)     ? en.at(m.tz)
                                     : root.contains(m.tz) ? root.at(m.tz)
                                                           : TzName(m.tz);
            expected.insert(m.key + " | " + m.tz + " | " + name + " | " + TzName(m.tz));
        }
    }
    std::set<std::string> generated;
    for (const ZoneCity& c : ZoneCities("en")) {
        EXPECT_EQ(c.name, c.english);
        generated.insert(std::string(c.key) + " | " + std::string(c.tz) + " | " + std::string(c.name) + " | " +
                         std::string(c.tzName));
    }
    EXPECT_EQ(generated, expected);
}

// Each city, typed by its name and by its tz name, over a list of every Windows key CLDR knows
// (display names empty: only the cities and the keys match), finds its own key; typed by its
// name, it names the row after itself.
TEST(ZoneCities, EveryCityFindsTheWindowsZoneCldrMapsItTo)
{
    std::vector<ZoneEntry> zones;
    std::map<std::string, size_t> index;
    for (const Mapping& m : WindowsZones()) {
        if (index.emplace(m.key, zones.size()).second) {
            zones.push_back(ZoneEntry{m.key, "", 0});
        }
    }
    const std::vector<ZoneCity> cities = ZoneCities("en");
    ASSERT_GT(cities.size(), 400u);
    for (const ZoneCity& c : cities) {
        SCOPED_TRACE(std::string(c.key) + " | " + std::string(c.tz));
        const size_t own = index.at(std::string(c.key));
        const std::vector<ZoneFound> byName = FindZones(zones, c.name, "en");
        const auto found =
            std::find_if(byName.begin(), byName.end(), [&](const ZoneFound& f) { return f.zone == own; });
        ASSERT_NE(found, byName.end()) << "not found by " << c.name;
        EXPECT_EQ(found->city, c.name);
        const std::vector<ZoneFound> byTzName = FindZones(zones, c.tzName, "en");
        EXPECT_TRUE(std::any_of(byTzName.begin(), byTzName.end(), [&](const ZoneFound& f) { return f.zone == own; }))
            << "not found by " << c.tzName;
    }
}

}  // namespace
