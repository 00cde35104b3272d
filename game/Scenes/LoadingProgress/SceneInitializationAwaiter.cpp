/*
 * Races the scene's initialization tasks against a time limit, then swaps the cover for the effect
 * and plays its timelines. The limit bounds only the wait: nothing here awaits the slower tasks
 * again.
 */
#include "game/Scenes/LoadingProgress/SceneInitializationAwaiter.h"

#include "Infrastructure/Runtime/Extensions/TimelinePlayerExtensions.h"
#include "engine/Async/Combinators.h"
#include "engine/Async/Waits.h"
#include "game/Scenes/LoadingProgress/ScreenEffect.h"

namespace Vastrum::Zephrane::App::Levels {

Task<> SceneInitializationAwaiter::Run(CancellationToken token) {
    loadingScreen->SetActive(true);
    co_await WhenAny({Delay(maxWaitDuarationInSeconds, token), AllTasks()});

    // Created before the cover goes, with no wait between the two, so the scene is not bared in
    // between.
    const Ref effect = Instantiate(screenEffectTemplate).Get<ScreenEffect>();
    Destroy(*loadingScreen);
    co_await Infrastructure::Extensions::TimelinePlayerExtensions::PlaySequentiallyAsync(effect->timelines, token);
    if (effect)
        Destroy(effect->Owner());
}

Task<> SceneInitializationAwaiter::AllTasks() const {
    std::vector<Task<>> tasks;
    tasks.reserve(components.size());
    for (const Ref<SceneInitializationTaskRunner>& runner : components)
        tasks.push_back(runner->InitializationTask());
    return WhenAll(std::move(tasks));
}

} // namespace Vastrum::Zephrane::App::Levels
