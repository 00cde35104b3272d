#pragma once

#include "core/Prelude.h"
#include "engine/Scene/Scenes.h"

namespace Vastrum::Zephrane::App {

/// Lets its object survive the loading of other scenes.
class PersistAcrossScenesComponent final : public Component {
    void OnStart() override { Owner().SetParent(Engine::Scenes::Persistent(), Retain::WorldPose); }
};

} // namespace Vastrum::Zephrane::App
