#pragma once

#include "engine/Graphics/CameraRig.h"
#include "game/App/State/GameSettings.h"

namespace Ondrel::KeltorMath::Problems {

/// Frames the player for the kind of device.
class LevelPlayerCamera : public Component {
public:
    Ref<VirtualCamera> playerCamera;

    /// Where the player is kept on the screen; see `CameraFraming`.
    Vector2 tabletOffset{0};
    Vector2 phoneOffset{0};

    void SetupForCurrentDeviceScreenType() const {
        using namespace MirrowfenGame;
        const bool isTablet = GameSettings::App::GetDeviceScreenType() == DeviceScreenType::Tablet;
        const Vector2 offset = isTablet ? tabletOffset : phoneOffset;
        playerCamera->framing = {.screenX = offset.x, .screenY = offset.y};
    }

private:
    void OnStart() override { SetupForCurrentDeviceScreenType(); }
};

} // namespace Ondrel::KeltorMath::Problems
