#pragma once

#include <cmath>

// The face's rounding from double to whole pixels and channel values: nearest integer, an exact
// half toward zero (2.5 gives 2, -2.5 gives -2). Callers keep x well inside the int range.
inline int RoundToInt(double x)
{
    const double t = std::trunc(x);
    if (x >= 0) {
        return static_cast<int>(x - t > 0.5 ? std::trunc(x + 1) : t);
    }
    return static_cast<int>(x - t < -0.5 ? std::trunc(x - 1) : t);
}
