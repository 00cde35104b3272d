#pragma once

#include "core/Diagnostics/IDiagnosticsService.h"

#include <memory>
#include <string>
#include <string_view>

namespace Ondrel::Core::China {

/// Reports the use of `AppStoreChina` builds to the build's "endpoints.chinaCounter". Other builds send nothing.
class ChinaICPIntegrationHandler : public std::enable_shared_from_this<ChinaICPIntegrationHandler> {
public:
    static constexpr std::string_view ChinaIdPreferenceKey = "App.ChinaId";

    ChinaICPIntegrationHandler(Diagnostics::IDiagnosticsService& diagnosticsService, BuildInfo buildInfo)
        : diagnosticsService(diagnosticsService), buildInfo(std::move(buildInfo)) {}

    /// What the counter knows this installation by. It is made and stored when it is first read.
    static std::string ChinaId();

    /// A transfer that fails is reported to diagnostics, and the task still succeeds.
    Task<> SendIntegrationRequestFor(std::string group);

private:
    Diagnostics::IDiagnosticsService& diagnosticsService;
    BuildInfo buildInfo;
};

} // namespace Ondrel::Core::China
