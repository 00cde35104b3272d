/*
 * Groups the remote settings as typed properties behind read-only accessors, each made from a key
 * and a value. The top class owns the environment and the beta club's group, and that group also
 * gives the REST service its address, taken from one of its own properties.
 */
#pragma once

#include "core/RemoteConfig/RemoteConfigProjectSettings.h"
#include "core/Services/RestApiService.h"
#include "engine/Device/BuildConfig.h"
#include "game/App/Configuration/RemoteConfigProperty.h"

namespace Ondrel::Keltor::Configuration {

using App::Configuration::RemoteConfigBooleanProperty;
using App::Configuration::RemoteConfigIntProperty;
using App::Configuration::RemoteConfigStringProperty;
using Core::RemoteConfig::RemoteConfigEnvironment;

class BetaClubRemoteConfig final : public Core::Services::IRestApiServiceUrlProvider {
public:
    const RemoteConfigBooleanProperty& IsEnabled() const { return isEnabled; }

    /// The club is offered once more levels than this have been completed.
    const RemoteConfigIntProperty& NumberOfLevelsToShowAfter() const { return numberOfLevelsToShowAfter; }

    const RemoteConfigStringProperty& ApiServiceUrl() const { return apiServiceUrl; }
    // Reads the property at each call, so nothing is cached here.
    std::string GetApiEndpointUrl() const override { return ApiServiceUrl().Value(); }

private:
    RemoteConfigBooleanProperty isEnabled{"BetaTesters.Enabled", false};
    // With 7, seven completed levels are not yet enough, and eight are.
    RemoteConfigIntProperty numberOfLevelsToShowAfter{"BetaTesters.NumberOfLevelsToShowAfter", 7};
    // The address comes from the build's configuration, so builds can differ in it without a
    // change here.
    RemoteConfigStringProperty apiServiceUrl{"BetaTesters.ApiEndpoint", BuildConfig::Text("endpoints.betaClub")};
};

/// All remote settings of the game.
class RemoteConfig {
public:
    // There is no setter, so the environment is chosen once, here.
    explicit RemoteConfig(RemoteConfigEnvironment environment) : environment(std::move(environment)) {}

    const RemoteConfigEnvironment& Environment() const { return environment; }
    const BetaClubRemoteConfig& BetaClub() const { return betaClub; }

private:
    RemoteConfigEnvironment environment;
    BetaClubRemoteConfig betaClub;
};

} // namespace Ondrel::Keltor::Configuration
