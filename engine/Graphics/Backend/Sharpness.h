#pragma once

#include "engine/Graphics/DrawList.h"

namespace Engine {

/// How finely a quad's picture should be rasterised. Densities are in pixels to a unit of the sprite.
class Sharpness {
public:
    Sharpness(const Quad& quad, int screenHeight);

    /// Pictures lie between pixels and at any angle, where filtering softens them. Rasterising them this much finer
    /// than they are shown makes up for that. On a fine screen nobody sees the difference.
    static float Oversampling(int screenHeight);

    /// The density to rasterise at.
    float Ideal() const { return ideal; }

    /// Whether the density is as good as the ideal one to the eye.
    bool IsMetBy(float density) const;

    /// Whether the density will do for as long as the picture keeps growing or shrinking.
    bool IsBearableAt(float density) const;

private:
    float shown;
    float ideal;
};

} // namespace Engine
