/*
 * Brings the game from its first scene to the home scene. RunOrExplain wraps Run and turns an
 * exception other than a cancellation into a log entry, a failing exit status and a message for
 * the player. Run registers services on the host in an order that later steps lean on: diagnostics
 * and analytics come before the REST service, and that comes before LoadGame. LoadGame lets
 * sign-in run beside the loading of the game, starts the fetch after it, and then waits for the
 * two for at most about 5 + 2 = 7 seconds. The token passed along is the one that the component's
 * destruction cancels.
 */
#include "game/Scenes/StartUp/StartUp.h"

#include "Infrastructure/Runtime/App/Preferences/SettingsCipher.h"
#include "core/Analytics/AnalyticsServices.h"
#include "core/CloudAnalytics/CloudAnalyticsService.h"
#include "core/Diagnostics/DiagnosticsService.h"
#include "core/Hosting/LifeTimeService.h"
#include "core/LogsViewer/Reporter.h"
#include "core/Services/RestApiService.h"
#include "engine/Async/Waits.h"
#include "engine/Base/Log.h"
#include "engine/Device/Application.h"
#include "engine/Localization/Localization.h"
#include "game/App/Analytics/GameAnalytics.h"
#include "game/App/Configuration/RemoteConfigService.h"
#include "game/App/State/Game.h"
#include "game/Scenes/BetaTestersClub/BetaTestersClubService.h"
#include "game/Scenes/StartUp/Dialogs/StartupDevelopmentDialog.h"
#include "game/Scenes/StartUp/NewInstallationDetector.h"
#include "game/Scenes/StartUp/PlatformServicesProvider.h"

namespace Ondrel::Scenes::StartUp {

using namespace Core;
using Keltor::Configuration::RemoteConfigService;
using MirrowfenGame::Game;
using Services::RestApiService;
using Vastrum::PracticeMode::GameOver::NavigationService;

namespace {

/// How long the home screen is held up for the network. What has not come by then still applies when it does.
constexpr Seconds SignInWait = 5s;
constexpr Seconds FetchWait = 2s;

/// Waits until the task ends, however it does, or until the time is up. The task runs on.
Task<bool> SucceedsWithin(Task<> task, Seconds limit, CancellationToken token) {
    // The limit counts from this call and not from the start of the task, which may have been
    // running for a while.
    const auto end = Time::Now() + limit;
    co_await WaitUntil([&] { return task.IsCompleted() || Time::HasReached(end); }, token);
    // A task that failed and one that is still running both give false. The failure is not
    // rethrown here, so a caller that needs the reason must look at the task itself.
    co_return task.Status() == TaskStatus::Succeeded;
}

Task<> ShowCover() {
    // Taken before the wait, because afterwards Active() may already name another scene. The
    // reference turns empty once this scene is gone.
    const Ref startUpScene = Active();
    const Ref<SceneObject> cover = co_await Catalogue::Instantiate(StartUp::CoverKey);
    // A quick start-up may overtake its cover, which must not land on another scene.
    if (!startUpScene)
        Destroy(*cover);
}

/// A key that is malformed must stop the start, or every stored value would pass for a damaged one.
void CheckCipherKey() {
    // The result is dropped. The call is made for the exception that a bad key raises, which
    // RunOrExplain then reports.
    Player::SettingsCipher::EncryptText({});
}

// Takes both pointers by value, so that this coroutine owns a share of them while it is suspended.
Task<> SetupLifeTime(std::shared_ptr<IGameHost> host, std::shared_ptr<Analytics::IAnalyticsService> analytics) {
    const auto service =
        std::make_shared<LifeTimeService>(*analytics, host->GetApplicationInfo(), host->GetBuildInfo());
    // Gets a default token and not the component's, so destroying the component does not cancel
    // this step. Registration follows it, so the host does not hand out a service that failed to
    // start.
    co_await service->StartAsync({});
    host->RegisterService<LifeTimeService>(service);
}

// Needs RestApiService on the host already, which Run sees to before it calls LoadGame.
void SetupBetaTestersClub(IGameHost& host, const RemoteConfigService& remoteConfig) {
    using Vastrum::App::BetaTestersClubService;
    auto& restApi = GameHostExtensions::GetRequiredService<RestApiService>(host);
    host.RegisterService<BetaTestersClubService>(
        std::make_shared<BetaTestersClubService>(restApi, remoteConfig.Config().BetaClub()));
}

} // namespace

Task<> StartUp::RunOrExplain(CancellationToken token) {
    try {
        co_await Run(token);
    } catch (const OperationCancelledError&) {
        // Cancellation comes from the component being destroyed, which is no failure to explain to
        // the player, so it passes through without a log entry or an exit status.
        throw;
    } catch (const std::exception& error) {
        Log::Exception(error);
        // Records the status without ending the process, which has to go on for the message to be
        // seen.
        Application::Current().exitStatus = EXIT_FAILURE;
        Instantiate(failureMessageTemplate, Persistent());
    }
}

Task<> StartUp::Run(CancellationToken token) {
    const std::shared_ptr<IGameHost> host = co_await GameHost::CreateDefaultHost(token);
    SetupDebugLogsViewerFor(*host);
    const auto diagnostics = co_await SetupDiagnostics(host, token);
    // The inner wait finishes first, so analytics is started and registered before the life time
    // service is built on it.
    co_await SetupLifeTime(host, co_await SetupAnalytics(host, token));
    CheckCipherKey();
    Vastrum::Zephrane::Scenes::StartUp::NewInstallationDetector::CheckAndUpdateState();

    const auto settings = co_await RemoteConfig::RemoteConfigProjectSettings::Load(token);
    const auto environment = co_await StartupDevelopmentDialog::Run(settings);
    // Not awaited, so a slow cover does not hold up loading. It comes after the dialog has been
    // answered.
    ShowCover().Forget();

    // Must come before LoadGame, where the beta testers club requires this service from the host.
    host->RegisterService<RestApiService>(
        std::make_shared<RestApiService>(*diagnostics, host->GetApplicationInfo(), host->GetBuildInfo()));

    co_await LoadGame(environment, token);
    co_await Game::Instance().Navigation().GoTo(sceneRegistry->startPlaying, NavigationService::UsualDuration, true);
}

Task<> StartUp::LoadGame(RemoteConfig::RemoteConfigEnvironment environment, CancellationToken token) {
    const auto start = std::chrono::steady_clock::now();
    // Held in a member, since sign-in may still be retrying after this coroutine has returned.
    platformServicesProvider = std::make_shared<PlatformServicesProvider>(
        Diagnostics::DiagnosticsGameHostExtensions::Diagnostics(), environment.environmentName, token);
    // Started here and awaited further down, so the time that Game::Load takes already counts
    // towards signing in.
    const Task<> signIn = platformServicesProvider->InitializeAndSignInAnonymously();

    // Asking for the locale is what chooses it.
    Engine::Localization::Current().SelectedLocale();
    const auto remoteConfig = std::make_shared<RemoteConfigService>(platformServicesProvider, environment);
    SetupBetaTestersClub(GameHost::Instance(), *remoteConfig);
    co_await Game::Load(remoteConfig, sceneRegistry);

    const Task<> fetch = remoteConfig->InitializeAndFetchConfig(token);
    // The outcome is ignored on purpose: the game starts signed in or not. The fetch is already
    // under way during this wait, so if sign-in takes 1 second, the fetch has had that second and
    // gets up to 2 more.
    co_await SucceedsWithin(signIn, SignInWait, token);
    const bool wasLoaded = co_await SucceedsWithin(fetch, FetchWait, token);
    // A fetch that is merely late is reported as not loaded, even if it succeeds later. The time
    // covers loading the game as well as both waits.
    Vastrum::Zephrane::App::RemoteConfigAnalytics::RemoteConfigLoadedOnStart(
        Analytics::AnalyticsGameHostExtensions::Analytics(), wasLoaded, std::chrono::steady_clock::now() - start);
}

void StartUp::SetupDebugLogsViewerFor(const IGameHost& gameHost) {
    const ReleaseType releaseType = gameHost.GetBuildInfo().releaseType;
    // Created for every release type, production included. The two settings below are what differ
    // between them.
    reporter = Instantiate(reporterTemplate).Get<Reporter>();
    Reporter::SetIsErrorNotifioncationsEnabled(ReleaseTypeExtensions::SupportDevelopmentMode(releaseType));
    reporter->SetShowOnlyForHomeScreen(releaseType == ReleaseType::Production);
}

auto StartUp::SetupDiagnostics(std::shared_ptr<IGameHost> gameHost, CancellationToken token)
    -> Task<std::shared_ptr<IDiagnosticsService>> {
    using namespace Diagnostics;
    const auto latestMessages = std::make_shared<LatestDebugLogMessagesService>();
    // Started before the crash reporting service is handed it below.
    co_await latestMessages->StartAsync(token);

    const auto service = std::make_shared<DiagnosticsService>(std::vector<std::shared_ptr<IDiagnosticsService>>{
        std::make_shared<DebugLogDiagnisticService>(),
        std::make_shared<CrashReportingDiagnosticsService>(latestMessages),
    });
    // Registered under the interface, so whoever asks the host for diagnostics gets the pair and
    // not one of the two.
    gameHost->RegisterService<IDiagnosticsService>(service);
    co_return service;
}

auto StartUp::SetupAnalytics(std::shared_ptr<IGameHost> gameHost, CancellationToken token)
    -> Task<std::shared_ptr<IAnalyticsService>> {
    using namespace Analytics;
    EngineAnalytics::Disable();
    // Has a variable of its own because it is the one service of the three that is started here,
    // before it joins the others.
    const auto cloud = std::make_shared<Ondrel::CloudAnalytics::CloudAnalyticsService>(gameHost->GetBuildInfo(),
                                                                                       gameHost->GetApplicationInfo());
    co_await cloud->StartAsync(token);

    const auto service = std::make_shared<AnalyticsServices>(std::vector<std::shared_ptr<IAnalyticsService>>{
        std::make_shared<DebugLogAnalyticsService>(),
        std::make_shared<CrashReportingAnalyticsService>(),
        cloud,
    });
    gameHost->RegisterService<IAnalyticsService>(service);
    co_return service;
}

} // namespace Ondrel::Scenes::StartUp
