#pragma once

#include "engine/UI/Controls/Selectable.h"
#include "game/App/UI/Prelude.h"

namespace Vastrum::App::UI::Buttons {

/// Makes its object a little smaller while it is pressed.
class PointerDownScaleEffect : public Component, public IPressHandler {
    static constexpr float Shrinkage = 0.03f;

    virtual bool GivesWay() const { return true; }

    void OnPointerDown(const PointerEvent&) final {
        scaleBeforeChanges = GetTransform().LocalScale();
        if (GivesWay())
            GetTransform().SetLocalScale(scaleBeforeChanges - Shrinkage);
    }

    void OnPointerUp(const PointerEvent&) final { GetTransform().SetLocalScale(scaleBeforeChanges); }

    Vector3 scaleBeforeChanges{0};
};

/// The same, but only while a control is interactable.
class SelectablePointerDownScaleEffect final : public PointerDownScaleEffect {
public:
    Ref<Selectable> selectable;

private:
    bool GivesWay() const override { return selectable->IsInteractable(); }
};

} // namespace Vastrum::App::UI::Buttons
