/*
 * Subscribes to four signals of a skeleton's animation state at start, and passes each to one
 * shared logging method together with its flag.
 */
#include "Infrastructure/Runtime/SkeletonExtensions/Behaviours/SkeletonAnimationListener.h"

#include "engine/Base/InvariantText.h"
#include "engine/Base/Log.h"

namespace Vastrum::Timeline::Skeleton {

// The handlers read their flag when the signal comes, not when they subscribe, so switching one
// while running takes effect from the next event on.
void SkeletonAnimationListener::Log(bool condition, std::string_view stage, const TrackEntry& trackEntry) {
    if (!condition)
        return;
    Engine::Log::Info("[{}]: {} {}. TrackTime: {}, Duration: {}", trackEntry.TrackIndex(), trackEntry.Clip().name,
                      stage, InvariantText(static_cast<float>(trackEntry.trackTime)),
                      InvariantText(trackEntry.Clip().duration));
}

void SkeletonAnimationListener::OnStart() {
    // The skeleton must be assigned by now, since this is the one time the subscriptions are made.
    const AnimationState& state = skeletonAnimation->GetState();
    Keep(state.Started().Subscribe([this](const auto& entry) { Log(animationStart, "started", *entry); }));
    Keep(state.Ended().Subscribe([this](const auto& entry) { Log(animationEnd, "ended", *entry); }));
    Keep(state.Interrupted().Subscribe([this](const auto& entry) { Log(animationInterrupt, "interrupted", *entry); }));
    Keep(state.Disposed().Subscribe([this](const auto& entry) { Log(animationDispose, "disposed", *entry); }));
}

} // namespace Vastrum::Timeline::Skeleton
