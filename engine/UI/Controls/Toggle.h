#pragma once

#include "engine/UI/Controls/Selectable.h"

namespace Engine::UI {

/// Makes the toggles that name it exclusive: turning one on turns the others below this object off.
class ToggleGroup final : public Component {};

/// A switch that a click flips. In a group, a click only ever turns it on.
class Toggle : public Selectable {
public:
    /// If set, it is shown exactly while the toggle is on.
    Ref<SceneObject> checkmark;
    Ref<ToggleGroup> group;

    bool IsOn() const { return value.Value(); }
    void SetIsOn(bool isOn);

    /// Gives subscribers the state at once, and then every change.
    const ReactiveProperty<bool>& Value() const { return value; }

protected:
    void OnEnable() override;
    void OnClicked(const PointerEvent&) override { SetIsOn(group || !IsOn()); }

private:
    ReactiveProperty<bool> value;
};

} // namespace Engine::UI
