#pragma once

#include "engine/Scene/Template.h"
#include "engine/Timeline/TimelinePlayer.h"
#include "game/App/UI/ParentGate/ParentGatePanel.h"
#include "game/Scenes/Navigation/IProtectedSceneGuard.h"

#include <map>

namespace Vastrum::Zephrane::App::UI {

/// The parent gate: it shows the panel, runs it and hides it again. Destroying it cancels the challenge.
class ParentGateScenesGuard final : public Component, public Infrastructure::App::Scenes::IProtectedSceneGuard {
public:
    Ref<ParentGatePanel> panel;
    Ref<TimelinePlayer> showTimeline;
    Ref<TimelinePlayer> hideTimeline;

    Task<bool> ChallengeUser(std::string context) override;

    /// Makes a gate, runs it and destroys it. It challenges every time, whatever came of the last.
    static Task<bool> CreateAndChallengeUserOnce(Template parentGateTemplate, std::string context);

    static void ResetChallengeUserHistoryForCurrentScene(const std::string& context);

    /// The last result of `CreateAndChallengeUserOnce` in each context.
    static const std::map<std::string, bool>& ChallengeUserHistory() { return challengeUserHistory; }

private:
    static inline std::map<std::string, bool> challengeUserHistory;
};

class ResetParentGateStateForCurrentScene final : public Component {
public:
    std::string context;

private:
    void OnStart() override { ParentGateScenesGuard::ResetChallengeUserHistoryForCurrentScene(context); }
};

} // namespace Vastrum::Zephrane::App::UI
