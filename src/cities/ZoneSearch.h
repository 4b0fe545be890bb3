#pragma once

#include <string_view>
#include <vector>

#include "ZoneList.h"

// The zones a text typed into a zone list finds: those whose display name or key contains it,
// ignoring case and accents in any script (SearchFolded). Indexes into zones; those where the
// text begins a word come first ("kat" finds "Kathmandu" before "Ekaterinburg"), each group in
// the list's own order. An empty text finds nothing.
std::vector<size_t> FindZones(const std::vector<ZoneEntry>& zones, std::string_view typed);

// Whether text, folded as the search folds it, contains typed (folded too): 0 none, 1 inside a
// word, 2 at the start of one. For the list's other entries (a row's built-in city).
int SearchMatch(std::string_view text, std::string_view typed);
