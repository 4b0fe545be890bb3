/*
 * Searches the built-in table of zone cities for typed text and decides what a row is called when
 * its zone changes. The table is a set of parallel arrays: a record's position in kZoneCityRecords
 * is also its position in each language's names, and CitiesIn joins the two. CitiesOfZone cuts one
 * key's run out of the table, and both FindZones and NameForZoneChange read a zone's cities
 * through it. The search folds both sides before it compares them, while NameForZoneChange
 * compares cleaned names exactly.
 */
#include "ZoneSearch.h"

#include <algorithm>
#include <span>

#include "CityName.h"
#include "CityTable.h"
#include "UnicodeText.h"

namespace {

// The records must be sorted by key, because CitiesOfZone finds them by binary search. Moving or
// adding one means the same change in every language's names.
struct ZoneCityRecord {
    std::string_view key;
    std::string_view tz;
    std::string_view tzName;
};

struct ZoneCityLanguage {
    std::string_view language;
    std::span<const std::string_view> names;  // one for each record
};

#include "ZoneCities.inc"

static_assert(std::size(kZoneCityLanguages) > 0 && kZoneCityLanguages[0].language == "en",
              "English comes first: it is every other language's fallback");

// The code is compared whole, so one with a region added finds only a list stored under that same
// text, and otherwise gets English.
std::span<const std::string_view> NamesIn(std::string_view language)
{
    for (const ZoneCityLanguage& names : kZoneCityLanguages) {
        if (names.language == language) {
            return names.names;
        }
    }
    return kZoneCityLanguages[0].names;
}

std::vector<ZoneCity> CitiesIn(std::span<const ZoneCityRecord> records, std::string_view language)
{
    const std::span<const std::string_view> names = NamesIn(language);
    const std::span<const std::string_view> english = kZoneCityLanguages[0].names;
    std::vector<ZoneCity> cities;
    cities.reserve(records.size());
    for (const ZoneCityRecord& record : records) {
        // The index counts from the start of the whole table, not of the span: the third record of
        // a run that starts at 40 reads names[42]. So records must always be a part of
        // kZoneCityRecords itself, never a copy.
        const auto i = static_cast<size_t>(&record - kZoneCityRecords);
        cities.push_back(ZoneCity{record.key, record.tz, names[i], english[i], record.tzName});
    }
    return cities;
}

// A word begins at the start or after white space or punctuation of a display name or key.
bool StartsWord(const std::u32string& text, size_t at)
{
    if (at == 0) {
        return true;
    }
    const char32_t before = text[at - 1];
    return IsWhiteSpace(before) || std::u32string_view(U"(),.-/+:;&'\"").find(before) != std::u32string_view::npos;
}

// The best match over all occurrences: 0 none, 1 inside a word, 2 at a word's start. "an" in "san
// antonio" scores 1 at position 1, then 2 at position 4, which ends the search. typed must not be
// empty, since an empty text is found at position 0 and would score 2.
int MatchFolded(const std::u32string& text, const std::u32string& typed)
{
    int best = 0;
    for (size_t at = text.find(typed); at != std::u32string::npos && best < 2; at = text.find(typed, at + 1)) {
        best = StartsWord(text, at) ? 2 : 1;
    }
    return best;
}

int MatchText(std::string_view text, const std::u32string& typed)
{
    return MatchFolded(SearchFolded(CodePointsOf(text)), typed);
}

}  // namespace

std::vector<ZoneCity> ZoneCities(std::string_view language) { return CitiesIn(kZoneCityRecords, language); }

std::vector<ZoneCity> CitiesOfZone(std::string_view key, std::string_view language)
{
    // The comparison reads only the key, so the probe's other fields can stay empty. An unknown
    // key gives first == last, and so no cities.
    const auto [first, last] =
        std::equal_range(std::begin(kZoneCityRecords), std::end(kZoneCityRecords), ZoneCityRecord{key, {}, {}},
                         [](const ZoneCityRecord& a, const ZoneCityRecord& b) { return a.key < b.key; });
    return CitiesIn(std::span<const ZoneCityRecord>(first, last), language);
}

std::string_view BuiltInCityName(size_t nCity, std::string_view language)
{
    // The tz zones of CITY_TABLE's rows, in its order.
    static constexpr std::string_view kBuiltInZones[] = {"America/Los_Angeles", "America/New_York", "Europe/London",
                                                         "Europe/Berlin", "Asia/Tokyo"};
    static_assert(std::size(kBuiltInZones) == CITY_COUNT);
    if (nCity >= CITY_COUNT) {
        return {};
    }
    const std::string_view english = CITY_TABLE[nCity].szName;
    if (language == "en") {
        return english;
    }
    const std::span<const std::string_view> names = NamesIn(language);
    for (size_t i = 0; i < std::size(kZoneCityRecords); ++i) {
        // The table is ordered by key, not by tz, hence the walk from its start; the first record
        // with the tz gives the name.
        if (kZoneCityRecords[i].tz == kBuiltInZones[nCity]) {
            return names[i];
        }
    }
    return english;
}

int SearchMatch(std::string_view text, std::string_view typed)
{
    const std::u32string folded = SearchFolded(CodePointsOf(typed));
    return folded.empty() ? 0 : MatchText(text, folded);
}

std::vector<ZoneFound> FindZones(const std::vector<ZoneEntry>& zones, std::string_view typed, std::string_view language)
{
    const std::u32string folded = SearchFolded(CodePointsOf(typed));
    // Named exactly as typed, then the text at a word's start, then inside one.
    std::vector<ZoneFound> groups[3];
    if (folded.empty()) {
        return {};
    }
    for (size_t i = 0; i < zones.size(); ++i) {
        const int byZone = std::max(MatchText(zones[i].strDisplay, folded), MatchText(zones[i].strKey, folded));
        // Among a zone's cities one named exactly as typed comes before one whose name holds it.
        int byCity = 0;
        std::string_view city;
        for (const ZoneCity& each : CitiesOfZone(zones[i].strKey, language)) {
            int score = 0;
            for (const std::string_view name : {each.name, each.english, each.tzName}) {
                const std::u32string text = SearchFolded(CodePointsOf(name));
                // Twice the match leaves room for a point for equality: 5 named exactly so, 4 at a
                // word's start, 2 inside a word. For "bahia", Bahia scores 5 and Bahia Banderas 4.
                score = std::max(score, 2 * MatchFolded(text, folded) + (text == folded ? 1 : 0));
            }
            // Strictly greater, so that among equal cities the first one stays.
            if (score > byCity) {
                byCity = score;
                city = each.name;
            }
        }
        const bool bExact = byCity == 5;
        // Back to the 0..2 scale of byZone, so that the two can be compared; 5 and 4 both become
        // 2, which is why bExact is taken first.
        byCity /= 2;
        const int match = std::max(byZone, byCity);
        if (match == 0) {
            continue;
        }
        ZoneFound found{i, byCity >= byZone ? std::string(city) : std::string()};
        groups[bExact ? 0 : match == 2 ? 1 : 2].push_back(std::move(found));
    }
    std::vector<ZoneFound> all;
    for (std::vector<ZoneFound>& group : groups) {
        // Each group was filled in the order of zones, so joining them keeps that order within a
        // group.
        all.insert(all.end(), std::make_move_iterator(group.begin()), std::make_move_iterator(group.end()));
    }
    return all;
}

std::string NameForZoneChange(std::string_view name, const ZoneEntry* before, const ZoneEntry& after,
                              std::string_view city, std::string_view language)
{
    // Only the comparison uses the cleaned name; a name that stays is returned as it came in.
    const std::string cleaned = CleanCityName(name);
    bool bGiven = cleaned.empty();
    if (before && !bGiven) {
        bGiven = cleaned == FirstPlaceOfDisplayName(before->strDisplay);
        // The names are those of the current language, so one given under another language counts
        // as the user's own unless it is also the English or the tz name.
        for (const ZoneCity& each : CitiesOfZone(before->strKey, language)) {
            bGiven = bGiven || cleaned == each.name || cleaned == each.english || cleaned == each.tzName;
        }
    }
    if (!bGiven) {
        return std::string(name);
    }
    return city.empty() ? FirstPlaceOfDisplayName(after.strDisplay) : CleanCityName(city);
}
