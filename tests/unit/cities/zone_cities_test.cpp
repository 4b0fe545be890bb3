// The zone search's cities against CLDR itself, read here apart from the build's generator: every
// tz zone that windowsZones.xml maps to a Windows key is a city of that key, and typing its name
// finds the key and names the row after it.
#include <gtest/gtest.h>

#include <expat.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ZoneSearch.h"

// How gtest shows a zone found when a case fails (found with ADL, beside ZoneFound).
inline void PrintTo(const ZoneFound& f, std::ostream* out) { *out << "{" << f.zone << ", \"" << f.city << "\"}"; }

namespace {

struct Mapping {
    std::string key;
    std::string tz;
};

// What the files hold, as expat reads them.
struct Reading {
    std::vector<Mapping> mappings;  // windowsZones.xml: each tz zone once per key
    std::set<std::pair<std::string, std::string>> seen;
    std::map<std::string, std::string> cities;  // a locale file: tz -> <exemplarCity> (no alt forms)
    std::string zone;
    bool bInCity = false;
    std::string city;
};

const char* AttributeOf(const XML_Char** attributes, const std::string& name)
{
    for (; attributes[0]; attributes += 2) {
        if (name == attributes[0]) {
            return attributes[1];
        }
    }
    return nullptr;
}

void XMLCALL Start(void* data, const XML_Char* element, const XML_Char** attributes)
{
    auto& r = *static_cast<Reading*>(data);
    const std::string name = element;
    if (name == "mapZone") {
        const std::string key = AttributeOf(attributes, "other");
        std::istringstream zones(AttributeOf(attributes, "type"));
        for (std::string tz; zones >> tz;) {
            if (r.seen.emplace(key, tz).second) {
                r.mappings.push_back({key, tz});
            }
        }
    } else if (name == "zone") {
        r.zone = AttributeOf(attributes, "type");
    } else if (name == "exemplarCity" && !r.zone.empty() && !AttributeOf(attributes, "alt")) {
        r.bInCity = true;
        r.city.clear();
    }
}

void XMLCALL End(void* data, const XML_Char* element)
{
    auto& r = *static_cast<Reading*>(data);
    const std::string name = element;
    if (name == "exemplarCity" && r.bInCity) {
        r.cities[r.zone] = r.city;
        r.bInCity = false;
    } else if (name == "zone") {
        r.zone.clear();
    }
}

void XMLCALL Text(void* data, const XML_Char* text, int length)
{
    auto& r = *static_cast<Reading*>(data);
    if (r.bInCity) {
        r.city.append(text, static_cast<size_t>(length));
    }
}

Reading Read(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    const std::string xml = text.str();
    Reading reading;
    XML_Parser parser = XML_ParserCreate("UTF-8");
    XML_SetUserData(parser, &reading);
    XML_SetElementHandler(parser, Start, End);
    XML_SetCharacterDataHandler(parser, Text);
    const bool bRead = XML_Parse(parser, xml.data(), static_cast<int>(xml.size()), 1) == XML_STATUS_OK;
    XML_ParserFree(parser);
    EXPECT_TRUE(bRead) << path;
    return reading;
}

std::vector<Mapping> WindowsZones() { return Read(TALLIMER_CLDR_DIR "/supplemental/windowsZones.xml").mappings; }

std::map<std::string, std::string> ExemplarCities(const std::string& locale)
{
    return Read(std::string(TALLIMER_CLDR_DIR "/main/") + locale + ".xml").cities;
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
// (display names empty: only the cities and the keys match), finds its own key first, so that
// Enter takes it, and names the row after itself.
TEST(ZoneCities, EveryCityFindsTheWindowsZoneCldrMapsItToFirst)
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
        for (const std::string_view typed : {c.name, c.tzName}) {
            const std::vector<ZoneFound> found = FindZones(zones, typed, "en");
            ASSERT_FALSE(found.empty()) << "nothing found by " << typed;
            EXPECT_EQ(found.front(), (ZoneFound{own, std::string(c.name)})) << "typed " << typed;
        }
    }
}

}  // namespace
