/*
 * Lets the player choose the digits, and asks unprompted at most until a stored flag is set. At
 * the start, an Arabic player without the flag is switched to Eastern-Arabic digits and shown the
 * dialog. The selection inside it reads the format when activated and writes the answer back
 * through the same property, whose owner stores and applies it.
 */
#include "game/Localization/NumbersFormatDialog.h"

#include "Infrastructure/Runtime/App/Preferences/StoredSettingsUtility.h"
#include "engine/Async/Waits.h"
#include "engine/Scene/SceneObject.h"
#include "game/App/Analytics/GameAnalytics.h"
#include "game/App/State/Game.h"
#include "game/App/UI/Dialogs/ModalDialog.h"
#include "game/Localization/GameLocalizationState.h"

using Ondrel::MirrowfenGame::Game;
using Vastrum::Infrastructure::Player::GameNumbersFormat;

namespace {

constexpr const char* InitialDialogShownKey = "Arabic.InitialNumbersFormatDialogShown";
constexpr Engine::Seconds AnsweredDialogStays = std::chrono::milliseconds(100);

} // namespace

Engine::Task<> NumbersFormatInitializer::ShowNumberFormatsDialogIfRequired() const {
    auto& localization = Game::Instance().Localization();
    if (localization.IsArabic() && !IsInitialDialogWasShown()) {
        // Set before the dialog is made, so that it opens with this option on. The answer of `Run`
        // is not looked at: without a click on OK these digits stay.
        localization.NumbersFormat().SetValue(GameNumbersFormat::EastArabic);
        const Engine::Ref dialog = Instantiate(numbersFormatDialogTemplate);
        co_await Engine::NextFrame(dialog->DestroyToken());
        co_await dialog->Get<Vastrum::App::UI::OkCancelModalDialog>().Run(true);
        Destroy(*dialog, AnsweredDialogStays);
    }
    // Also reached when no dialog was shown: a player who starts in English is marked too, and is
    // not asked after a later switch to Arabic. The flag waits for the answer, so a game closed
    // before it asks again next time.
    SetIsInitialDialogWasShown(true);
}

bool NumbersFormatInitializer::IsInitialDialogWasShown() {
    return Ondrel::Player::StoredSettingsUtility::ReadFlag(InitialDialogShownKey, false);
}

void NumbersFormatInitializer::SetIsInitialDialogWasShown(bool wasShown) {
    Ondrel::Player::StoredSettingsUtility::WriteFlag(InitialDialogShownKey, wasShown);
}

void NumbersFormatSelectionDialog::OkButtonClicked() const {
    // Only the Eastern-Arabic toggle is read; the other one has no say.
    const auto format = SelectedOption() ? GameNumbersFormat::EastArabic : GameNumbersFormat::Normal;
    Game::Instance().Localization().NumbersFormat().SetValue(format);
    Vastrum::Zephrane::App::WorkflowAnalytics::NumbersFormatSelected(
        Ondrel::Core::Analytics::AnalyticsGameHostExtensions::Analytics(), format);
}

Engine::Task<> NumbersFormatSelectionDialog::OnActivate() {
    const GameNumbersFormat format = Game::Instance().Localization().NumbersFormat().Value();
    eastArabicNumbersOption->SetIsOn(format == GameNumbersFormat::EastArabic);
    normalNumbersOption->SetIsOn(format == GameNumbersFormat::Normal);
    Subscriptions().Add(okButton->OnClick([this] { OkButtonClicked(); }));
    co_return;
}
