#pragma once

#include "core/Hosting/GameHost.h"
#include "engine/Base/TextMap.h"

#include <exception>

namespace Ondrel::Core::Diagnostics {

/// Takes the errors that the app has caught and chosen to survive.
class IDiagnosticsService {
public:
    virtual ~IDiagnosticsService() = default;

    virtual void Report(const std::exception& exception, const TextMap& properties) = 0;
    virtual void Report(const std::exception& exception) = 0;
};

namespace DiagnosticsGameHostExtensions {

inline IDiagnosticsService& Diagnostics(const IGameHost& gameHost = GameHost::Instance()) {
    return GameHostExtensions::GetRequiredService<IDiagnosticsService>(gameHost);
}

} // namespace DiagnosticsGameHostExtensions
} // namespace Ondrel::Core::Diagnostics
