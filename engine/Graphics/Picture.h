#pragma once

#include "engine/Graphics/Sprite.h"

namespace Engine {

/// What a sprite shows. It never changes.
class Picture {
public:
    virtual ~Picture() = default;

    virtual Rect Bounds() const = 0;

    /// The area that is rasterised: the bounds, and any room that soft edges need around them.
    virtual Rect Extent() const { return Bounds(); }

    /// Draws as a `Sprite::Painter` does.
    virtual void Draw(cairo_t* context) const = 0;

    virtual bool CanDrawOnAnyThread() const = 0;
};

} // namespace Engine
