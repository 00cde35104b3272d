#pragma once

#include "Infrastructure/Runtime/App/Variables/Global/GlobalVariable.h"
#include "core/Components/BaseComponent.h"
#include "engine/Scene/Template.h"
#include "engine/UI/Controls/Button.h"

namespace Vastrum::App {

/// Shows the club's entry if, when it starts, the remote settings allow it and the player has come far enough.
class BetaTestersProgramLoader final : public Component {
public:
    Ref<SceneObject> betaTestersSection;

private:
    void OnStart() override;
};

/// The club's screen. Its button opens the form, and joining leads back to the screen before.
class BetaTestersClub final : public Ondrel::Core::ReactiveBaseComponent {
public:
    Ref<Engine::UI::Button> joinButton;
    Template modalDialogTemplate;

    Task<> JoinToProgram() const;

private:
    Task<> OnActivate() override;
};

/// Counts how often its scene has been opened in this run.
class VisitsCounter final : public Component {
public:
    std::shared_ptr<Infrastructure::Variables::GlobalIntegerVariable> visitsCounterVariable;

private:
    void OnStart() override;
};

} // namespace Vastrum::App
