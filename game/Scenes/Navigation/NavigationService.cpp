/*
 * Keeps a stack of scenes and makes a change in two loads: first the loading scene, then the
 * target, held back until the minimal time is over. Only `GoTo` pushes; `GoBack` and
 * `ReloadCurrentScene` pop entries and hand the last one popped to it, which puts that scene back
 * on top.
 */
#include "game/Scenes/Navigation/NavigationService.h"

#include "engine/Async/Waits.h"
#include "engine/Base/Single.h"
#include "engine/Scene/SceneObject.h"
#include "game/Scenes/Navigation/IProtectedSceneGuard.h"

#include <algorithm>

namespace Vastrum::PracticeMode::GameOver {

namespace {

constexpr const char* EmptyStackMessage = "Stack empty.";

} // namespace

Task<std::shared_ptr<NavigationService>> NavigationService::Create() {
    const std::vector<ResourceLocation> locations = Catalogue::Locate(ProgressSceneKey);
    co_return std::make_shared<NavigationService>(Single(locations, [](const auto&) { return true; }));
}

Task<> NavigationService::GoTo(AssetReferenceScene sceneToLoad, Seconds minimalDuration, bool isRootScene) {
    if (sceneToLoad.key.empty())
        throw ArgumentNullError("sceneReference");
    // Pushed before the first wait, so the entry stays even if a load below fails.
    navigationStack.push_back({sceneToLoad, isRootScene});

    co_await Catalogue::LoadScene(progressSceneReference.key);
    const Task<SceneInstance> loading = Catalogue::LoadScene(sceneToLoad.key, Activation::HeldBack);
    // Started before the load is awaited, so loading counts towards the minimum: after a load of
    // 300 ms, a minimum of 500 ms adds about 200 ms.
    const Task<> minimalDelay = Delay(minimalDuration);
    const SceneInstance scene = co_await loading;
    co_await minimalDelay;
    co_await scene.Activate();
}

Task<> NavigationService::GoBack() {
    const auto belowTop = navigationStack.empty() ? navigationStack.end() : navigationStack.end() - 1;
    // Checked before anything is popped, so the loop below is sure to meet a root before the stack
    // runs empty.
    if (std::ranges::none_of(navigationStack.begin(), belowTop, &NavigationStackItem::isRootScene))
        throw InvalidOperationError(EmptyStackMessage);

    // With a root home, a root map and a level on the stack, the level goes, the loop stops at the
    // map, and `GoTo` pushes the map again: home and map remain.
    Pop();
    while (!navigationStack.back().isRootScene)
        Pop();
    co_await GoTo(Pop().sceneReference, UsualDuration, true);
}

Task<> NavigationService::ReloadCurrentScene() {
    // Popped because `GoTo` pushes it again; otherwise the scene would be on the stack twice.
    const NavigationStackItem current = Pop();
    co_await GoTo(current.sceneReference, UsualDuration, current.isRootScene);
}

Task<bool> NavigationService::GoToWithParentalControl(AssetReferenceScene sceneToLoad, std::string context) {
    using Infrastructure::App::Scenes::IProtectedSceneGuard;
    const Ref<SceneObject> panel = co_await Catalogue::Instantiate(ParentGateKey);
    if (!co_await panel->Get<IProtectedSceneGuard>().ChallengeUser(context)) {
        Destroy(*panel);
        co_return false;
    }
    // A gate that was passed goes with its scene.
    co_await GoTo(sceneToLoad, UsualDuration, true);
    co_return true;
}

NavigationService::NavigationStackItem NavigationService::Pop() {
    if (navigationStack.empty())
        throw InvalidOperationError(EmptyStackMessage);
    NavigationStackItem top = std::move(navigationStack.back());
    navigationStack.pop_back();
    return top;
}

} // namespace Vastrum::PracticeMode::GameOver
