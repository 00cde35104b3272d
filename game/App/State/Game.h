#pragma once

#include "game/App/State/GameRunningState/GameRunningState.h"
#include "game/App/State/GameState.h"
#include "game/Scenes/Navigation/NavigationService.h"
#include "game/Scenes/Navigation/SceneRegistry.h"

namespace Ondrel::Areas::Rating {
class RateUsRequestsManager;
}

namespace Ondrel::Audio {
class AudioService;
}

namespace Ondrel::Keltor::Configuration {
class RemoteConfig;
class RemoteConfigService;
} // namespace Ondrel::Keltor::Configuration

namespace Ondrel::MirrowfenGame {

class GameLocalizationState;

/// The game's state and its services, as scene components reach them. It lives as long as the process.
class Game {
public:
    /// Raises an `InvalidOperationError` until `Load` has completed, which it has in every scene but the first.
    static Game& Instance();
    static bool HasInstance();

    /// Builds the game and makes it the `Instance`.
    static Task<> Load(std::shared_ptr<Keltor::Configuration::RemoteConfigService> remoteConfigService,
                       Ref<SceneRegistry> sceneRegistry);

    GameLocalizationState& Localization() const { return *localization; }
    GameState& State() const { return *state; }
    Ondrel::App::GameRunningState& RunningState() const { return *runningState; }
    Vastrum::PracticeMode::GameOver::NavigationService& Navigation() const { return *navigation; }
    Ondrel::Audio::AudioService& Audio() const { return *audio; }
    Keltor::Configuration::RemoteConfigService& RemoteConfigService() const { return *remoteConfigService; }
    Areas::Rating::RateUsRequestsManager& Rating() const { return *rating; }
    const SceneRegistry& Scenes() const { return *scenes; }

    const Keltor::Configuration::RemoteConfig& RemoteConfig() const;

private:
    Game() = default;

    std::shared_ptr<GameLocalizationState> localization;
    std::shared_ptr<GameState> state;
    std::unique_ptr<Ondrel::App::GameRunningState> runningState;
    std::shared_ptr<Vastrum::PracticeMode::GameOver::NavigationService> navigation;
    std::shared_ptr<Ondrel::Audio::AudioService> audio;
    std::shared_ptr<Keltor::Configuration::RemoteConfigService> remoteConfigService;
    std::shared_ptr<Areas::Rating::RateUsRequestsManager> rating;
    std::shared_ptr<const SceneRegistry> scenes;
};

} // namespace Ondrel::MirrowfenGame
