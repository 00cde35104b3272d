/*
 * Creates the process's host from the loaded settings and the install identifier.
 */
#include "core/Analytics/AnalyticsServices.h"
#include "core/App/AppInfoSettings.h"
#include "core/Hosting/GameHost.h"

namespace Ondrel::Core {

Task<std::shared_ptr<IGameHost>> GameHost::CreateDefaultHost(CancellationToken cancellationToken) {
    const auto settings = co_await AppInfoSettings::Load(cancellationToken);
    const BuildInfo build = settings->GetBuildInfo();
    const ApplicationInstallId installId = co_await Analytics::CrashReportingExtensions::GetInstallId();
    // Assigned after both awaits, so an error in either leaves the earlier host, if there is one,
    // in place.
    InstanceSlot() = std::make_shared<GameHost>(build, ApplicationInfo{settings->applicationName, installId});
    co_return InstanceSlot();
}

} // namespace Ondrel::Core
