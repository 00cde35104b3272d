#pragma once

#include "engine/Base/Geometry.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// What one quick pass over an SVG file's tags tells. Rectangles are in a sprite's space, with y up.
struct SheetOutline {
    /// A file that is not well formed, or has no view box, raises an `AssetError`.
    static SheetOutline Parse(std::string_view svg, std::string_view fileName);

    Rect viewBox;

    /// Every id, and the element's frame if it has one. A frame counts only where transforms do nothing but move it.
    std::map<std::string, std::optional<Rect>, std::less<>> frames;
};

/// The SVG rectangle in a sprite's space.
inline Rect FromSvg(Vector2 topLeft, Vector2 size) {
    return {{topLeft.x, -topLeft.y - size.y}, {topLeft.x + size.x, -topLeft.y}};
}

} // namespace Engine
