/*
 * Lets callers await skeleton events and animation ends, observe events as a stream, and swap
 * skins on world and interface skeletons. A wait first subscribes to its source and then hands the
 * resulting task to Polled, which looks at it from the frame loop, so the caller does not resume
 * inside the callback that fired. Both SetSkin functions go through ShowSkin.
 */
#include "Infrastructure/Runtime/SkeletonExtensions/SkeletonAnimationExtensions.h"

#include "engine/Async/Combinators.h"
#include "engine/Async/Waits.h"

namespace Vastrum::Infrastructure::SkeletonExtensions {

namespace {

/// Moves the end of a wait out of the skeleton's update, in which it comes about, to where routines run.
Task<> Polled(Task<> notification, CancellationToken token) {
    // The loop tests only the notification, so a cancellation ends it only through a notification
    // that was built on the same token.
    while (notification.Status() == TaskStatus::Pending)
        co_await NextFrame();
    // Comes before the await so that a cancelled token wins even over a notification that has
    // already completed.
    token.ThrowIfCancelled();
    co_await notification;
}

Task<> NextEvent(const AnimationState& state, std::string name, const CancellationToken& token) {
    const CompletionSource<> fired(token);
    // Subscribing happens during the call itself, so an event fired right afterwards is not
    // missed.
    fired.Hold(state.EventFired().Subscribe([fired, name = std::move(name)](const auto&, const SkeletonEvent& event) {
        if (event.name == name)
            fired.TrySetResult();
    }));
    return fired.GetTask();
}

} // namespace

SkeletonEventData::SkeletonEventData(std::shared_ptr<Engine::TrackEntry> entry, SkeletonEvent event)
    : trackEntry(std::move(entry)), event(std::move(event)) {
    // Tests the member, since the parameter has been moved from by now. TrackEntry() dereferences
    // it unchecked and relies on this.
    if (!trackEntry)
        throw ArgumentNullError("trackEntry");
}

void ShowSkin(Skeleton& skeleton, const AnimationState& state, std::shared_ptr<const Skin> skin) {
    skeleton.SetSkin(std::move(skin));
    // The reset must precede Apply, or it would undo what the animation has just written to the
    // slots.
    skeleton.ResetSlots();
    state.Apply(skeleton);
}

SkeletonAnimation& SkeletonAnimationExtensions::SetSkin(SkeletonAnimation& skeletonAnimation,
                                                        std::shared_ptr<const Skin> skin) {
    ShowSkin(skeletonAnimation.GetSkeleton(), skeletonAnimation.GetState(), std::move(skin));
    return skeletonAnimation;
}

Task<> SkeletonAnimationExtensions::WaitForEvent(SkeletonAnimation& skeletonAnimation, std::string eventName,
                                                 const CancellationToken& cancellationToken) {
    if (!skeletonAnimation.IsValid() || eventName.empty())
        return Polled(Task<>::Completed(), cancellationToken);
    return Polled(NextEvent(skeletonAnimation.GetState(), std::move(eventName), cancellationToken), cancellationToken);
}

Task<> SkeletonAnimationExtensions::WaitForAnimationComplete(const std::shared_ptr<TrackEntry>& trackEntry,
                                                             const CancellationToken& cancellationToken) {
    if (!trackEntry)
        return Polled(Task<>::Completed(), cancellationToken);
    return Polled(NextEmission(trackEntry->Completed(), cancellationToken), cancellationToken);
}

Observable<SkeletonEventData> SkeletonAnimationExtensions::EventAsObservable(SkeletonAnimation& skeletonAnimation) {
    return Observable<SkeletonEventData>(
        [source = Ref(skeletonAnimation)](const Observer<SkeletonEventData>& observer) {
            // The state is looked up when an observer subscribes, not when the stream is made.
            return source->GetState().EventFired().Subscribe(
                [onNext = observer.onNext](const auto& entry, const SkeletonEvent& event) { onNext({entry, event}); });
        });
}

SkeletonGraphic& SkeletonGraphicExtensions::SetSkin(SkeletonGraphic& skeletonGraphic,
                                                    std::shared_ptr<const Skin> skin) {
    ShowSkin(skeletonGraphic.GetSkeleton(), skeletonGraphic.GetState(), std::move(skin));
    return skeletonGraphic;
}

} // namespace Vastrum::Infrastructure::SkeletonExtensions
