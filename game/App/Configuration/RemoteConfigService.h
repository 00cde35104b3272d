#pragma once

#include "game/App/Configuration/RemoteConfig.h"
#include "game/Scenes/StartUp/PlatformServicesProvider.h"

namespace Ondrel::Keltor::Configuration {

/// Fetches the remote settings once a run, and applies the answer whenever it comes.
class RemoteConfigService : public std::enable_shared_from_this<RemoteConfigService> {
public:
    static constexpr const char* LastUpdateTimeKeyName = "RemoteConfigService.LastUpdateTime";
    static constexpr std::string_view ExperimentPropertyPrefixForRemoteConfig = "ZZExperiment.";
    static constexpr std::string_view ExperimentPropertyPrefixForLogging = "ZZExperiment_";

    RemoteConfigService(std::shared_ptr<Scenes::StartUp::PlatformServicesProvider> platformServicesProvider,
                        RemoteConfigEnvironment environment);

    const RemoteConfig& Config() const { return config; }

    /// When an answer of the server was last applied, in universal time.
    static DateTime LastUpdateTime();
    static void SetLastUpdateTime(DateTime utc);

    /// A failure or a cancellation leaves every setting as it was.
    Task<> InitializeAndFetchConfig(CancellationToken token);

private:
    void ApplyRemoteSettings(const RuntimeConfig& configuration) const;
    void OnSettingsUpdated() const;
    static void AddExperimentPropertiesToDictionary(TextMap& dictionary);

    RemoteConfig config;
    std::shared_ptr<Scenes::StartUp::PlatformServicesProvider> platformServicesProvider;
};

namespace RemoteConfigRegistryExtensions {

/// The environment, the age of the settings, and a line for each of them.
std::string DumpAllSettings(const App::Configuration::RemoteConfigRegistry& registry,
                            const RemoteConfigEnvironment& environmentInfo);

} // namespace RemoteConfigRegistryExtensions
} // namespace Ondrel::Keltor::Configuration
