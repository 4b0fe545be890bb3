#pragma once

struct IconOrigin {
    int x;
    int y;
};

// Where a minimised panel draws its icon: centred, with integer division truncating toward zero.
constexpr IconOrigin CentredIcon(int clientWidth, int clientHeight, int iconWidth, int iconHeight)
{
    return IconOrigin{(clientWidth - iconWidth + 1) / 2, (clientHeight - iconHeight + 1) / 2};
}
