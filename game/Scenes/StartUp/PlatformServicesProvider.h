#pragma once

#include "core/Diagnostics/IDiagnosticsService.h"
#include "engine/Async/CompletionSource.h"
#include "engine/Base/Clock.h"

#include <array>

namespace Ondrel::Scenes::StartUp {

/// Initialises the platform services and signs in, each once, trying for as long as it takes.
///
/// Any number of callers share the two operations. They see success or an endless wait, and never a failure.
class PlatformServicesProvider : public std::enable_shared_from_this<PlatformServicesProvider> {
public:
    /// The token ends the waits between attempts, and with them the attempts.
    PlatformServicesProvider(Core::Diagnostics::IDiagnosticsService& diagnosticsService, std::string environmentName,
                             CancellationToken cancellationToken);

    Task<> InitializeAndSignInAnonymously();
    Task<> Initialize();
    Task<> SignInAnonymously();

    /// In game time.
    static Seconds GetDelayFor(int numberOfFailedAttempts);

private:
    using Operation = Task<> (PlatformServicesProvider::*)();

    static constexpr std::array<Seconds, 6> DelayPerAttempt{2s, 15s, 30s, 2min, 10min, 30min};

    Task<> TryToInitialize();
    Task<> TryToSignIn();
    Task<> Retry(std::string action, bool checkForInternetConnection, Operation operation, CancellationToken token);

    Core::Diagnostics::IDiagnosticsService& diagnosticsService;
    std::string environmentName;
    CancellationToken cancellationToken;
    std::optional<CompletionSource<>> initializationCompleted;
    std::optional<CompletionSource<>> authenticationCompleted;
};

} // namespace Ondrel::Scenes::StartUp
