/*
 * Carries the dialog from its show timeline to its destruction. A game button makes a gate of its
 * own, waits for the challenge and opens the store page only if it is passed; otherwise the dialog
 * stays open. Cancelling plays the hide timeline first, while opening a page removes the dialog
 * without it.
 */
#include "game/App/UI/OtherGamesDialog/NewGameAdsDialog.h"

#include "Infrastructure/Runtime/Extensions/TimelinePlayerExtensions.h"
#include "core/System/Scene/SceneObjectExtensions.h"
#include "engine/Base/Names.h"
#include "engine/Device/Device.h"
#include "game/App/UI/OtherGamesDialog/OndrelApp.h"
#include "game/Scenes/Navigation/IProtectedSceneGuard.h"

namespace Ondrel::App::MF {

using Vastrum::Infrastructure::App::Scenes::IProtectedSceneGuard;

namespace {

constexpr Seconds RemovalDelay = 100ms;

} // namespace

void NewGameAdsDialog::OnStart() {
    Core::SceneObjectExtensions::DisableAll(contentObjects);
    Keep(cancelButton->OnClick([this] { Close().Forget(); }));
    for (const Ref<Engine::UI::Button>& button : tryGameButtons)
        Keep(button->OnClick([this, button] { OpenDownloadPage(button).Forget(); }));
    showTimeline->Play();
}

Task<> NewGameAdsDialog::OpenDownloadPage(Ref<Engine::UI::Button> button) {
    const Ref gate = Instantiate(protectedSceneGuardTemplate);
    // Read before the wait, as the button may be gone when the challenge ends.
    const OndrelApp app = button->Owner().Get<OndrelAppComponent>().app;
    const bool hasPassed = co_await gate->Get<IProtectedSceneGuard>().ChallengeUser(EnumName(app) + "GameAds");
    Destroy(*gate, RemovalDelay);
    if (!hasPassed)
        co_return;

    Device::Current().OpenUrl(OndrelAppsExtensions::GetDownloadPageLink(app));
    // The dialog may have been closed and destroyed during the challenge.
    if (IsAlive())
        Destroy(Owner(), RemovalDelay);
}

Task<> NewGameAdsDialog::Close() {
    co_await Vastrum::Infrastructure::Extensions::TimelinePlayerExtensions::PlayAsync(hideTimeline, DestroyToken());
    Destroy(Owner(), RemovalDelay);
}

} // namespace Ondrel::App::MF
