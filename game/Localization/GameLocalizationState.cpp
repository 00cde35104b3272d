/*
 * Holds the chosen digits in a reactive property, whose subscriber stores each change and switches
 * the engine's digits. The selected locale is held by the engine, with only its code stored here.
 * The constructor reads the stored format first, then subscribes to the property and to the
 * engine's locale changes, which can reset the format.
 */
#include "game/Localization/GameLocalizationState.h"

#include "Infrastructure/Runtime/App/Preferences/StoredSettingsUtility.h"
#include "engine/Base/Log.h"
#include "engine/Localization/Localization.h"
#include "engine/Localization/Writing.h"
#include "game/App/State/StoredValue.h"

namespace Ondrel::MirrowfenGame {

namespace {

GameNumbersFormat ReadNumbersFormat() {
    using enum GameNumbersFormat;
    const auto format =
        Player::StoredSettingsUtility::ReadEnumName(GameLocalizationState::NumbersFormatSettingKeyName, Normal);

    // The reader takes any number for a member.
    if (format != Normal && format != EastArabic)
        throw FormatError("Unsupported '" + EnumName(format) + "' numbers format");
    return format;
}

} // namespace

GameLocalizationState::GameLocalizationState()
    : numbersFormat(ReadOrDefault(GameNumbersFormat::Normal, ReadNumbersFormat)) {
    Log::Info("Loaded setting: {}", EnumName(numbersFormat.Value()));
    subscriptions.Add(numbersFormat.Subscribe([](GameNumbersFormat format) {
        Player::StoredSettingsUtility::WriteEnumName(NumbersFormatSettingKeyName, format);
        Writing::SetEasternArabicDigits(format == GameNumbersFormat::EastArabic);
    }));
    subscriptions.Add(Engine::Localization::Current().SelectedLocaleChanged().Subscribe(
        [this](const Locale& locale) { OnLocaleChanged(locale); }));
}

const Locale& GameLocalizationState::SelectedLocale() const {
    return Engine::Localization::Current().SelectedLocale();
}

void GameLocalizationState::SetSelectedLocale(const Locale& locale) {
    // Stored before the engine is told, so whoever reacts to the change already finds the new code
    // in storage.
    Player::StoredSettingsUtility::WriteEncryptedText(SelectedLocaleKeyName, locale.Code());
    Engine::Localization::Current().SetSelectedLocale(locale);
}

void GameLocalizationState::OnLocaleChanged(const Locale& locale) {
    // The reset goes through the property, so its subscriber stores `Normal` and turns the
    // engine's digits back too. The match is exact: even "ar-EG" would reset them.
    if (locale.Code() != "ar")
        numbersFormat.SetValue(GameNumbersFormat::Normal);
}

} // namespace Ondrel::MirrowfenGame
