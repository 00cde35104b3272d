#pragma once

#include "core/Components/BaseComponent.h"
#include "engine/Localization/Locale.h"
#include "engine/UI/Label.h"

namespace Vastrum::App::Localization {

struct FontsRegistry {
    Font defaultFont;
    Font vietnameseFont;
};

/// Is told the selected locale when it is activated, and every change of it while it is active.
class LocalizationComponent : public Ondrel::Core::BaseComponent {
protected:
    Task<> OnActivate() override;
    void OnDeactivate() override { localeChanges.Dispose(); }
    virtual void OnLocalize(const Locale& locale) = 0;

private:
    Subscription localeChanges;
};

/// Gives a label the Vietnamese font while that language is selected.
class TextFieldFontLocalizer final : public LocalizationComponent {
public:
    Ref<Engine::UI::Label> textField;
    std::shared_ptr<const FontsRegistry> fontsRegistry;

private:
    void OnValidate() override;
    Task<> OnActivate() override;
    void OnDeactivate() override;
    void OnLocalize(const Locale& locale) override;

    Font originalFont;
};

/// Says which locale the `State` on its object stands for.
class LocalizationState final : public Component {
public:
    Locale locale;

    void Set() const;
};

/// Keeps the `StateMachine` on its object in the state of the selected locale, until it is first disabled.
class LocalizationStateMachine final : public Component {
public:
    /// Its state stands in for a locale that has none.
    std::optional<Locale> defaultLocale;

    /// Raises a `NotSupportedError` if there is no state to go to.
    void OnLocaleChanged(const Locale& locale);

private:
    void OnStart() override { FollowLocale().Forget(); }
    void OnDisable() override { localeChanges.Dispose(); }

    Task<> FollowLocale();
    const std::vector<Ref<LocalizationState>>& States();
    const LocalizationState* StateFor(const Locale& locale);

    std::optional<std::vector<Ref<LocalizationState>>> states;
    Subscription localeChanges;
};

} // namespace Vastrum::App::Localization
