#pragma once

#include "engine/Graphics/DrawList.h"
#include "engine/Scene/SceneObject.h"

namespace Engine {

/// Something that the camera sees while it is active and enabled.
class Renderer : public Component {
public:
    /// A higher order is drawn in front. Of equal orders, what comes later in the scene's tree is in front.
    int sortingOrder = 0;

    virtual void Draw(DrawList& list, const Affine& worldToScreen) const = 0;

    /// Rasterises what `DrawRepertoire` draws, for the camera in its own tree or else for the main camera.
    Task<> Prepare() override;

protected:
    /// Draws every picture that this may come to show, at the size it will have.
    virtual void DrawRepertoire(DrawList& list, const Affine& worldToScreen) const { Draw(list, worldToScreen); }
};

} // namespace Engine
