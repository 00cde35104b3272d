/*
 * Shows or hides the button's object once, at start, by whether development mode is supported; a
 * button that was not assigned is looked up on the component's own object.
 */
#include "game/App/DevSettings/Menu/DevelopmentModeButton.h"

#include "engine/Scene/SceneObject.h"
#include "game/App/DevSettings/DevelopmentSettings.h"

namespace Vastrum::Zephrane::Scenes::Map {

void DevelopmentModeButton::OnValidate() {
    if (!button)
        button = Owner().Find<UI::Button>();
}

void DevelopmentModeButton::OnStart() {
    button->Owner().SetActive(Ondrel::DevelopmentSettings::IsDevelopmentModeSupported());
}

} // namespace Vastrum::Zephrane::Scenes::Map
