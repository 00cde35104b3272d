#pragma once

#include "engine/Base/Clock.h"
#include "game/Scenes/Navigation/AssetReferenceScene.h"

#include <vector>

namespace Vastrum::PracticeMode::GameOver {

using Ondrel::AssetReferenceScene;

/// Changes scenes by way of the loading scene, and remembers the way back.
///
/// A navigation is never cancelled: it goes on after the scene that started it is gone.
class NavigationService : public std::enable_shared_from_this<NavigationService> {
public:
    static constexpr const char* ProgressSceneKey = "LoadingProgressScene";
    static constexpr const char* ParentGateKey = "ParentGatePanel";

    /// Long enough for the loading scene not to be a flicker.
    static constexpr Seconds UsualDuration = 500ms;

    static Task<std::shared_ptr<NavigationService>> Create();

    explicit NavigationService(ResourceLocation progressSceneReference)
        : progressSceneReference(std::move(progressSceneReference)) {}

    /// Shows the loading scene for at least this much game time. Going back stops only at root scenes.
    Task<> GoTo(AssetReferenceScene sceneToLoad, Seconds minimalDuration, bool isRootScene);

    /// Goes to the nearest root scene below the current one. Without one it fails, and changes nothing.
    Task<> GoBack();
    Task<> ReloadCurrentScene();

    /// Goes to a root scene if the player passes the parent gate, and tells whether they did.
    Task<bool> GoToWithParentalControl(AssetReferenceScene sceneToLoad, std::string context);

private:
    struct NavigationStackItem {
        AssetReferenceScene sceneReference;
        bool isRootScene;
    };

    NavigationStackItem Pop();

    /// The scene that is shown, or being loaded, is the last.
    std::vector<NavigationStackItem> navigationStack;
    ResourceLocation progressSceneReference;
};

} // namespace Vastrum::PracticeMode::GameOver
