#pragma once

#include "core/Hosting/GameHost.h"
#include "engine/Scene/SceneObject.h"

#include <algorithm>

namespace Vastrum::Zephrane::Scenes::StartPlaying {

/// Hides its object in a build for any store but these.
class StoreSpecificComponent final : public Component {
public:
    std::vector<Ondrel::Core::Store> stores;

private:
    void OnStart() override {
        const Ondrel::Core::Store store = Ondrel::Core::GameHost::Instance().GetBuildInfo().store;
        Owner().SetActive(std::ranges::find(stores, store) != stores.end());
    }
};

} // namespace Vastrum::Zephrane::Scenes::StartPlaying
