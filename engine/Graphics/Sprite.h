#pragma once

#include "engine/Base/Geometry.h"

#include <functional>
#include <memory>
#include <string_view>

using cairo_t = struct _cairo; // NOLINT(bugprone-reserved-identifier): cairo's own name for its context

namespace Engine {

class Picture;

/// How many of a sprite's units make one unit of the world.
inline constexpr float SpriteUnitsPerWorldUnit = 100;

/// A vector picture, or none. It is cheap to copy, and is rasterised only when it is shown, at the size it is shown at.
///
/// A sprite's own space has the origin and the units of its sheet, with y up: the SVG point (x, y) is (x, -y) in it.
class Sprite {
public:
    /// Draws in cairo's way, with y down: the context's point (x, y) is the sprite's (x, -y).
    using Painter = std::function<void(cairo_t*)>;

    Sprite() = default;

    /// A whole file under assets/art, as in "ui/cover", or any element of a sheet by its id, as in "ui/icons#play".
    /// One that is not there raises an `AssetError`. The same name always gives an equal sprite.
    static Sprite Load(std::string_view name);

    /// Whatever the painter draws inside `bounds`. It is called on the main thread, never or many times, and must draw
    /// the same each time. Keep the sprite for as long as it looks the same: a new one is rasterised anew.
    static Sprite Paint(const Rect& bounds, Painter painter);

    /// A file's view box; a group's frame, which is an unfilled rectangle as its first child; or else the group's ink.
    Rect Bounds() const;
    Vector2 Size() const { return Bounds().Size(); }

    /// What the rasteriser draws from.
    const std::shared_ptr<const Picture>& Source() const { return picture; }

    explicit operator bool() const { return picture != nullptr; }
    bool operator==(const Sprite&) const = default;

private:
    explicit Sprite(std::shared_ptr<const Picture> picture) : picture(std::move(picture)) {}

    std::shared_ptr<const Picture> picture;
};

} // namespace Engine
