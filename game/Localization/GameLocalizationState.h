#pragma once

#include "core/Prelude.h"
#include "engine/Localization/Locale.h"
#include "engine/Reactive/ReactiveProperty.h"
#include "game/Localization/GameNumbersFormat.h"

namespace Ondrel::MirrowfenGame {

using Vastrum::Infrastructure::Player::GameNumbersFormat;

/// The language and the digits that the player has chosen. Both are stored, and both take effect at once.
class GameLocalizationState {
public:
    static constexpr const char* NumbersFormatSettingKeyName = "App.Localization.NumbersFormat";
    static constexpr const char* SelectedLocaleKeyName = "App.SelectedLocaleCode";

    GameLocalizationState();
    GameLocalizationState(const GameLocalizationState&) = delete;
    GameLocalizationState& operator=(const GameLocalizationState&) = delete;

    /// A change to any locale but Arabic sets it back to `Normal`.
    ReactiveProperty<GameNumbersFormat>& NumbersFormat() { return numbersFormat; }

    const Locale& SelectedLocale() const;
    void SetSelectedLocale(const Locale& locale);

    bool IsArabic() const { return SelectedLocale().Code() == "ar"; }
    bool IsRTLLanguage() const { return IsArabic() || SelectedLocale().Code() == "he"; }

private:
    void OnLocaleChanged(const Locale& locale);

    ReactiveProperty<GameNumbersFormat> numbersFormat;
    CompositeDisposable subscriptions;
};

} // namespace Ondrel::MirrowfenGame
