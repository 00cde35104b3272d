#pragma once

#include "core/Components/BaseComponent.h"
#include "engine/Scene/Template.h"
#include "engine/UI/Controls/Button.h"
#include "game/App/UI/Prelude.h"

namespace Vastrum::App::UI::Buttons {

/// Opens a link on every click.
class LinkButton final : public Ondrel::Core::ReactiveBaseComponent {
public:
    Ref<Button> button;
    std::string link;

    /// If it is set, the link opens only for those who pass this gate.
    Template parentGateTemplate;
    std::string parentGateContext;

private:
    Task<> OnActivate() override;
    Task<> Open() const;
};

} // namespace Vastrum::App::UI::Buttons
