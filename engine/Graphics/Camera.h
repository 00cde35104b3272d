#pragma once

#include "engine/Base/Color.h"
#include "engine/Scene/SceneObject.h"

namespace Engine {

/// An upright, orthographic view of the world, centred on its object. Without a camera the world is not drawn.
class Camera : public Component {
public:
    /// With this size, a unit of a sprite is as large in the world as on a canvas 1080 units high.
    static constexpr float DefaultSize = 5.4f;

    /// The first one that is active and enabled, or null.
    static Camera* Main();

    /// The map from the world to screen pixels of any camera at that place and of that size.
    static Affine ViewFrom(Vector2 position, float orthographicSize);

    /// Half the height of the view, in world units.
    float orthographicSize = DefaultSize;
    Color backgroundColor{0, 0, 0};

    Affine WorldToScreen() const;

    /// The point of the world's plane, where z is 0, under a point of the screen.
    Vector3 ScreenToWorldPoint(Vector2 screenPoint) const;

    /// How much of the world the screen shows.
    Vector2 ViewSize() const;
};

} // namespace Engine
