#include "ColumnFit.h"

#include <algorithm>
#include <cstdint>

namespace {

// Takes total from the parts in proportion to each (their sum at least total), rounded so that
// exactly total goes.
std::vector<int> Shares(const std::vector<int>& parts, int total)
{
    std::vector<int> taken(parts.size(), 0);
    int partsLeft = 0;
    for (const int part : parts) {
        partsLeft += part;
    }
    int totalLeft = total;
    for (size_t i = 0; i < parts.size(); ++i) {
        taken[i] = partsLeft > 0 ? static_cast<int>(std::int64_t{parts[i]} * totalLeft / partsLeft) : 0;
        partsLeft -= parts[i];
        totalLeft -= taken[i];
    }
    return taken;
}

}  // namespace

std::vector<ColumnPlace> FitColumns(std::span<const OptionColumn> columns, int right)
{
    std::vector<ColumnPlace> places;
    bool bFits = true;
    for (const OptionColumn& column : columns) {
        places.push_back({column.left, column.width});
        bFits = bFits && column.needed <= column.width;
    }
    if (columns.empty() || (bFits && columns.back().left + columns.back().width <= right)) {
        return places;
    }
    std::vector<int> gaps{0};  // before each column; the first's is its left edge, which stays
    std::vector<int> widths;
    std::vector<int> slacks;
    std::vector<int> needs;
    int total = 0;
    for (size_t i = 0; i < columns.size(); ++i) {
        if (i > 0) {
            gaps.push_back(std::max(0, columns[i].left - (columns[i - 1].left + columns[i - 1].width)));
        }
        needs.push_back(std::max(0, columns[i].needed));
        widths.push_back(std::max(columns[i].width, needs.back()));
        slacks.push_back(widths.back() - needs.back());
        total += gaps.back() + widths.back();
    }
    int shortage = columns.front().left + total - right;
    if (shortage > 0) {
        // Room a column has beyond its texts goes first, each giving its share of the shortage.
        int slack = 0;
        for (const int s : slacks) {
            slack += s;
        }
        const std::vector<int> taken = Shares(slacks, std::min(slack, shortage));
        for (size_t i = 0; i < widths.size(); ++i) {
            widths[i] -= taken[i];
        }
        shortage -= std::min(slack, shortage);
    }
    if (shortage > 0) {
        // Then the gaps between the columns, down to a quarter of each.
        std::vector<int> spare;
        int spareTotal = 0;
        for (const int gap : gaps) {
            spare.push_back(gap - gap / 4);
            spareTotal += spare.back();
        }
        const std::vector<int> taken = Shares(spare, std::min(spareTotal, shortage));
        for (size_t i = 0; i < gaps.size(); ++i) {
            gaps[i] -= taken[i];
        }
        shortage -= std::min(spareTotal, shortage);
    }
    if (shortage > 0) {
        // Not even the texts fit: each column gives up its texts' share of what is still missing.
        const std::vector<int> taken = Shares(widths, shortage);
        for (size_t i = 0; i < widths.size(); ++i) {
            widths[i] -= taken[i];
        }
    }
    int x = columns.front().left;
    for (size_t i = 0; i < columns.size(); ++i) {
        x += gaps[i];
        places[i] = {x, widths[i]};
        x += widths[i];
    }
    return places;
}
