#pragma once

#include "core/Analytics/IAnalyticsService.h"
#include "core/Diagnostics/IDiagnosticsService.h"
#include "core/RemoteConfig/RemoteConfigProjectSettings.h"
#include "engine/Scene/Template.h"
#include "game/Scenes/Navigation/SceneRegistry.h"

class Reporter;

namespace Ondrel::Scenes::StartUp {

class PlatformServicesProvider;

/// Builds every service and the game, in a fixed order, and goes to the home scene.
///
/// Signing in and fetching the remote settings go on for as long as this component lives.
class StartUp final : public Component {
public:
    static constexpr const char* CoverKey = "StartUp.LoadingScreen";

    Ref<MirrowfenGame::SceneRegistry> sceneRegistry;
    Template reporterTemplate;

    /// What the player is shown if start-up fails. The process then ends with a failure status.
    Template failureMessageTemplate;

private:
    using IAnalyticsService = Core::Analytics::IAnalyticsService;
    using IDiagnosticsService = Core::Diagnostics::IDiagnosticsService;

    void OnStart() override { RunOrExplain(DestroyToken()).Forget(); }
    Task<> RunOrExplain(CancellationToken token);
    Task<> Run(CancellationToken token);
    Task<> LoadGame(Core::RemoteConfig::RemoteConfigEnvironment environment, CancellationToken token);

    void SetupDebugLogsViewerFor(const Core::IGameHost& gameHost);
    static Task<std::shared_ptr<IDiagnosticsService>> SetupDiagnostics(std::shared_ptr<Core::IGameHost> gameHost,
                                                                       CancellationToken token);
    static Task<std::shared_ptr<IAnalyticsService>> SetupAnalytics(std::shared_ptr<Core::IGameHost> gameHost,
                                                                   CancellationToken token);

    std::shared_ptr<PlatformServicesProvider> platformServicesProvider;
    Ref<Reporter> reporter;
};

} // namespace Ondrel::Scenes::StartUp
