/*
 * Ranks text matches by where they fall: both sides are folded, and a hit scores 2 at a word start
 * or 1 inside a word. FindZones groups zone indexes by that score, while SearchMatch returns it
 * for a single text.
 */
#include "ZoneSearch.h"

#include <algorithm>

#include "UnicodeText.h"

namespace {

// A word begins at the start or after white space or punctuation of a display name or key.
bool StartsWord(const std::u32string& text, size_t at)
{
    if (at == 0) {
        return true;
    }
    const char32_t before = text[at - 1];
    return IsWhiteSpace(before) || std::u32string_view(U"(),.-/+:;&'\"").find(before) != std::u32string_view::npos;
}

int MatchFolded(const std::u32string& text, const std::u32string& typed)
{
    int best = 0;
    // typed must not be empty, as it would match at 0 and score 2; both callers test this after
    // folding. Stepping by one also finds overlapping hits, and a word start ends the search.
    for (size_t at = text.find(typed); at != std::u32string::npos && best < 2; at = text.find(typed, at + 1)) {
        best = StartsWord(text, at) ? 2 : 1;
    }
    return best;
}

}  // namespace

int SearchMatch(std::string_view text, std::string_view typed)
{
    const std::u32string folded = SearchFolded(CodePointsOf(typed));
    return folded.empty() ? 0 : MatchFolded(SearchFolded(CodePointsOf(text)), folded);
}

std::vector<size_t> FindZones(const std::vector<ZoneEntry>& zones, std::string_view typed)
{
    const std::u32string folded = SearchFolded(CodePointsOf(typed));
    std::vector<size_t> atWord;
    std::vector<size_t> inside;
    if (folded.empty()) {
        return atWord;
    }
    for (size_t i = 0; i < zones.size(); ++i) {
        // The better of the two scores counts, so a zone is listed once.
        const int match = std::max(MatchFolded(SearchFolded(CodePointsOf(zones[i].strDisplay)), folded),
                                   MatchFolded(SearchFolded(CodePointsOf(zones[i].strKey)), folded));
        if (match == 2) {
            atWord.push_back(i);
        } else if (match == 1) {
            inside.push_back(i);
        }
    }
    atWord.insert(atWord.end(), inside.begin(), inside.end());
    return atWord;
}
