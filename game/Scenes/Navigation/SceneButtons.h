#pragma once

#include "game/Scenes/Navigation/AssetReferenceScene.h"
#include "game/Scenes/Navigation/NavigationButton.h"

namespace Ondrel::Navigation {

/// Goes to a root scene.
class LoadSceneButton final : public NavigationButton {
public:
    AssetReferenceScene sceneToLoad;

private:
    Task<> NavigateTo() override;
};

/// The same, behind the parent gate.
class LoadSceneWithParentalControlButton final : public NavigationButton {
public:
    AssetReferenceScene sceneToLoad;

    /// What the gate calls this place in its analytics events.
    std::string context;

private:
    Task<> NavigateTo() override;
};

class NavigateBackButton final : public NavigationButton {
    Task<> NavigateTo() override;
};

class ReloadCurrentSceneButton final : public NavigationButton {
    Task<> NavigateTo() override;
};

} // namespace Ondrel::Navigation
