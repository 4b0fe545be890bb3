#include "ColumnFit.h"

#include <algorithm>

std::vector<ColumnPlace> FitColumns(std::span<const OptionColumn> columns, int right)
{
    std::vector<ColumnPlace> places;
    bool bFits = true;
    for (const OptionColumn& column : columns) {
        places.push_back({column.left, column.width});
        bFits = bFits && column.needed <= column.width;
    }
    if (bFits || columns.empty()) {
        return places;
    }
    int gaps = 0;
    int widths = 0;
    for (size_t i = 0; i < columns.size(); ++i) {
        if (i > 0) {
            gaps += std::max(0, columns[i].left - (columns[i - 1].left + columns[i - 1].width));
        }
        widths += std::max(columns[i].width, columns[i].needed);
    }
    const int room = right - columns.front().left - gaps;
    int x = columns.front().left;
    for (size_t i = 0; i < columns.size(); ++i) {
        if (i > 0) {
            x += std::max(0, columns[i].left - (columns[i - 1].left + columns[i - 1].width));
        }
        int width = std::max(columns[i].width, columns[i].needed);
        if (widths > room && widths > 0) {
            width = static_cast<int>(static_cast<long long>(width) * room / widths);
        }
        places[i] = {x, width};
        x += width;
    }
    return places;
}
