#pragma once

#include "core/Prelude.h"
#include "engine/Scene/Scenes.h"

namespace Vastrum::Infrastructure::Variables {

/// Makes its object survive scene loads.
class KeepAlive : public Component {
    void OnCreated() override { Scenes::DontDestroyOnLoad(Owner()); }
};

} // namespace Vastrum::Infrastructure::Variables
