#pragma once

#include <span>
#include <vector>

// One column of the options dialog's radio groups, in client pixels: where it stands, how wide
// the template made it and how wide its texts need it (label, and each button's text beside its
// circle).
struct OptionColumn {
    int left;
    int width;
    int needed;
};

struct ColumnPlace {
    int left;
    int width;
    friend bool operator==(const ColumnPlace&, const ColumnPlace&) = default;
};

// Where the columns (left to right) go: as they stand when each holds its texts and the last ends
// by right, so that a language whose texts fit (English) keeps the template's layout; otherwise
// each as wide as its texts or the template, whichever is wider, the gaps between them kept, from
// the first column's left edge. Where that passes right, the columns give up the room they have
// beyond their texts first, each in proportion to it, then the gaps between them, down to a
// quarter of each; only where the texts alone still do not fit does each column give up its share
// of the rest. The last then ends by right.
std::vector<ColumnPlace> FitColumns(std::span<const OptionColumn> columns, int right);
