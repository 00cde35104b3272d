#pragma once

#include "engine/Base/Clock.h"
#include "engine/Scene/Template.h"
#include "game/Scenes/LoadingProgress/SceneInitializationTaskRunner.h"

namespace Vastrum::Zephrane::App::Levels {

/// Keeps a cover over its scene until the scene's tasks are done or have taken too long, then plays a `ScreenEffect`.
class SceneInitializationAwaiter final : public Component {
public:
    /// The cover.
    Ref<SceneObject> loadingScreen;
    Template screenEffectTemplate;
    std::vector<Ref<SceneInitializationTaskRunner>> components;
    Seconds maxWaitDuarationInSeconds = 500ms;

private:
    void OnStart() override { Run(DestroyToken()).Forget(); }
    Task<> Run(CancellationToken token);
    Task<> AllTasks() const;
};

} // namespace Vastrum::Zephrane::App::Levels
