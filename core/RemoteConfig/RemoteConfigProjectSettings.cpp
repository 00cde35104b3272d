/*
 * Reads the remote environments from the build configuration and picks the one for a release type.
 * The choice compares optional values, so an environment marked `None` has no release type and
 * matches no build.
 */
#include "core/RemoteConfig/RemoteConfigProjectSettings.h"

#include "engine/Base/Single.h"
#include "engine/Device/BuildConfig.h"

#include <fmt/core.h>

namespace Ondrel::Core::RemoteConfig {

std::optional<ReleaseType> RemoteConfigEnvironment::EnvironmentReleaseType() const {
    using enum RemoteConfigEnvironmentReleaseType;
    switch (releaseType) {
    case None: return std::nullopt;
    case Editor: return ReleaseType::Editor;
    case Staging: return ReleaseType::Staging;
    case PreRelease: return ReleaseType::PreRelease;
    case Production: return ReleaseType::Production;
    }
    // Reached only by a value that is none of the enumerators. The switch has no default, so a
    // compiler can warn when a new enumerator is not handled.
    throw NotSupportedError(fmt::format("'{0}' value is not supported", EnumName(releaseType)));
}

RemoteConfigProjectSettings RemoteConfigProjectSettings::FromBuildConfig() {
    RemoteConfigProjectSettings settings;
    for (const JsonNode& entry : BuildConfig::Get("remoteConfigEnvironments").Items())
        settings.environments.push_back({entry["environmentName"].Text(), entry["environmentId"].Text(),
                                         entry["releaseType"].Enum<RemoteConfigEnvironmentReleaseType>()});
    return settings;
}

const RemoteConfigEnvironment& RemoteConfigProjectSettings::GetEnvironmentFor(ReleaseType releaseType) const {
    // The result refers into `environments`, so it must not outlive these settings or a change to
    // that list.
    return Single(environments, [=](const auto& entry) { return entry.EnvironmentReleaseType() == releaseType; });
}

} // namespace Ondrel::Core::RemoteConfig
