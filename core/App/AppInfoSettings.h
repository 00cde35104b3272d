#pragma once

#include "core/App/BuildInfo.h"
#include "core/AssetLoading/Settings.h"

namespace Ondrel::Core {

/// The authored identity of the build.
class AppInfoSettings : public Prassel::Settings<AppInfoSettings> {
public:
    static inline const Prassel::SettingsAttribute Attribute{Prassel::SettingsUsage::RuntimeProject,
                                                             "Ondrel/Build Info"};

    /// Reads the selected flavour. A setting that is missing or malformed raises an error that names it.
    static AppInfoSettings FromBuildConfig();

    BuildInfo GetBuildInfo() const;

    /// The reverse of `GetBuildInfo`, for authoring. The application's name stays.
    void SetupFor(const BuildInfo& buildInfo);

    ApplicationName applicationName{};
    ReleaseType releaseType{};
    Store store{};
    std::string version;
    std::string applicationIdentifier;
};

} // namespace Ondrel::Core
