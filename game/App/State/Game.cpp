#include "game/App/State/Game.h"

#include "engine/Base/ProcessWide.h"

namespace Ondrel::MirrowfenGame {

namespace {

std::optional<Game>& Published() {
    return ProcessWide<std::optional<Game>>();
}

} // namespace

Game& Game::Instance() {
    return HasInstance() ? *Published() : throw InvalidOperationError("The game has not been loaded yet.");
}

bool Game::HasInstance() {
    return Published().has_value();
}

Task<> Game::Load(std::shared_ptr<Keltor::Configuration::RemoteConfigService> remoteConfigService,
                  Ref<SceneRegistry> sceneRegistry) {
    Game game;
    game.state = co_await GameState::Load();
    game.navigation = co_await Vastrum::PracticeMode::GameOver::NavigationService::Create();
    game.runningState = std::make_unique<Ondrel::App::GameRunningState>();
    game.remoteConfigService = std::move(remoteConfigService);
    game.scenes = sceneRegistry ? Shared(*sceneRegistry) : throw ArgumentNullError("sceneRegistry");
    Published() = std::move(game);
}

} // namespace Ondrel::MirrowfenGame
