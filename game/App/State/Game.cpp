/*
 * Builds the game's state and services and publishes them as one process-wide object. `Load` fills
 * a local `Game` and moves it into place at the end, so other code sees either no game or a
 * complete one.
 */
#include "game/App/State/Game.h"

#include "engine/Base/ProcessWide.h"
#include "game/App/Audio/AudioService.h"
#include "game/App/Configuration/RemoteConfigService.h"
#include "game/App/Rating/RateUsRequestsManager.h"
#include "game/Localization/GameLocalizationState.h"

namespace Ondrel::MirrowfenGame {

namespace {

std::optional<Game>& Published() {
    return ProcessWide<std::optional<Game>>();
}

} // namespace

Game& Game::Instance() {
    // The throwing branch leaves the expression an lvalue, so callers get the published game
    // itself and not a copy.
    return HasInstance() ? *Published() : throw InvalidOperationError("The game has not been loaded yet.");
}

bool Game::HasInstance() {
    return Published().has_value();
}

Task<> Game::Load(std::shared_ptr<Keltor::Configuration::RemoteConfigService> remoteConfigService,
                  Ref<SceneRegistry> sceneRegistry) {
    Game game;
    game.state = co_await GameState::Load();
    game.localization = std::make_shared<GameLocalizationState>();
    game.navigation = co_await Vastrum::PracticeMode::GameOver::NavigationService::Create();
    game.audio = co_await Ondrel::Audio::AudioService::Create();
    game.rating = std::make_shared<Areas::Rating::RateUsRequestsManager>();
    game.runningState = std::make_unique<Ondrel::App::GameRunningState>();
    // A missing argument throws here, before anything is published, so `Instance` is left as it
    // was.
    game.remoteConfigService =
        remoteConfigService ? remoteConfigService : throw ArgumentNullError("remoteConfigService");
    game.scenes = sceneRegistry ? Shared(*sceneRegistry) : throw ArgumentNullError("sceneRegistry");
    // Must stay last: until this line a first load leaves `HasInstance` false, even while the
    // awaited services are being created.
    Published() = std::move(game);
}

// Defined here because the header only forward-declares `RemoteConfigService`, and calling
// `Config` needs the full type.
const Keltor::Configuration::RemoteConfig& Game::RemoteConfig() const {
    return remoteConfigService->Config();
}

} // namespace Ondrel::MirrowfenGame
