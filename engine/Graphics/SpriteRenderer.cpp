/*
 * Places a sprite in the world through one transform, `SpriteToWorld`, which drawing and bounds
 * share so that they agree.
 */
#include "engine/Graphics/SpriteRenderer.h"

namespace Engine {

Rect SpriteRenderer::Bounds() const {
    return SpriteToWorld().Bounds(sprite.Bounds());
}

void SpriteRenderer::Draw(DrawList& list, const Affine& worldToScreen) const {
    list.Add(sprite, worldToScreen * SpriteToWorld(), color);
}

Affine SpriteRenderer::SpriteToWorld() const {
    const Rect bounds = sprite.Bounds();
    const Vector2 origin = pivot ? glm::mix(bounds.min, bounds.max, *pivot) : Vector2{0};
    const Vector2 scale = Vector2{flipX ? -1 : 1, 1} / SpriteUnitsPerWorldUnit;
    // Moves the pivot to the object's origin. Bounds from 0 to 200 with pivot 0.5 span -1 to 1;
    // flipping negates both scale and shift, so the span stays.
    return GetTransform().LocalToWorld() * Affine::From(-origin * scale, 0, scale);
}

} // namespace Engine
