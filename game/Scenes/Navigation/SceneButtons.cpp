/*
 * Turns a button's click into one call of the game's `NavigationService` and returns its task, so
 * the navigation lock is held until the change is over.
 */
#include "game/Scenes/Navigation/SceneButtons.h"

#include "game/App/State/Game.h"

namespace Ondrel::Navigation {

using MirrowfenGame::Game;
using Vastrum::PracticeMode::GameOver::NavigationService;

Task<> LoadSceneButton::NavigateTo() {
    return Game::Instance().Navigation().GoTo(sceneToLoad, NavigationService::UsualDuration, true);
}

// The gate's answer is dropped here: a refusal just ends the task, which frees the buttons again.
Task<> LoadSceneWithParentalControlButton::NavigateTo() {
    return Game::Instance().Navigation().GoToWithParentalControl(sceneToLoad, context);
}

Task<> NavigateBackButton::NavigateTo() {
    return Game::Instance().Navigation().GoBack();
}

Task<> ReloadCurrentSceneButton::NavigateTo() {
    return Game::Instance().Navigation().ReloadCurrentScene();
}

} // namespace Ondrel::Navigation
