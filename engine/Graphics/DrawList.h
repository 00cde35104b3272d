#pragma once

#include "engine/Base/Color.h"
#include "engine/Base/Geometry.h"
#include "engine/Graphics/Sprite.h"

#include <span>
#include <vector>

namespace Engine {

/// A part of a sprite, stretched over a rectangle that is then mapped to the screen.
struct Quad {
    Sprite sprite;
    Rect part;
    Rect target;
    Affine toScreen;
    Color tint;
    Rect clip;

    /// Screen pixels to one unit of the target's space, which is the sharpness that the sprite needs.
    float Scale() const { return toScreen.GreatestScale(); }

    bool operator==(const Quad&) const = default;
};

/// All that one frame shows, from back to front. Screen pixels count from the bottom left.
///
/// Adding what cannot be seen (no sprite, a clear tint, an empty rectangle) does nothing.
class DrawList {
public:
    /// The colour behind everything.
    Color background = Black;

    /// The whole sprite, in its place in its own space.
    void Add(const Sprite& sprite, const Affine& toScreen, Color tint = {});

    /// The whole sprite, scaled to cover `target` exactly.
    void Add(const Sprite& sprite, const Rect& target, const Affine& toScreen, Color tint = {});

    /// A `part` of the sprite's bounds, stretched over `target`. Only `toScreen` decides how finely the sprite is
    /// rasterised, so the stretched middle of a nine-slice shares its pixels with the corners.
    void AddPart(const Sprite& sprite, const Rect& part, const Rect& target, const Affine& toScreen, Color tint = {});

    /// A rectangle of plain colour.
    void Fill(const Rect& target, const Affine& toScreen, Color color);

    /// The rectangle of the screen that quads added from now on are cut to. At first it holds everything.
    const Rect& Clip() const { return clip; }
    void SetClip(const Rect& screenRect) { clip = screenRect; }

    std::span<const Quad> Quads() const { return quads; }

    /// Starts afresh, keeping the memory.
    void Clear();

    bool operator==(const DrawList&) const = default;

private:
    static constexpr Color Black{0, 0, 0};
    static constexpr float Far = 1e9f;
    static constexpr Rect Everything{Vector2{-Far}, Vector2{Far}};

    std::vector<Quad> quads;
    Rect clip = Everything;
};

} // namespace Engine
