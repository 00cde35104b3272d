/*
 * While enabled, hands each text that its string's subscription delivers to the label on the same
 * object.
 */
#include "engine/UI/LocalizedText.h"

#include "engine/UI/Label.h"

namespace Engine::UI {

void LocalizedText::SetString(LocalizedString value) {
    // While disabled only the value is kept; OnEnable subscribes to it.
    string = std::move(value);
    if (IsActiveAndEnabled())
        Follow();
}

void LocalizedText::Follow() {
    following = string.Subscribe([this](const std::string& text) { Owner().Get<Label>().SetText(text); });
}

} // namespace Engine::UI
