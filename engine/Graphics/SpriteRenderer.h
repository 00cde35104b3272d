#pragma once

#include "engine/Graphics/Renderer.h"

namespace Engine {

/// Shows a sprite in the world.
class SpriteRenderer : public Renderer {
public:
    explicit SpriteRenderer(Sprite sprite = {}, int order = 0) : sprite(std::move(sprite)) { sortingOrder = order; }

    Sprite sprite;
    Color color;

    /// The point that stands on the object, in parts of the sprite's bounds from the bottom left. With none, the origin
    /// of the sprite's sheet stands there, so that the layers of one sheet stay in register.
    std::optional<Vector2> pivot = Vector2{0.5f};

    /// Mirrors the sprite about its pivot.
    bool flipX = false;

    /// The upright rectangle of the world around the sprite.
    Rect Bounds() const;

    void Draw(DrawList& list, const Affine& worldToScreen) const override;

private:
    Affine SpriteToWorld() const;
};

} // namespace Engine
