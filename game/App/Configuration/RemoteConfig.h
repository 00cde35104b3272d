#pragma once

#include "core/RemoteConfig/RemoteConfigProjectSettings.h"
#include "core/Services/RestApiService.h"
#include "engine/Device/BuildConfig.h"
#include "game/App/Configuration/RemoteConfigProperty.h"

namespace Ondrel::Keltor::Configuration {

using Core::RemoteConfig::RemoteConfigEnvironment;

class BetaClubRemoteConfig final : public Core::Services::IRestApiServiceUrlProvider {
public:
    App::Configuration::RemoteConfigBooleanProperty isEnabled{"BetaTesters.Enabled", false};

    /// The club is offered once more levels than this have been completed.
    App::Configuration::RemoteConfigIntProperty numberOfLevelsToShowAfter{"BetaTesters.NumberOfLevelsToShowAfter", 7};

    App::Configuration::RemoteConfigStringProperty apiServiceUrl{"BetaTesters.ApiEndpoint",
                                                                 BuildConfig::Text("endpoints.betaClub")};

    std::string GetApiEndpointUrl() const override { return apiServiceUrl.Value(); }
};

/// All remote settings of the game.
class RemoteConfig {
public:
    explicit RemoteConfig(RemoteConfigEnvironment environment) : environment(std::move(environment)) {}

    const RemoteConfigEnvironment& Environment() const { return environment; }
    const BetaClubRemoteConfig& BetaClub() const { return betaClub; }

private:
    RemoteConfigEnvironment environment;
    BetaClubRemoteConfig betaClub;
};

} // namespace Ondrel::Keltor::Configuration
