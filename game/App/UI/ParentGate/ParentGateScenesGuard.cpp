/*
 * Puts the keypad between its two timelines and reports the opening and the outcome to analytics.
 * The panel's object is switched on before the show timeline and off only after the hide timeline.
 * The static functions keep the last result for each context in one map that all gates share.
 */
#include "game/App/UI/ParentGate/ParentGateScenesGuard.h"

#include "Infrastructure/Runtime/Extensions/TimelinePlayerExtensions.h"
#include "engine/Scene/SceneObject.h"
#include "game/App/Analytics/GameAnalytics.h"

namespace Vastrum::Zephrane::App::UI {

Task<bool> ParentGateScenesGuard::ChallengeUser(std::string context) {
    using enum WorkflowAnalytics::ParentGateStatus;
    using Infrastructure::Extensions::TimelinePlayerExtensions::PlayAsync;
    using Ondrel::Core::Analytics::AnalyticsGameHostExtensions::Analytics;

    const CancellationToken token = DestroyToken();
    WorkflowAnalytics::ParentGate(Analytics(), context, Opened);
    panel->Owner().SetActive(true);
    co_await PlayAsync(showTimeline, token);

    const bool hasPassed = co_await panel->ChallengeUser(token);

    // Reported before the hide timeline, so the outcome does not depend on that playing to its
    // end.
    WorkflowAnalytics::ParentGate(Analytics(), context, hasPassed ? Passed : Closed);
    co_await PlayAsync(hideTimeline, token);
    panel->Owner().SetActive(false);
    co_return hasPassed;
}

Task<bool> ParentGateScenesGuard::CreateAndChallengeUserOnce(Template parentGateTemplate, std::string context) {
    const Ref gate = Instantiate(parentGateTemplate);
    gate->SetActive(true);
    const bool hasPassed = co_await gate->Get<ParentGateScenesGuard>().ChallengeUser(context);
    Destroy(*gate);
    challengeUserHistory[context] = hasPassed;
    co_return hasPassed;
}

void ParentGateScenesGuard::ResetChallengeUserHistoryForCurrentScene(const std::string& context) {
    // Looked up with `find`, as indexing would add an entry for a context that has none.
    if (const auto entry = challengeUserHistory.find(context); entry != challengeUserHistory.end())
        entry->second = false;
}

} // namespace Vastrum::Zephrane::App::UI
