#pragma once

#include "core/Components/BaseComponent.h"
#include "engine/Scene/Template.h"
#include "engine/UI/Controls/Button.h"

namespace Ondrel::KeltorMath {

class ResetProgressConfirmationDialogManager final : public Component {
public:
    Template dialogTemplate;

    /// Resets the progress if the dialog is answered with OK.
    Task<> ShowDialog() const;

    /// Clears every section and reloads the scene, for a player who may do so. They may only once.
    static Task<> ResetProgress();
};

class ResetProgressButton final : public Core::ReactiveBaseComponent {
public:
    Ref<UI::Button> button;
    Ref<ResetProgressConfirmationDialogManager> dialogManager;

private:
    Task<> OnActivate() override;
};

} // namespace Ondrel::KeltorMath
