#include "content/StartUp/StartUpScene.h"

#include "Infrastructure/Runtime/App/Variables/KeepAlive.h"
#include "Infrastructure/Runtime/Timeline/Storyboard.h"
#include "content/Keys.h"
#include "content/Loading/Cover.h"
#include "content/Loading/LoadingScene.h"
#include "content/LogViewer/LogViewer.h"
#include "engine/Base/Log.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Controls/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/LocalizedText.h"
#include "game/Scenes/StartUp/SetMaxFramerate.h"
#include "game/Scenes/StartUp/StartUp.h"

namespace Content {

namespace {

/// The keeper fallen over, above the words. Missing files may be what the failure is about: then the words stand alone.
void AddFailurePicture(SceneObject& root) {
    try {
        const Sprite picture = Sprite::Load("pictures/lose");
        root.AddChild("Picture")
            .Add<UI::Image>(picture, UI::ImageMode::KeepAspect)
            .Rectangle()
            .Stretch({120, 100, 120, 0}, {0, 0.42f}, {1, 1});
    } catch (const AssetError& error) {
        Log::Warning("No picture for the failure message: {}", error.what());
    }
}

/// It needs no art, and falls back on words of its own, since missing files may be what it is about.
void BuildFailureMessage(SceneObject& root) {
    root.Add<UI::Canvas>(Layer::Cover + 1);
    root.Add<UI::Image>().SetColor(Palette::Night);
    root.Keep(root.Add<UI::Button>().OnClick([] { Application::Current().Quit(); }));
    AddFailurePicture(root);

    SceneObject& message = root.AddChild("Message");
    const TextStyle style{.size = 64, .minSize = 36, .wraps = true};
    message.Add<UI::Label>("The game could not start.", style)
        .Rectangle()
        .Stretch({120, 0, 120, 0}, {0, 0.1f}, {1, 0.42f});
    // No locale can be chosen before the build is known.
    if (Ondrel::Core::GameHost::HasInstance())
        message.Add<UI::LocalizedText>(LocalizedString{"startUp.failed"});
}

} // namespace

void BuildStartUpScene(SceneObject& root) {
    // The first frames wait for the graphics driver, which leaves the other cores free.
    PrepareLoadingScene();
    Kit::Screen(root, "Night").Add<UI::Image>().SetColor(Palette::Night);

    // It outlives the scene, so that remote settings which come late still apply.
    SceneObject& services = root.AddChild("StartUp");
    services.Add<Vastrum::Infrastructure::Variables::KeepAlive>();
    services.Add<SetMaxFramerate>();
    auto& scenes = services.Add<Ondrel::MirrowfenGame::SceneRegistry>();
    scenes.startPlaying = Ondrel::AssetReferenceScene(Keys::Home);

    auto& startUp = services.Add<Ondrel::Scenes::StartUp::StartUp>();
    startUp.sceneRegistry = scenes;
    startUp.reporterTemplate = *Catalogue::Get<Template>(LogViewerKey);
    startUp.failureMessageTemplate = Template("StartUpFailure", BuildFailureMessage);
}

void BuildStartUpCover(SceneObject& root) {
    const Kit::Node title = BuildCover(root);
    title.Add<UI::Image>(Sprite::Load("ui/title#stacked"), UI::ImageMode::KeepAspect);

    // Most start-ups are over within a few frames, and should not flash the title.
    Vastrum::Timeline::Storyboard(root, TimeMode::Unscaled)
        .Fade(title, 0, 1, {100ms, 200ms})
        .Pop(title, 0.8f, 1, {100ms, 350ms})
        .AutoPlay();
}

} // namespace Content
