#pragma once

#include "engine/UI/Controls/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "game/App/UI/Prelude.h"

// Every frame these follow a control's own switch, whatever the groups around it say.
namespace Vastrum::App::UI::Buttons {

/// Gives the graphic the control's normal or disabled colour. It does nothing if either is missing.
void TintLike(const Selectable* control, Graphic* graphic);

class ButtonImage final : public Component {
public:
    Ref<Button> button;
    Ref<Image> image;

private:
    void OnValidate() override;
    void OnUpdate() override { TintLike(button.Get(), image.Get()); }
};

class ButtonLabel final : public Component {
public:
    Ref<Button> button;
    Ref<Label> label;

private:
    void OnUpdate() override { TintLike(button.Get(), label.Get()); }
};

class SelectableImage final : public Component {
public:
    Ref<Selectable> selectable;
    Ref<Image> image;

private:
    void OnUpdate() override { TintLike(selectable.Get(), image.Get()); }
};

class SelectableLabel final : public Component {
public:
    Ref<Selectable> control;
    Ref<Label> label;

private:
    void OnUpdate() override { TintLike(control.Get(), label.Get()); }
};

/// Shows an object exactly while the control is not interactable.
class NonInteractableSelectableState final : public Component {
public:
    Ref<Selectable> selectable;
    Ref<SceneObject> stateComponent;

private:
    void OnUpdate() override;
};

} // namespace Vastrum::App::UI::Buttons
