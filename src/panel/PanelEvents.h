#pragma once

#include "resource.h"

// System-menu commands keep their low four bits for the system's own use.
constexpr bool IsOptionsCommand(unsigned nID)
{
    return (nID & 0xFFF0u) == IDM_OPTIONS;
}

// The title-bar switch: on from 1 goes off; from 0 or any other value it comes back on.
constexpr int ToggledCaption(int bCaption)
{
    return bCaption == 1 ? 0 : 1;
}

struct IconOrigin {
    int x;
    int y;
};

// Where a minimised panel draws its icon: centred, with integer division truncating toward zero.
constexpr IconOrigin CentredIcon(int clientWidth, int clientHeight, int iconWidth, int iconHeight)
{
    return IconOrigin{(clientWidth - iconWidth + 1) / 2, (clientHeight - iconHeight + 1) / 2};
}
