/*
 * Fills two text labels for inspection, each once, when its component starts. The settings page
 * writes its text at once from the loaded game, while the install identifier is awaited and
 * appears later.
 */
#include "game/App/DevSettings/Menu/InspectionLabels.h"

#include "engine/Async/Combinators.h"
#include "engine/Hosted/CrashReporting.h"
#include "engine/Scene/SceneObject.h"
#include "game/App/Configuration/RemoteConfigService.h"
#include "game/App/State/Game.h"

namespace Vastrum::Zephrane::Scenes::Map {

void RemoteConfigDevMenuPage::OnStart() {
    using Ondrel::App::Configuration::RemoteConfigRegistry;
    using Ondrel::Keltor::Configuration::RemoteConfigRegistryExtensions::DumpAllSettings;
    // `Instance` throws until the game has been loaded, so this page can only start after that.
    const auto& environment = Ondrel::MirrowfenGame::Game::Instance().RemoteConfig().Environment();
    content->SetText(DumpAllSettings(RemoteConfigRegistry::Instance(), environment));
}

namespace Components::DevelopmentMode {

void CrashReportInstallIdLabel::OnValidate() {
    if (!label)
        label = Owner().Find<UI::Label>();
}

Task<> CrashReportInstallIdLabel::ShowInstallId() {
    // The wait is bound to this component's destruction, because the label is written after it.
    const std::optional<Guid> installId = co_await WithCancellation(CrashReporting::GetInstallId(), DestroyToken());
    label->SetText(installId ? installId->ToString() : "");
}

} // namespace Components::DevelopmentMode
} // namespace Vastrum::Zephrane::Scenes::Map
