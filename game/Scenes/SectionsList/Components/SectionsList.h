#pragma once

#include "engine/UI/LayoutGroups.h"
#include "game/App/State/GameSettings.h"
#include "game/App/UI/Prelude.h"

namespace Ondrel::UI {

/// Spaces the grid of tiles for the device and sets up every tile that is active, once, when it starts.
class SectionsList final : public Component {
public:
    static float HorizontalSpacingFor(MirrowfenGame::DeviceScreenType screenType);

    Ref<GridLayout> layout;

private:
    void OnStart() override;
};

} // namespace Ondrel::UI
