/*
 * Builds the pause button and the dialog that goes with it, and hides other nodes while the game
 * is paused. The button and the dialog's root each carry a `GameRunningStateComponent`: the
 * dialog's is enabled for the paused state and gets the frame's show and hide animations, while
 * the button's keeps its defaults. `HideWhilePaused` subscribes to the game's paused flag itself.
 */
#include "content/Level/Pause.h"

#include "content/Kit/Dialog.h"
#include "content/Kit/Pictures.h"
#include "content/Kit/Settings.h"
#include "game/App/State/Game.h"
#include "game/App/State/GameRunningState/PauseControls.h"
#include "game/Scenes/Navigation/SceneButtons.h"

namespace Content {

using namespace Kit;
using Ondrel::App::GameRunningStateComponent;

namespace {

/// A pause in the last moment of a level lies over the dialog that ends it.
constexpr int PauseLayer = Layer::Dialog + 1;

// Adds `Navigation` to the button's own node, points its `button` field at that button, and
// returns the same widget, so that the call can wrap the expression that creates it.
template <class Navigation>
Widget<UI::Button> Leading(Widget<UI::Button> button) {
    button.Add<Navigation>().button = button;
    return button;
}

void BuildPausePanel(SceneObject& root) {
    const DialogFrame frame(root, "pause.title", {.hue = Tone::Sky, .width = 1080, .layer = PauseLayer});
    const Node top = frame.body.Child("Top").Row({.spacing = 56}).Height(340);
    Picture(top, "pictures/loading-nap").Size({478, 340});
    const Node switches = top.Child("Switches").Column().Width(Metrics::Control);
    MusicSwitch(switches);
    SoundSwitch(switches);

    const Node ways = frame.body.Child("Ways").Row().Fit();
    Leading<Ondrel::Navigation::NavigateBackButton>(Button(ways, {"map", "level.map"}, Tone::Quiet));
    Leading<Ondrel::Navigation::ReloadCurrentSceneButton>(Button(ways, {"restart", "level.again"}, Tone::Quiet));
    Leading<Ondrel::App::ResumeGameButton>(Button(frame.Footer(), {"play", "pause.resume"}));

    auto& visibility = root.Add<GameRunningStateComponent>();
    visibility.isEnabledForPausedState = true;
    visibility.showAnimation = frame.show;
    visibility.hideAnimation = frame.hide;
}

} // namespace

void AddPause(SceneObject& scene, Node screen) {
    const Widget button = Leading<Ondrel::App::PauseGameButton>(RoundButton(screen, "pause"));
    button.InCorner(Anchor::TopRight).Add<GameRunningStateComponent>();
    BuildPausePanel(scene.AddChild("PausePanel"));
}

void HideWhilePaused(Node node) {
    auto& group = node.Add<UI::CanvasGroup>();
    // The lambda refers to the group, so the group itself keeps the subscription.
    group.Keep(Ondrel::MirrowfenGame::Game::Instance().RunningState().IsPaused().Subscribe([&group](bool isPaused) {
        group.SetAlpha(isPaused ? 0 : 1);
        // Alpha only governs what is seen. Without this the invisible controls could still be
        // used.
        group.SetInteractable(!isPaused);
    }));
}

} // namespace Content
