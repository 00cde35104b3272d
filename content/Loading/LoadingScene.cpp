/*
 * Builds the loading scene, and the cover that later fades away over the scene that follows.
 * `BuildLoadingCover` makes what they share: the night cover, one state for each picture, and a
 * `LoadingScreen`. `MeltingCover` wraps it in a template with a fading effect, which `Reveal`
 * hands to a component that runs at the start, and `RevealAfter` to one that awaits a task.
 */
#include "content/Loading/LoadingScene.h"

#include "Infrastructure/Runtime/Timeline/Storyboard.h"
#include "content/Loading/Cover.h"
#include "core/StateManagment/StateMachine.h"
#include "engine/UI/Image.h"
#include "game/Scenes/LoadingProgress/LoadingScreen.h"
#include "game/Scenes/LoadingProgress/SceneInitializationAwaiter.h"
#include "game/Scenes/LoadingProgress/ScreenEffect.h"

namespace Content {

using namespace Engine;
using namespace Vastrum::Zephrane::App::Levels;
using Vastrum::Timeline::Storyboard;
using Vastrum::Zephrane::Scenes::LoadingProgress::LoadingScreen;

namespace {

constexpr std::array LoadingPictures{"pictures/loading-lesson", "pictures/loading-nap", "pictures/loading-parade"};

LoadingScreen& BuildLoadingCover(SceneObject& root) {
    using namespace Ondrel::Core::StateManagment;
    SceneObject& pictures = BuildCover(root);
    auto& machine = pictures.Add<StateMachine>();
    for (const char* name : LoadingPictures) {
        SceneObject& picture = pictures.AddChild(name);
        picture.Add<UI::Image>(Sprite::Load(name));
        // Each pass overwrites this, so the last picture in the list ends up as the initial state.
        machine.initialState = picture.Add<State>();
    }
    auto& screen = root.Add<LoadingScreen>();
    screen.imagesContainer = pictures;
    return screen;
}

void BuildMeltingCover(SceneObject& root) {
    // This cover takes over from a loading screen already in view, where a different picture would
    // show as a jump.
    BuildLoadingCover(root).repeatLastShownImage = true;
    root.Add<ScreenEffect>().timelines = {Storyboard(root, TimeMode::Unscaled).Fade(root, 1, 0, {0ms, 200ms}).Player()};
}

Template MeltingCover() {
    return {"Reveal", BuildMeltingCover};
}

} // namespace

void BuildLoadingScene(SceneObject& root) {
    SceneObject& cover = root.AddChild("Loading");
    // Only the pictures are animated. The night around them is there at full strength from the
    // start.
    SceneObject& pictures = *BuildLoadingCover(cover).imagesContainer;
    Storyboard(cover, TimeMode::Unscaled)
        .Pop(pictures, 0.9f, 1, {0ms, 250ms})
        .Fade(pictures, 0, 1, {0ms, 120ms})
        .AutoPlay();
}

void PrepareLoadingScene() {
    MeltingCover().Prototype().Prepare().Forget();
}

void Reveal(SceneObject& scene) {
    scene.AddChild("Entry").Add<RunScreenEffectOnStart>().screenEffectTemplate = MeltingCover();
}

void RevealAfter(SceneObject& scene, SceneInitializationTaskRunner& task) {
    SceneObject& cover = scene.AddChild("Cover");
    // A cover of the scene's own hides it while the task runs. The template is only for the fade
    // afterwards.
    BuildLoadingCover(cover).repeatLastShownImage = true;

    auto& awaiter = scene.AddChild("Entry").Add<SceneInitializationAwaiter>();
    awaiter.loadingScreen = cover;
    awaiter.screenEffectTemplate = MeltingCover();
    awaiter.components = {task};
}

} // namespace Content
