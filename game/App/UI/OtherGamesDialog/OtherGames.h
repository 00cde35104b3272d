#pragma once

#include "core/Components/BaseComponent.h"
#include "engine/Scene/Template.h"
#include "engine/UI/Controls/Button.h"

/// Opens the dialog with the maker's other games on every click.
class OtherGames final : public Ondrel::Core::ReactiveBaseComponent {
public:
    Engine::Template adsDialogTemplate;
    Engine::Ref<Engine::UI::Button> button;

    void ShowAdsDialog() const { Engine::Instantiate(adsDialogTemplate); }

private:
    Engine::Task<> OnActivate() override {
        Subscriptions().Add(button->OnClick([this] { ShowAdsDialog(); }));
        return Engine::Task<>::Completed();
    }
};
