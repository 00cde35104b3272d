/*
 * Shows a consent dialog on start if three things hold: the build is for this one store, the
 * selected locale is of the China family, and no acceptance is stored. The acceptance is a flag in
 * the stored settings, so the question is not repeated while that flag is kept.
 */
#include "game/Scenes/StartPlaying/HuaweiPrivacyPolicyDialogManager.h"

#include "Infrastructure/Runtime/App/Preferences/StoredSettingsUtility.h"
#include "core/Hosting/GameHost.h"
#include "engine/Async/Waits.h"
#include "engine/Device/Application.h"
#include "engine/Localization/Localization.h"
#include "game/App/UI/Dialogs/ModalDialog.h"
#include "game/Localization/LocaleExtensions.h"

namespace Vastrum::Zephrane::Scenes::StartPlaying {

using namespace Ondrel::Player::StoredSettingsUtility;
using namespace Vastrum::App::UI;

namespace {

constexpr std::string_view AcceptedKey = "Huawei.Privacy.Policy.Accepted";

bool IsConsentRequired() {
    return Ondrel::Core::GameHost::Instance().GetBuildInfo().store == Ondrel::Core::Store::Huawei &&
           LocaleExtensions::IsChinaFamilyLanguage(Engine::Localization::Current().SelectedLocale());
}

} // namespace

bool HuaweiPrivacyPolicyDialogManager::PrivacyPolicyWasAccepted() {
    // A flag that was never written counts as not accepted.
    return ReadFlag(AcceptedKey, false);
}

void HuaweiPrivacyPolicyDialogManager::OnStart() {
    if (IsConsentRequired() && !PrivacyPolicyWasAccepted())
        AskForConsent().Forget();
}

Task<> HuaweiPrivacyPolicyDialogManager::AskForConsent() const {
    const Ref dialog = Instantiate(dialogTemplate).Get<OkCancelModalDialog>();
    // Uses the dialog's own token, so the wait does not outlast the dialog.
    co_await NextFrame(dialog->DestroyToken());
    if (!DialogResultExtensions::IsOk(co_await dialog->Run(true))) {
        Application::Current().Quit();
        // Keeps a refusal from reaching the write below, so the next start asks again.
        co_return;
    }
    WriteFlag(AcceptedKey, true);
    Destroy(dialog->Owner(), 100ms);
}

} // namespace Vastrum::Zephrane::Scenes::StartPlaying
