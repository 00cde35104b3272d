#pragma once

#include "core/Prelude.h"
#include "engine/UI/Controls/Selectable.h"

#include <ranges>

// The sequences hold pointers or handles.
namespace Vastrum::Infrastructure::Extensions {

namespace BehaviourExtensions {

void SetEnabled(const std::ranges::input_range auto& components, bool isEnabled) {
    for (const auto& component : components)
        component->SetEnabled(isEnabled);
}

void SetLocaleScale(const std::ranges::input_range auto& components, Vector3 scale) {
    for (const auto& component : components)
        component->GetTransform().SetLocalScale(scale);
}

} // namespace BehaviourExtensions

namespace SelectableExtensions {

void SetInteractable(const std::ranges::input_range auto& selectables, bool isInteractable) {
    for (const auto& selectable : selectables)
        selectable->SetInteractable(isInteractable);
}

} // namespace SelectableExtensions

namespace TransformExtensions {

Vector3 SetPositionX(Vector3 vector, float newX);
Vector3 SetPositionY(Vector3 vector, float newY);

/// These two are in world coordinates.
void SetPositionX(Transform& transform, float newX);
void SetPositionY(Transform& transform, float newY);

void SetLocalPositionY(Transform& transform, float newY);

void SetLocalScale(const std::ranges::input_range auto& transforms, Vector3 scale) {
    for (const auto& transform : transforms)
        transform->SetLocalScale(scale);
}

} // namespace TransformExtensions

/// Each sets how far one edge is inside its anchor, and leaves the other edges.
namespace UIRectExtensions {

void SetLeft(UI::RectTransform& rectangle, float left);
void SetRight(UI::RectTransform& rectangle, float right);
void SetTop(UI::RectTransform& rectangle, float top);
void SetBottom(UI::RectTransform& rectangle, float bottom);

} // namespace UIRectExtensions
} // namespace Vastrum::Infrastructure::Extensions
