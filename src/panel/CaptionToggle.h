#pragma once

// The title-bar switch: on from 1 goes off; from 0 or any other value it comes back on.
constexpr int ToggledCaption(int bCaption) { return bCaption == 1 ? 0 : 1; }
