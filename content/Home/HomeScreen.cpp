#include "content/Home/HomeScreen.h"

#include "content/Loading/LoadingScene.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "game/Scenes/GameUpdateDialogs/SectionsStructureMigrator.h"
#include "game/Scenes/LoadingProgress/SceneInitializationTaskRunner.h"

namespace Content {

using namespace Engine;

void BuildHomeScreen(SceneObject& root) {
    // It comes first, so that it has run by the time the tiles read their progress.
    SceneObject& migration = root.AddChild("Migration");
    migration.Add<Ondrel::MirrowfenGame::SectionsStructureMigrator>();
    RevealAfter(root, migration.Add<Vastrum::Zephrane::App::Levels::SceneInitializationTaskRunner>());

    SceneObject& screen = root.AddChild("Home");
    screen.Add<UI::Canvas>();
    screen.AddChild("Backdrop").Add<UI::Image>(Sprite::Load("backdrops/home"), UI::ImageMode::Cover);
}

} // namespace Content
