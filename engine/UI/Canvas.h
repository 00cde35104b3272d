#pragma once

#include "engine/UI/Element.h"

namespace Engine::UI {

/// The root of an interface. It covers the screen, and the world positions of all below it are screen pixels.
///
/// Canvases are drawn over the world, by rising sorting order and then in the order of the hierarchy. One that stands
/// below another is an ordinary rectangle, but has its own sorting order and is free of the masks above it.
class Canvas final : public Element {
public:
    explicit Canvas(int sortingOrder = 0);

    int sortingOrder;

    /// The screen in canvas units: 1080 high, or more on a screen that is narrower than 4:3.
    static Vector2 Size();

    /// Screen pixels to one canvas unit.
    static float ScaleFactor();

private:
    void OnEnable() override { Rectangle().RebuildLayout(); }
    void Adjust(Placement& placement) const override;
};

} // namespace Engine::UI
