#pragma once

#include "engine/Graphics/Picture.h"

#include <cstdint>
#include <vector>

namespace Engine {

using PixelSize = glm::ivec2;

/// A picture as pixels, without its transparent margins.
struct Raster {
    /// The outermost pixels are repeated once, so that filtering at the edge never reaches a neighbour in the atlas.
    static constexpr int Border = 1;

    /// At about `density` pixels to a unit: a whole number of them spans the picture.
    static Raster Of(const Picture& picture, float density);

    /// Premultiplied ARGB, in rows from the top. There are none when the picture shows nothing.
    std::vector<std::uint32_t> pixels;
    PixelSize size{0};

    /// What the pixels inside the border cover of the sprite's space.
    Rect area;

    /// The highest band of `area` that nothing shows through. It may be empty.
    Rect opaque;
};

} // namespace Engine
