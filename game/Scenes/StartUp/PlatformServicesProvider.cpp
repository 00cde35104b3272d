/*
 * Initializes the hosted services and signs the player in, repeating each step until it succeeds
 * or the wait between attempts is cancelled. A call starts the step's `Retry` loop in the
 * background and returns the task of a completion source, which the looped operation sets on
 * success. `InitializeAndSignInAnonymously` keeps the steps in order; `SignInAnonymously` alone
 * does not initialize.
 */
#include "game/Scenes/StartUp/PlatformServicesProvider.h"

#include "engine/Async/Waits.h"
#include "engine/Device/Device.h"
#include "engine/Hosted/PlatformServices.h"
#include "engine/Hosted/RemoteConfigClient.h"
#include "game/App/Analytics/GameAnalytics.h"

#include <algorithm>

namespace Ondrel::Scenes::StartUp {

namespace {

bool IsOnline() {
    return Device::Current().isNetworkReachable && RemoteConfigClient::CheckForInternetConnection();
}

/// The attempts at one action, as analytics is told of them.
struct Attempts {
    using Stopwatch = std::chrono::steady_clock;

    void ReportSuccess() const {
        Vastrum::Zephrane::App::PlatformServicesAnalytics::ActionCompleted(
            Core::Analytics::AnalyticsGameHostExtensions::Analytics(), action, count, Stopwatch::now() - start);
    }

    void ReportFailure(const std::string& exceptionName, int errorCode = 0) const {
        Vastrum::Zephrane::App::PlatformServicesAnalytics::ActionAttemptFailed(
            Core::Analytics::AnalyticsGameHostExtensions::Analytics(), action, Stopwatch::now() - start, count,
            exceptionName, errorCode);
    }

    std::string action;
    int count = 1;
    Stopwatch::time_point start = Stopwatch::now();
};

} // namespace

PlatformServicesProvider::PlatformServicesProvider(Core::Diagnostics::IDiagnosticsService& diagnosticsService,
                                                   std::string environmentName, CancellationToken cancellationToken)
    : diagnosticsService(diagnosticsService),
      environmentName(std::move(environmentName)),
      cancellationToken(std::move(cancellationToken)) {}

Task<> PlatformServicesProvider::InitializeAndSignInAnonymously() {
    co_await Initialize();
    co_await SignInAnonymously();
}

Task<> PlatformServicesProvider::Initialize() {
    // The source also marks that the loop was started, so later calls share one loop and one task.
    // It is created before `Retry` runs, since the operation sets its result.
    if (!initializationCompleted) {
        initializationCompleted.emplace();
        Retry("Initialize", false, &PlatformServicesProvider::TryToInitialize, cancellationToken).Forget();
    }
    return initializationCompleted->GetTask();
}

Task<> PlatformServicesProvider::SignInAnonymously() {
    if (!authenticationCompleted) {
        authenticationCompleted.emplace();
        // Unlike initialization, signing in checks the connection before every attempt.
        Retry("SignInAnonymously", true, &PlatformServicesProvider::TryToSignIn, cancellationToken).Forget();
    }
    return authenticationCompleted->GetTask();
}

// Limits the number to the table: the first failure takes entry 0, the second entry 1, and those
// beyond its end repeat the last entry. Zero is treated as one.
Seconds PlatformServicesProvider::GetDelayFor(int numberOfFailedAttempts) {
    return DelayPerAttempt[std::clamp<int>(numberOfFailedAttempts, 1, DelayPerAttempt.size()) - 1];
}

Task<> PlatformServicesProvider::TryToInitialize() {
    co_await PlatformServices::Current().Initialize({environmentName});
    initializationCompleted->TrySetResult();
}

Task<> PlatformServicesProvider::TryToSignIn() {
    co_await PlatformServices::Current().SignInAnonymously();
    authenticationCompleted->TrySetResult();
}

Task<> PlatformServicesProvider::Retry(std::string action, bool checkForInternetConnection, Operation operation,
                                       CancellationToken token) {
    // Passes without a connection count too, though they report nothing: after two of them, a
    // success on the third is reported with a count of 3, and the delays have grown along the
    // table.
    for (Attempts attempts{std::move(action)};; ++attempts.count) {
        try {
            if (!checkForInternetConnection || IsOnline()) {
                co_await (this->*operation)();
                co_return attempts.ReportSuccess();
            }
        } catch (const ServicesInitializationError&) {
            attempts.ReportFailure("ServicesInitializationException");
        } catch (const AuthenticationError&) {
            attempts.ReportFailure("AuthenticationException");
        } catch (const RequestFailedError& error) {
            attempts.ReportFailure("RequestFailedException", error.ErrorCode());
        } catch (const std::exception& error) {
            // Other errors go to diagnostics instead of analytics, and the loop goes on all the
            // same.
            diagnosticsService.Report(error);
        }
        // C++ allows no `co_await` in a handler, so the wait stands after them. A cancellation
        // raised here therefore ends the loop instead of being caught as one more failure.
        co_await Delay(GetDelayFor(attempts.count), token);
    }
}

} // namespace Ondrel::Scenes::StartUp
