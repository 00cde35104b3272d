#pragma once

#include "core/App/BuildInfo.h"
#include "core/AssetLoading/Settings.h"

#include <optional>
#include <vector>

namespace Ondrel::Core::RemoteConfig {

enum class RemoteConfigEnvironmentReleaseType { None, Editor, Staging, PreRelease, Production };

/// One set of remote settings. Environments are told apart by their identifiers alone.
struct RemoteConfigEnvironment {
    std::string environmentName;
    std::string environmentId;
    RemoteConfigEnvironmentReleaseType releaseType{};

    const std::string& EnvironmentName() const { return environmentName; }
    const std::string& EnvironmentId() const { return environmentId; }

    /// The builds that use it unless they are told otherwise, if any do.
    std::optional<ReleaseType> EnvironmentReleaseType() const;

    bool operator==(const RemoteConfigEnvironment& other) const { return environmentId == other.environmentId; }
};

class RemoteConfigProjectSettings : public Prassel::Settings<RemoteConfigProjectSettings> {
public:
    static inline const Prassel::SettingsAttribute Attribute{Prassel::SettingsUsage::RuntimeProject,
                                                             "Ondrel/Remote Config"};

    /// Reads the selected flavour. A setting that is missing or malformed raises an error that names it.
    static RemoteConfigProjectSettings FromBuildConfig();

    const std::vector<RemoteConfigEnvironment>& Environments() const { return environments; }

    /// Raises an `InvalidOperationError` unless exactly one environment is meant for the release type.
    const RemoteConfigEnvironment& GetEnvironmentFor(ReleaseType releaseType) const;

    std::vector<RemoteConfigEnvironment> environments;
};

} // namespace Ondrel::Core::RemoteConfig
