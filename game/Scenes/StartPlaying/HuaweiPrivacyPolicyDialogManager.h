#pragma once

#include "core/Prelude.h"
#include "engine/Scene/Template.h"

namespace Vastrum::Zephrane::Scenes::StartPlaying {

/// In that store's builds, asks a player of a Chinese locale for consent until they give it. A refusal quits the game.
class HuaweiPrivacyPolicyDialogManager final : public Component {
public:
    /// Carries an `OkCancelModalDialog`.
    Template dialogTemplate;

    static bool PrivacyPolicyWasAccepted();

private:
    void OnStart() override;
    Task<> AskForConsent() const;
};

} // namespace Vastrum::Zephrane::Scenes::StartPlaying
