#pragma once

#include "engine/Scene/SceneObject.h"

#include <vector>

namespace Engine {

/// A smooth path through control points, measured by its length so that equal fractions are equal distances.
class Spline : public Component {
public:
    /// In the object's own space. The path passes through each of them.
    void SetPoints(const std::vector<Vector2>& controlPoints);

    /// In the object's own units.
    float Length() const { return samples.back().distance; }

    /// The point at a fraction of the length, which is clamped to [0, 1], in the object's own space.
    Vector2 LocalPointAt(float fraction) const;

    /// The same in the world.
    Vector3 PointAt(float fraction) const;

    /// The way the path runs there, as a unit vector in the world; zero for a path without length.
    Vector3 DirectionAt(float fraction) const;

private:
    struct Sample {
        Vector2 point{0};
        float distance = 0;
    };

    /// The index of the sample at the end of the piece that holds this distance.
    std::size_t PieceAt(float distance) const;

    std::vector<Sample> samples{2};
};

} // namespace Engine
