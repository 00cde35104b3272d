/*
 * Finds an object's rectangle once and keeps it, and lets groups and masks alter the placement
 * passed down the tree.
 */
#include "engine/UI/Element.h"

#include "engine/UI/Controls/Selectable.h"

namespace Engine::UI {

RectTransform& Element::Rectangle() const {
    SceneObject& object = Owner();
    if (!rectangle)
        rectangle = &RectTransform::Of(object);
    return *rectangle;
}

void CanvasGroup::SetInteractable(bool value) {
    if (std::exchange(isInteractable, value) != value)
        for (Selectable* control : Owner().FindAllInChildren<Selectable>())
            control->RefreshState();
}

void CanvasGroup::Adjust(Placement& placement) const {
    placement.alpha *= glm::clamp(alpha, 0.0f, 1.0f);
    placement.takesPointer &= blocksPointer;
}

void RectMask::Adjust(Placement& placement) const {
    // `Shown` already intersects the clip from above, so nested masks can only narrow it.
    placement.clip = placement.Shown();
}

} // namespace Engine::UI
