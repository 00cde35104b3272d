#pragma once

#include "core/Prelude.h"
#include "engine/Base/Clock.h"
#include "engine/Scene/Transform.h"

namespace Ondrel::MirrowfenGame::Tasks {

/// Lets objects spring up from nothing when it starts. All of them wait the same delay, and so grow together.
class TweenLocalScaleOneByOneFromZeroToOne final : public Component {
public:
    std::vector<Ref<Transform>> transforms;
    Seconds delayInSeconds = 100ms;
    Seconds durationInSeconds = 250ms;

private:
    void OnStart() override;
};

} // namespace Ondrel::MirrowfenGame::Tasks
