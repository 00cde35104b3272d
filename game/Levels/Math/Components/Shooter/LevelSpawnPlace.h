#pragma once

#include "engine/Scene/SceneObject.h"
#include "game/App/State/GameSettings.h"

namespace Ondrel::KeltorMath::Problems {

/// The scenery that monsters come out of. Only a phone shows it: on a tablet they come from the edge of the screen.
class LevelSpawnPlace : public Component {
public:
    void SetupState() const {
        using namespace MirrowfenGame;
        Owner().SetActive(GameSettings::App::GetDeviceScreenType() == DeviceScreenType::Phone);
    }

private:
    void OnStart() override { SetupState(); }
};

} // namespace Ondrel::KeltorMath::Problems
