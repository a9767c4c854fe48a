#pragma once
// The part of an image that its fill amount shows, as triangles in the unit square of the image's
// rect (u from left to right, v from bottom to top). Horizontal and vertical fills are one
// rectangle; a radial fill is a fan around the centre that starts at the top (or the bottom) and
// sweeps clockwise (or not), reaching the square's corners, as a clock dial empties.

#include <vector>

#include "engine/ui/Image.h"

namespace eng {

struct UV {
    float u = 0, v = 0;
    friend bool operator==(UV, UV) = default;
};

class FillGeometry {
  public:
    // Three points per triangle; none for an empty fill.
    static std::vector<UV> triangles(FillMethod method, FillOrigin origin, bool clockwise, float amount);
    // The same triangles cut to the rectangle [u0, u1] x [v0, v1].
    static std::vector<UV> clip(const std::vector<UV>& triangles, float u0, float v0, float u1, float v1);
    // The area covered (for checks): sum of the triangles' areas.
    static float area(const std::vector<UV>& triangles);
};

}  // namespace eng
