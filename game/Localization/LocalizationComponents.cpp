/*
 * Keeps scene objects in step with the engine's selected locale. The components go through
 * `WatchLocale`, which runs their handler for the current locale and returns a subscription that
 * they dispose of when deactivated or disabled. One handler swaps a label's font; the other finds
 * the state that matches the locale among the object's children and sets it.
 */
#include "game/Localization/LocalizationComponents.h"

#include "core/StateManagment/StateMachine.h"
#include "engine/Async/Waits.h"
#include "engine/Base/Log.h"
#include "engine/Base/Single.h"
#include "engine/Localization/Localization.h"
#include "engine/Scene/SceneObject.h"
#include "game/Localization/LocaleExtensions.h"

namespace Vastrum::App::Localization {

namespace {

/// Calls back with the selected locale at once, and then with every change.
Subscription WatchLocale(std::function<void(const Locale&)> onLocale) {
    auto& localization = Engine::Localization::Current();
    // Must come before the move below, which gives the handler away. If this call throws, no
    // subscription is made.
    onLocale(localization.SelectedLocale());
    return localization.SelectedLocaleChanged().Subscribe(std::move(onLocale));
}

} // namespace

Task<> LocalizationComponent::OnActivate() {
    localeChanges = WatchLocale([this](const Locale& locale) { OnLocalize(locale); });
    co_return;
}

void TextFieldFontLocalizer::OnValidate() {
    // A label that was assigned by hand is kept.
    if (!textField)
        textField = Owner().Find<Engine::UI::Label>();
}

Task<> TextFieldFontLocalizer::OnActivate() {
    // Saved before the base class activates, because that calls `OnLocalize` at once, which may
    // replace the font and needs this one to fall back on.
    originalFont = textField->GetFont();
    return LocalizationComponent::OnActivate();
}

void TextFieldFontLocalizer::OnDeactivate() {
    // Ends the subscription first, so that no later change of locale can undo the restored font.
    LocalizationComponent::OnDeactivate();

    // Or the next activation would take the Vietnamese font for the label's own.
    if (textField)
        textField->SetFont(originalFont);
}

void TextFieldFontLocalizer::OnLocalize(const Locale& locale) {
    const bool isVietnamese = UI::LocaleExtensions::LowerCaseCode(locale) == "vi";
    textField->SetFont(isVietnamese ? fontsRegistry->vietnameseFont : originalFont);
}

void LocalizationState::Set() const {
    Owner().Get<Ondrel::Core::StateManagment::State>().Set();
}

void LocalizationStateMachine::OnLocaleChanged(const Locale& locale) {
    // A change may still arrive once the component is gone.
    if (!IsAlive())
        return;
    const LocalizationState* state = StateFor(locale);
    // With states for English and Russian and English as the default, German sets the English
    // state. Without a default it ends in the error below.
    if (!state && defaultLocale)
        state = StateFor(*defaultLocale);
    if (!state) {
        const std::string message = fmt::format("Failed to find state for {} locale. {}", locale.ToString(), Name());
        Log::Error("{}", message);
        throw NotSupportedError(message);
    }
    state->Set();
}

Task<> LocalizationStateMachine::FollowLocale() {
    co_await NextFrame(DestroyToken());
    localeChanges = WatchLocale([this](const Locale& locale) { OnLocaleChanged(locale); });
}

const std::vector<Ref<LocalizationState>>& LocalizationStateMachine::States() {
    // The children are searched on first use only, so a state added later is not found. Each child
    // adds at most one.
    if (!states) {
        states.emplace();
        for (const auto& child : Owner().Children())
            if (auto* state = child->Find<LocalizationState>())
                states->emplace_back(state);
    }
    return *states;
}

const LocalizationState* LocalizationStateMachine::StateFor(const Locale& locale) {
    const auto* found = SingleOrNull(States(), [&](const auto& state) { return state->locale == locale; });
    return found ? found->Get() : nullptr;
}

} // namespace Vastrum::App::Localization
