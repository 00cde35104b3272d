#pragma once

#include "core/Prelude.h"
#include "engine/Scene/Template.h"
#include "engine/Timeline/TimelinePlayer.h"
#include "engine/UI/Controls/Button.h"

namespace Ondrel::App::MF {

/// Offers the maker's other games, each behind the parent gate. It shows itself when it starts, and destroys itself
/// when it is closed or has opened a store page.
class NewGameAdsDialog final : public Component {
public:
    /// Each carries an `OndrelAppComponent`.
    std::vector<Ref<Engine::UI::Button>> tryGameButtons;
    Ref<Engine::UI::Button> cancelButton;
    Ref<TimelinePlayer> showTimeline;
    Ref<TimelinePlayer> hideTimeline;

    /// Hidden at the start, for the show timeline to reveal.
    std::vector<Ref<SceneObject>> contentObjects;

    /// Carries an `IProtectedSceneGuard`.
    Template protectedSceneGuardTemplate;

    Task<> OpenDownloadPage(Ref<Engine::UI::Button> button);
    Task<> Close();

private:
    void OnStart() override;
};

} // namespace Ondrel::App::MF
