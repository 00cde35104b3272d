#pragma once

#include "core/Prelude.h"
#include "engine/UI/Controls/Button.h"

namespace Vastrum::Zephrane::Scenes::Map {

/// Guards the only way into the development menu: a production build does not show the button.
class DevelopmentModeButton final : public Component {
public:
    Ref<UI::Button> button;

private:
    void OnValidate() override;
    void OnStart() override;
};

} // namespace Vastrum::Zephrane::Scenes::Map
