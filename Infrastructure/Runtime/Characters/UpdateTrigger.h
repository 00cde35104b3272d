#pragma once

#include "core/Prelude.h"
#include "engine/Scene/Component.h"

namespace Vastrum::Infrastructure::Scene {

class UpdateTrigger : public Component {
public:
    /// Emitted in every frame in which this is enabled.
    Signal<> onUpdate;

protected:
    void OnUpdate() override { onUpdate.Emit(); }
};

} // namespace Vastrum::Infrastructure::Scene
