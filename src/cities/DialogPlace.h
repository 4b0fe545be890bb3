#pragma once

// A rectangle on the screen, in pixels, right and bottom excluded.
struct ScreenBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    friend bool operator==(const ScreenBox&, const ScreenBox&) = default;
};

// Where a dialog of the given outer size opens over its owner: centred on the owner, then moved
// by the least distance that keeps it inside the work area, since an owner in a screen corner
// would push it half off the screen. A dialog larger than the work area keeps the area's top and
// left edges in view, where its caption and first fields are.
ScreenBox CentredInside(int width, int height, const ScreenBox& owner, const ScreenBox& work);
