#pragma once

#include "engine/Localization/LocalizedString.h"
#include "engine/Scene/Component.h"

namespace Engine::UI {

/// Keeps the label of its object showing a text of the string tables, in whichever locale is selected.
class LocalizedText final : public Component {
public:
    explicit LocalizedText(LocalizedString string = {}) : string(std::move(string)) {}

    const LocalizedString& String() const { return string; }
    void SetString(LocalizedString value);

private:
    void OnEnable() override { Follow(); }
    void OnDisable() override { following.Dispose(); }
    void Follow();

    LocalizedString string;
    Subscription following;
};

} // namespace Engine::UI
