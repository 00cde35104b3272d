#pragma once

#include "engine/Base/Geometry.h"

#include <vector>

namespace Engine {

/// A convex area of the world: all within `radius` of the polygon. A circle or a point has a single corner.
struct Shape {
    std::vector<Vector2> corners;
    float radius = 0;

    /// Shapes that only touch overlap too.
    bool Overlaps(const Shape& other) const;
    bool Contains(Vector2 point) const { return Overlaps({{point}}); }
};

} // namespace Engine
