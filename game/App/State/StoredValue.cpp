/*
 * Decides at the moment of a failed read where the error is reported.
 */
#include "game/App/State/StoredValue.h"

#include "core/Diagnostics/IDiagnosticsService.h"
#include "core/Hosting/GameHost.h"
#include "engine/Base/Log.h"

namespace Ondrel {

void ReportUnreadableValue(const std::exception& error) {
    using namespace Core;
    // The order matters: the service can be asked for only once a host exists.
    if (GameHost::HasInstance() && GameHost::Instance().GetService(typeid(Diagnostics::IDiagnosticsService)))
        Diagnostics::DiagnosticsGameHostExtensions::Diagnostics(GameHost::Instance()).Report(error);
    else
        Log::Exception(error);
}

} // namespace Ondrel
